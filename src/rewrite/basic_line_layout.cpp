#include "rewrite/basic_line_layout.h"

#include <string>

#include "basic/text.h"

namespace quorva {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == Tab;
}

std::size_t SkipBlanks(std::string_view line, std::size_t i) {
  while (i < line.size() && IsBlank(line[i]))
    ++i;
  return i;
}

// True when the keyword (upper case) stands as a whole word at position i.
bool KeywordAt(std::string_view line, std::size_t i, std::string_view keyword) {
  const std::size_t end = i + keyword.size();
  return end <= line.size() && EqualsIgnoreCase(line.substr(i, keyword.size()), keyword) &&
         (end == line.size() || !IsIdentifierChar(line[end]));
}

}  // namespace

std::string ProcedureHeadText(std::string_view line) {
  std::string upper = UCase(LTrim(line));
  if (upper.starts_with("STATIC ")) {
    const std::size_t head = upper.find_first_not_of(' ', 7);
    upper.erase(0, head == std::string::npos ? upper.size() : head);
  }
  return upper;
}

LineLayout AnalyseLine(std::string_view line) {
  LineLayout layout;
  AnalyseLine(line, layout);
  return layout;
}

void AnalyseLine(std::string_view line, LineLayout& layout) {
  layout.code.assign(line.size(), false);
  layout.statementStarts.clear();
  layout.statementEnds.clear();
  bool statementAhead = true;
  std::size_t i = 0;
  while (i < line.size()) {
    if (statementAhead) {
      statementAhead = false;
      i = SkipBlanks(line, i);
      if (i == line.size() || KeywordAt(line, i, "REM"))
        break;
      layout.statementStarts.push_back(i);
      if (KeywordAt(line, i, "LET")) {
        const std::size_t target = SkipBlanks(line, i + 3);
        if (target > i + 3)
          layout.statementStarts.push_back(target);
      }
      continue;
    }
    const char c = line[i];
    if (c == '"') {
      // A doubled quote inside a string closes and reopens it, which comes to the same.
      const std::size_t close = line.find('"', i + 1);
      i = close == std::string_view::npos ? line.size() : close + 1;
      continue;
    }
    if (c == '\'') {
      layout.statementEnds.push_back(i);
      break;
    }
    if (IsIdentifierChar(c)) {
      std::size_t end = i;
      while (end < line.size() && IsIdentifierChar(line[end]))
        layout.code[end++] = true;
      const std::string_view word = line.substr(i, end - i);
      const bool isElse = EqualsIgnoreCase(word, "ELSE");
      if (isElse)
        layout.statementEnds.push_back(i);
      statementAhead = isElse || EqualsIgnoreCase(word, "THEN");
      i = end;
      continue;
    }
    layout.code[i] = true;
    if (c == ':') {
      layout.statementEnds.push_back(i);
      statementAhead = true;
    }
    ++i;
  }
}

std::size_t StatementEnd(std::string_view line, const LineLayout& layout, std::size_t from) {
  for (std::size_t end : layout.statementEnds) {
    if (end <= from)
      continue;
    while (end > from + 1 && IsBlank(line[end - 1]))
      --end;
    return end;
  }
  return line.size();
}

bool EndsInContinuation(std::string_view line) {
  const std::size_t last = line.find_last_not_of(" \t");
  if (last == std::string_view::npos || last == 0 || line[last] != '_' || !IsBlank(line[last - 1]))
    return false;
  // A "_" inside a string or a comment continues nothing.
  const LineLayout layout = AnalyseLine(line.substr(0, last + 1));
  return layout.code[last];
}

}  // namespace quorva
