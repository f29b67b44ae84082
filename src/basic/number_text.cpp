#include "basic/number_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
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

// Rounds a positive value to the given number of significant digits, an exact half upwards.
// Rounding works on the exact decimal expansion (printf-style rounding would send a half to
// the even digit); a double has at most 767 significant digits. Three digits more, correctly
// rounded, decide it unless they read 500: only then is the whole expansion needed.
Decimal ToDecimal(double value, int significant) {
  char buffer[800];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                           significant + 2)
                 .ptr;
  const char* const exponentMark = std::find(buffer, end, 'e');
  if (exponentMark - buffer >= 3 && std::string_view(exponentMark - 3, 3) == "500") {
    end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 770)
              .ptr;
  }
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const auto e = text.find('e');
  std::string all;
  for (char c : text.substr(0, e)) {
    if (c != '.')
      all.push_back(c);
  }
  Decimal result;
  const char* exponent = buffer + e + 1;
  if (*exponent == '+')
    ++exponent;
  std::from_chars(exponent, end, result.exponent);

  const auto count = static_cast<std::size_t>(significant);
  result.digits = all.substr(0, count);
  if (all.size() > count && all[count] >= '5') {
    std::size_t i = count;
    while (i > 0 && result.digits[i - 1] == '9')
      result.digits[--i] = '0';
    if (i == 0) {
      result.digits.insert(result.digits.begin(), '1');
      result.digits.pop_back();
      ++result.exponent;
    } else {
      ++result.digits[i - 1];
    }
  }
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
  // A whole number of no more digits than the type has is its digits: most values written
  // are such, and they need no decimal expansion.
  const double magnitude = std::fabs(value);
  if (magnitude < (digits == Digits::Single ? 1e7 : 1e15) && magnitude == std::trunc(magnitude)) {
    char whole[24];
    char* end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(magnitude)).ptr;
    return (value < 0 ? "-" : " ") + std::string(whole, end);
  }
  const Decimal d = ToDecimal(magnitude, significant);
  // Str$ writes the fixed form when it takes no more digit places than the type has
  // significant digits, the zeros after the point included; the exponent form otherwise.
  const int places =
      d.exponent >= 0 ? d.exponent + 1 : -d.exponent - 1 + static_cast<int>(d.digits.size());
  const bool fixed = places <= significant;
  return (value < 0 ? "-" : " ") + (fixed ? FixedForm(d) : ExponentForm(d));
}

}  // namespace quorva
