// Where a line of Basic code holds code, and where its statements begin and end.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// Positions are 0-based indexes into the line.
struct LineLayout {
  std::vector<bool> code;                    // per character: outside strings and comments
  std::vector<std::size_t> statementStarts;  // first character of each statement
  // Each ":" separator, each Else and the comment's "'", in order.
  std::vector<std::size_t> statementEnds;
};

namespace detail {
// Per byte: 1 for an identifier character, 2 for a type suffix.
inline constexpr std::array<unsigned char, 256> kIdentifierClass = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
      table[static_cast<std::size_t>(c)] = 1;
  }
  for (const char c : std::string_view("$%&!#@"))
    table[static_cast<unsigned char>(c)] = 2;
  return table;
}();
}  // namespace detail

// True for a letter of the Basic alphabet (A to Z in either case), with which a name begins.
inline bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// True for a character that can be part of a Basic identifier: a letter, a digit or "_".
// (Inline: the scans ask it of nearly every character of the code.)
inline bool IsIdentifierChar(char c) {
  return detail::kIdentifierClass[static_cast<unsigned char>(c)] == 1;
}
// True for an identifier character or a type suffix ($ % & ! # @), which makes a name followed
// by it another identifier.
inline bool IsIdentifierOrSuffixChar(char c) {
  return detail::kIdentifierClass[static_cast<unsigned char>(c)] != 0;
}

// The line upper-cased without its leading blanks and without a leading Static and the blanks
// after it, so that a procedure's head, Static or not, begins with "SUB " or "FUNCTION ".
std::string ProcedureHeadText(std::string_view line);

// The layout of one code line. A statement begins after leading blanks and Tabs, after ":",
// after Then or Else, and after a leading Let; Rem there starts a comment, as "'" does.
LineLayout AnalyseLine(std::string_view line);
// The same into layout, whose storage is used again (a pass over many lines allocates once).
void AnalyseLine(std::string_view line, LineLayout& layout);

// Where the statement holding position from ends: before the blanks and Tabs in front of the
// first statement end after from, or the line's length when none follows.
std::size_t StatementEnd(std::string_view line, const LineLayout& layout, std::size_t from);

// True when the line's code ends in a line continuation: a blank or Tab and "_", outside strings
// and comments, with nothing but blanks and Tabs after it.
bool EndsInContinuation(std::string_view line);

}  // namespace quorva
