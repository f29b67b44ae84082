// Text helpers of the Basic runtime, working on Windows-1252 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quorva {

// The line break inside every text built in memory: LF followed by CR.
inline constexpr std::string_view LB = "\n\r";
inline constexpr char Tab = '\t';

// Removes leading and trailing blanks (space characters only, not Tabs).
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
// The text without leading and trailing blanks, as Trim gives it, without a copy.
std::string_view TrimView(std::string_view text);
// The text without its leading blanks, without a copy.
inline std::string_view LTrimView(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && text[first] == ' ')
    ++first;
  return std::string_view(text.data() + first, text.size() - first);
}

// Trims the text, then removes every CR and LF character.
std::string StripLineBreaks(std::string_view text);
// Removes every double-quote character.
std::string StripQuotes(std::string_view text);
// Removes every "(" and ")".
std::string StripParentheses(std::string_view text);
// Keeps only the characters 33 to 126.
std::string KeepPrintable(std::string_view text);

namespace detail {
// The upper case of each Windows-1252 byte, by its code.
extern const std::array<char, 256> kUpperCase;
}  // namespace detail

// Upper-cases one Windows-1252 byte as the Windows ANSI upper-casing does.
inline char UpperChar(char c) {
  return detail::kUpperCase[static_cast<unsigned char>(c)];
}
// Upper-cases a text of Windows-1252 bytes (UCase$).
std::string UCase(std::string_view text);
// True when both texts are equal ignoring letter case.
// (Inline: the form scans ask it of every line, and most answers come at the first byte.)
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && UpperChar(a[i]) != UpperChar(b[i]))
      return false;
  }
  return true;
}
// True when the text begins with the prefix, ignoring letter case.
inline bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// Left$: the first count characters (all of them when the text is shorter).
std::string_view Left(std::string_view text, std::size_t count);
// Right$: the last count characters (all of them when the text is shorter).
std::string_view Right(std::string_view text, std::size_t count);
// Mid$ with a 1-based start; empty when start lies past the end.
std::string_view Mid(std::string_view text, std::size_t start);
std::string_view Mid(std::string_view text, std::size_t start, std::size_t count);
// InStr: the 1-based position of needle in text at or after start, or 0 when absent.
// An empty needle is found at start (when start is within text + 1).
std::size_t InStr(std::string_view text, std::string_view needle, std::size_t start = 1);

}  // namespace quorva

#include <vector>

namespace quorva {

// Sorts texts in ascending order of character codes (bytes compared as unsigned values).
void SortByCharacterCodes(std::vector<std::string>& texts);

}  // namespace quorva
