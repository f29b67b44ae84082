/*
 * Turns the start of a text into a number in two steps: the skipped characters are first removed
 * from the whole text, then its first two characters choose between radix digits and a decimal
 * number. Both readers stop at the first character that does not fit and keep what came before.
 * The result is always finite.
 */
#include "basic/val.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace quorva {

namespace {

bool IsSkipped(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// The characters Val looks at, with the skipped ones removed.
std::string Significant(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    if (!IsSkipped(c))
      kept.push_back(c);
  }
  return kept;
}

// The value is checked against the radix last, so "8" and "F" both give -1 in octal.
int DigitValue(char c, int radix) {
  int value = -1;
  if (c >= '0' && c <= '9')
    value = c - '0';
  if (c >= 'A' && c <= 'F')
    value = c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    value = c - 'a' + 10;
  return value < radix ? value : -1;
}

// "&H" or "&O" digits, wrapped to 32 bits and read as a signed value.
double RadixValue(std::string_view digits, int radix) {
  std::uint32_t value = 0;
  for (char c : digits) {
    const int digit = DigitValue(c, radix);
    if (digit < 0)
      break;
    // Unsigned arithmetic drops the bits above 32, so "&H123456789" keeps 23456789 hexadecimal,
    // and "&HFFFFFFFF" becomes -1 once read as signed.
    value = value * static_cast<std::uint32_t>(radix) + static_cast<std::uint32_t>(digit);
  }
  return static_cast<double>(static_cast<std::int32_t>(value));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

double DecimalValue(std::string_view text) {
  std::string number;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    number.push_back(text[i++]);
  bool anyDigit = false;
  while (i < text.size() && IsDigit(text[i])) {
    number.push_back(text[i++]);
    anyDigit = true;
  }
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    while (i < text.size() && IsDigit(text[i])) {
      number.push_back(text[i++]);
      anyDigit = true;
    }
  }
  // A lone sign or point is no number.
  if (!anyDigit)
    return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-'))
      exponent.push_back(text[j++]);
    const std::size_t firstDigit = j;
    while (j < text.size() && IsDigit(text[j]))
      exponent.push_back(text[j++]);
    // An exponent counts only with a digit: "1E+" stays 1, while "2D3" becomes "2e3", as strtod
    // knows no D.
    if (j > firstDigit)
      number += exponent;
  }
  // strtod sees only the characters gathered above, so forms it would accept itself, such as "inf"
  // or "0x10", never reach it.
  const double value = std::strtod(number.c_str(), nullptr);
  // Basic reports an overflow here; a number too large for a Double counts as none.
  return std::isfinite(value) ? value : 0;
}

}  // namespace

double Val(std::string_view text) {
  const std::string kept = Significant(text);
  const std::string_view view = kept;
  // The "&" must come first: "-&H10" goes to DecimalValue and gives 0.
  if (view.size() >= 2 && view[0] == '&') {
    const char kind = view[1];
    if (kind == 'H' || kind == 'h')
      return RadixValue(view.substr(2), 16);
    if (kind == 'O' || kind == 'o')
      return RadixValue(view.substr(2), 8);
    return 0;
  }
  return DecimalValue(view);
}

}  // namespace quorva
