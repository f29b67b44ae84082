#include "rewrite/caption_argument.h"

#include <algorithm>
#include <array>

#include "basic/text.h"
#include "rewrite/basic_line_layout.h"

namespace quorva {

namespace {

// Basic's functions that a bare name calls, with no argument: a call is no variable.
bool IsArgumentlessFunction(std::string_view upperName) {
  constexpr std::array<std::string_view, 14> kNames = {
      "COMMAND", "CURDIR", "DATE", "EMPTY", "ERL",  "ERR",   "ERROR",
      "FALSE",   "NOW",    "NULL", "RND",   "TIME", "TIMER", "TRUE"};
  return std::ranges::find(kNames, upperName) != kNames.end();
}

// True when text is one balanced parenthesised group, "(" to its matching ")".
bool IsOneParenthesisedGroup(std::string_view text) {
  if (!text.starts_with('('))
    return false;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(')
      ++depth;
    else if (text[i] == ')' && --depth == 0)
      return i + 1 == text.size();
  }
  return false;
}

// True when the line holds " As " in any letter case.
bool ContainsAsAnyCase(std::string_view line) {
  for (std::size_t at = line.find(' '); at != std::string_view::npos && at + 3 < line.size();
       at = line.find(' ', at + 1)) {
    if ((line[at + 1] == 'A' || line[at + 1] == 'a') &&
        (line[at + 2] == 'S' || line[at + 2] == 's') && line[at + 3] == ' ')
      return true;
  }
  return false;
}

}  // namespace

void AddDeclarations(std::string_view line, std::set<std::string, std::less<>>& strings,
                     std::set<std::string, std::less<>>& others) {
  const std::string upper = UCase(line);
  constexpr std::string_view kAs = " AS ";
  for (std::size_t at = upper.find(kAs); at != std::string::npos; at = upper.find(kAs, at + 1)) {
    // The type: the word after "As".
    const std::size_t typeStart = upper.find_first_not_of(' ', at + kAs.size());
    if (typeStart == std::string::npos)
      continue;
    std::size_t typeEnd = typeStart;
    while (typeEnd < upper.size() && IsIdentifierChar(upper[typeEnd]))
      ++typeEnd;
    if (typeEnd == typeStart)
      continue;
    // Back over the blanks, an array's bounds or a function's parameters, to the name.
    std::size_t end = upper.find_last_not_of(' ', at);
    if (end == std::string::npos)
      continue;
    if (upper[end] == ')') {
      int depth = 0;
      std::size_t open = end + 1;
      while (open-- > 0) {
        if (upper[open] == ')')
          ++depth;
        else if (upper[open] == '(' && --depth == 0)
          break;
      }
      if (open == static_cast<std::size_t>(-1) || open == 0)
        continue;
      end = upper.find_last_not_of(' ', open - 1);
      if (end == std::string::npos)
        continue;
    }
    std::size_t start = end + 1;
    while (start > 0 && IsIdentifierChar(upper[start - 1]))
      --start;
    if (start > end)
      continue;
    std::string name = upper.substr(start, end + 1 - start);
    if (std::string_view(upper).substr(typeStart, typeEnd - typeStart) == "STRING")
      strings.insert(std::move(name));
    else
      others.insert(std::move(name));
  }
}

bool Declarations::DeclaresOtherThanString(std::string_view upperName) {
  if (!read_) {
    read_ = true;
    for (std::size_t at = first_; at < reader_->LineCount(); ++at) {
      const std::string_view line = reader_->LineAt(at);
      // Most lines declare nothing: only those with an "As" are looked at.
      if (ContainsAsAnyCase(line))
        AddDeclarations(line, strings_, others_);
    }
  }
  return others_.contains(upperName) && !strings_.contains(upperName);
}

bool NeedsCopiedArgument(std::string_view value, Declarations* declarations) {
  if (value.empty() || !IsLetter(value.front()))
    return false;
  std::size_t end = 1;
  while (end < value.size() && IsIdentifierChar(value[end]))
    ++end;
  const char suffix = end < value.size() ? value[end] : '\0';
  if (suffix == '%' || suffix == '&' || suffix == '!' || suffix == '#' || suffix == '@') {
    const std::string_view rest = value.substr(end + 1);
    return rest.empty() || IsOneParenthesisedGroup(rest);
  }
  if (end != value.size())
    return false;
  const std::string upperName = UCase(value);
  if (IsArgumentlessFunction(upperName))
    return false;
  return declarations != nullptr && declarations->DeclaresOtherThanString(upperName);
}

}  // namespace quorva
