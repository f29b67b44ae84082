// Where a line of Basic code holds code, and where its statements begin and end.
#pragma once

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

// True for a character that can be part of a Basic identifier: a letter, a digit or "_".
bool IsIdentifierChar(char c);
// True for an identifier character or a type suffix ($ % & ! # @), which makes a name followed
// by it another identifier.
bool IsIdentifierOrSuffixChar(char c);

// The line upper-cased without its leading blanks and without a leading Static and the blanks
// after it, so that a procedure's head, Static or not, begins with "SUB " or "FUNCTION ".
std::string ProcedureHeadText(std::string_view line);

// The layout of one code line. A statement begins after leading blanks and Tabs, after ":",
// after Then or Else, and after a leading Let; Rem there starts a comment, as "'" does.
LineLayout AnalyseLine(std::string_view line);

// Where the statement holding position from ends: before the blanks and Tabs in front of the
// first statement end after from, or the line's length when none follows.
std::size_t StatementEnd(std::string_view line, const LineLayout& layout, std::size_t from);

}  // namespace quorva
