/*
 * Cuts one line of Basic into tokens by scanning it left to right with a single index. The first
 * character of each token picks the branch (name, decimal number, radix number, string or symbol),
 * and that branch moves the index past what it consumed. Literals are turned into typed Values
 * here, so the token already carries the type chosen by its suffix or size. No state is kept
 * between lines.
 */
#include "preview/basic_lexer.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "basic/text.h"

namespace quorva::preview {

namespace {

bool IsLetter(char c) {
  // The cast is needed because std::isalpha is undefined for negative values, which a signed char
  // above 127 would give.
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsNameChar(char c) {
  return IsLetter(c) || IsDigit(c) || c == '_';
}

// A whole-number literal takes the smallest of Integer and Long that holds it.
Value WholeNumber(double v) {
  // 32767 becomes an Integer, 32768 a Long and 2147483648 a Double. A minus sign is a token of its
  // own, so -32768 in the source is a Long 32768 with the unary operator applied.
  if (v >= -32768 && v <= 32767)
    return Value::Integer(v);
  if (v >= -2147483648.0 && v <= 2147483647.0)
    return Value::Long(v);
  return Value::Double(v);
}

// "&H" and "&O" literals: up to four hexadecimal digits make an Integer, more (or a
// trailing "&") a Long, both read as two's-complement values.
Value RadixNumber(std::string_view digits, int radix, bool longSuffix) {
  std::uint64_t v = 0;
  for (const char c : digits) {
    // Expects digits already checked by Tokenize; for the letters, "F" gives 'F' - 'A' + 10 = 15.
    const int d = IsDigit(c) ? c - '0' : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
    v = v * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
    // Checked after each digit, so v is at most 32 bits wide before the next multiplication and
    // the 64-bit sum cannot wrap.
    if (v > 0xFFFFFFFFull)
      throw BasicError("Overflow");
  }
  // The value decides, not the number of digits written: &HFFFF is the Integer -1, while &HFFFF&
  // is the Long 65535.
  if (!longSuffix && v <= 0xFFFF)
    return Value::Integer(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
  return Value::Long(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
}

}  // namespace

std::string_view WithoutComment(std::string_view line) {
  // A doubled quote inside a string flips the flag twice, which leaves it right for what follows.
  // The returned view points into the caller's text and must not outlive it.
  bool inString = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"')
      inString = !inString;
    else if (line[i] == '\'' && !inString)
      return line.substr(0, i);
  }
  return line;
}

std::vector<Token> Tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  const std::size_t n = line.size();
  bool space = false;
  while (i < n) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      space = true;
      ++i;
      continue;
    }
    // An apostrophe inside a string never gets here, because the string branch consumes it.
    if (c == '\'')
      break;
    Token token;
    token.spaceBefore = space;
    space = false;
    const std::size_t start = i;
    if (IsLetter(c)) {
      while (i < n && IsNameChar(line[i]))
        ++i;
      token.kind = TokenKind::Identifier;
      token.upper = UCase(line.substr(start, i - start));
      if (i < n && std::string_view("%&!#$@").find(line[i]) != std::string_view::npos) {
        // "x!y" is the bang operator; a type character follows a name directly otherwise.
        const bool bang = line[i] == '!' && i + 1 < n && IsLetter(line[i + 1]);
        // In "x!y" the "!" is left for the symbol branch to pick up as the next token; in "x! + 1"
        // it becomes the suffix of x.
        if (!bang)
          token.suffix = line[i++];
      }
    } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(line[i + 1]))) {
      while (i < n && IsDigit(line[i]))
        ++i;
      bool fraction = false;
      if (i < n && line[i] == '.') {
        fraction = true;
        ++i;
        while (i < n && IsDigit(line[i]))
          ++i;
      }
      // The exponent is taken only when a digit follows the letter and optional sign, so j looks
      // ahead while i stays put. Otherwise the letter starts the next token.
      if (i < n && (line[i] == 'E' || line[i] == 'e' || line[i] == 'D' || line[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < n && (line[j] == '+' || line[j] == '-'))
          ++j;
        if (j < n && IsDigit(line[j])) {
          fraction = true;
          i = j;
          while (i < n && IsDigit(line[i]))
            ++i;
        }
      }
      std::string digits(line.substr(start, i - start));
      // std::stod does not know Basic's "D" exponent, so 1D3 is read as 1E3.
      for (char& d : digits) {
        if (d == 'D' || d == 'd')
          d = 'E';
      }
      const double v = std::stod(digits);
      token.kind = TokenKind::Number;
      char suffix = 0;
      if (i < n && std::string_view("%&!#").find(line[i]) != std::string_view::npos)
        suffix = line[i++];
      switch (suffix) {
        case '%':
          token.value = Value::Integer(v);
          break;
        case '&':
          token.value = Value::Long(v);
          break;
        case '!':
          token.value = Value::Single(v);
          break;
        case '#':
          token.value = Value::Double(v);
          break;
        default:
          // A decimal point or an exponent makes a Double even when the value is whole: 1E2 is a
          // Double 100.
          token.value = fraction ? Value::Double(v) : WholeNumber(v);
      }
    } else if (c == '&' && i + 1 < n &&
               (line[i + 1] == 'H' || line[i + 1] == 'h' || line[i + 1] == 'O' ||
                line[i + 1] == 'o')) {
      const int radix = (line[i + 1] == 'H' || line[i + 1] == 'h') ? 16 : 8;
      i += 2;
      const std::size_t digitsStart = i;
      while (i < n && (radix == 16 ? std::isxdigit(static_cast<unsigned char>(line[i])) != 0
                                   : line[i] >= '0' && line[i] <= '7'))
        ++i;
      if (i == digitsStart)
        throw BasicError("Syntax error");
      const bool longSuffix = i < n && line[i] == '&';
      token.kind = TokenKind::Number;
      token.value = RadixNumber(line.substr(digitsStart, i - digitsStart), radix, longSuffix);
      if (longSuffix)
        ++i;
    } else if (c == '"') {
      std::string text;
      ++i;
      for (;;) {
        if (i >= n)
          throw BasicError("Syntax error: a string is not closed");
        if (line[i] == '"') {
          // Two quotes in a row stand for one quote in the text, so "a""b" yields a"b; a single
          // one closes the string.
          if (i + 1 < n && line[i + 1] == '"') {
            text += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        text += line[i++];
      }
      token.kind = TokenKind::String;
      token.value = Value::String(text);
    } else {
      token.kind = TokenKind::Symbol;
      // Two-character operators are tried first, or "<=" would split into "<" and "=". At the end
      // of the line substr returns just one character, so nothing is read past it.
      const std::string_view two = line.substr(i, 2);
      if (two == "<=" || two == ">=" || two == "<>") {
        token.upper = std::string(two);
        i += 2;
      } else if (std::string_view("(),;:+-*/\\^&=<>.!#").find(c) != std::string_view::npos) {
        token.upper = std::string(1, c);
        ++i;
      } else {
        throw BasicError("Syntax error: the character " + std::string(1, c));
      }
    }
    token.spelled = std::string(line.substr(start, i - start));
    tokens.push_back(std::move(token));
  }
  // The closing token is added even for an empty line, so the result always has at least one
  // element.
  Token end;
  end.kind = TokenKind::End;
  tokens.push_back(end);
  return tokens;
}

}  // namespace quorva::preview
