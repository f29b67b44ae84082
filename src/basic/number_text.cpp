#include "basic/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quorva {

namespace {

struct Decimal {
  std::string digits;  // significant digits, no trailing zeros, at least one
  int exponent = 0;    // value = 0.d1d2d3... * 10^(exponent + 1)
};

// Rounds a positive value to the given number of significant digits.
Decimal ToDecimal(double value, int significant) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, value);
  const std::string_view text = buffer;
  const auto e = text.find('e');
  Decimal result;
  for (char c : text.substr(0, e)) {
    if (c != '.')
      result.digits.push_back(c);
  }
  result.exponent = std::atoi(buffer + e + 1);
  while (result.digits.size() > 1 && result.digits.back() == '0')
    result.digits.pop_back();
  return result;
}

std::string FixedForm(const Decimal& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0)
    return "." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  if (count <= d.exponent + 1)
    return d.digits + std::string(static_cast<std::size_t>(d.exponent + 1 - count), '0');
  const auto point = static_cast<std::size_t>(d.exponent + 1);
  return d.digits.substr(0, point) + "." + d.digits.substr(point);
}

std::string ExponentForm(const Decimal& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1)
    text += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return text + exponent;
}

}  // namespace

std::string NumberText(double value, Digits digits) {
  if (digits == Digits::Single && std::fabs(value) <= FLT_MAX) {
    value = static_cast<float>(value);
  }
  // Nothing computed from form values reaches infinity (Val gives no such value).
  if (value == 0 || !std::isfinite(value))
    return " 0";
  const int significant = static_cast<int>(digits);
  const Decimal d = ToDecimal(std::fabs(value), significant);
  const bool fixed = d.exponent >= -4 && d.exponent < significant;
  return (value < 0 ? "-" : " ") + (fixed ? FixedForm(d) : ExponentForm(d));
}

}  // namespace quorva
