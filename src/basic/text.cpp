#include "basic/text.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace quorva {

std::string LTrim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string_view TrimView(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

namespace {
// The text without the bytes for which unwanted is true.
template <typename Unwanted>
std::string RemoveChars(std::string_view text, Unwanted unwanted) {
  // Most texts hold none of them: they are copied whole.
  const auto first = std::find_if(text.begin(), text.end(), unwanted);
  if (first == text.end())
    return std::string(text);
  std::string result(text.begin(), first);
  result.reserve(text.size());
  std::copy_if(first, text.end(), std::back_inserter(result), [&](char c) { return !unwanted(c); });
  return result;
}
}  // namespace

std::string StripLineBreaks(std::string_view text) {
  return RemoveChars(TrimView(text), [](char c) { return c == '\r' || c == '\n'; });
}

std::string StripQuotes(std::string_view text) {
  return RemoveChars(text, [](char c) { return c == '"'; });
}

std::string StripParentheses(std::string_view text) {
  return RemoveChars(text, [](char c) { return c == '(' || c == ')'; });
}

std::string KeepPrintable(std::string_view text) {
  std::string result;
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 33 && code <= 126)
      result.push_back(c);
  }
  return result;
}

namespace {

// The Windows-1252 upper-casing of one byte, from which the table is built.
constexpr char UpperOf(unsigned char code) {
  if (code >= 'a' && code <= 'z')
    return static_cast<char>(code - 32);
  // Windows-1252: the accented small letters of the upper half (not the division sign),
  // and the four small letters whose capitals sit in the 0x80 row.
  if (code >= 0xE0 && code <= 0xFE && code != 0xF7)
    return static_cast<char>(code - 32);
  switch (code) {
    case 0x9A:
      return static_cast<char>(0x8A);  // s caron
    case 0x9C:
      return static_cast<char>(0x8C);  // oe
    case 0x9E:
      return static_cast<char>(0x8E);  // z caron
    case 0xFF:
      return static_cast<char>(0x9F);  // y diaeresis
    default:
      return static_cast<char>(code);
  }
}

}  // namespace

// Constant-initialised, so that scans in other files' static initialisers may use it.
constinit const std::array<char, 256> detail::kUpperCase = [] {
  std::array<char, 256> table{};
  for (int code = 0; code < 256; ++code)
    table[static_cast<std::size_t>(code)] = UpperOf(static_cast<unsigned char>(code));
  return table;
}();

std::string UCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), UpperChar);
  return result;
}

std::string_view Left(std::string_view text, std::size_t count) {
  return text.substr(0, count);
}

std::string_view Right(std::string_view text, std::size_t count) {
  return count >= text.size() ? text : text.substr(text.size() - count);
}

std::string_view Mid(std::string_view text, std::size_t start) {
  if (start == 0 || start > text.size())
    return {};
  return text.substr(start - 1);
}

std::string_view Mid(std::string_view text, std::size_t start, std::size_t count) {
  return Mid(text, start).substr(0, count);
}

std::size_t InStr(std::string_view text, std::string_view needle, std::size_t start) {
  if (start == 0 || start > text.size() + 1)
    return 0;
  const auto found = text.find(needle, start - 1);
  return found == std::string_view::npos ? 0 : found + 1;
}

}  // namespace quorva

namespace quorva {

void SortByCharacterCodes(std::vector<std::string>& texts) {
  // std::string compares its bytes as unsigned char, which is the order of character codes.
  std::sort(texts.begin(), texts.end());
}

}  // namespace quorva
