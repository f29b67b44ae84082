#include "rewrite/label_reference.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "basic/text.h"

namespace quorva {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool IsBlank(char c) {
  return c == ' ' || c == Tab;
}

// Keywords after which an expression follows: a name there is a value.
constexpr std::array<std::string_view, 17> kExpressionKeywords = {
    "IF",  "ELSEIF", "WHILE", "UNTIL", "CASE", "TO",   "STEP",  "AND",    "OR",
    "NOT", "XOR",    "EQV",   "IMP",   "MOD",  "LIKE", "PRINT", "LPRINT",
};

// Basic's own procedures that take a text (or any value) and never a control: a label passed
// to them whole gives its caption.
constexpr std::array<std::string_view, 32> kValueFunctions = {
    "ASC",    "CCUR",      "CDBL",   "CINT",   "CLNG",     "CSNG",    "CSTR",   "CVAR",
    "CVDATE", "DATEVALUE", "FORMAT", "INSTR",  "ISDATE",   "ISEMPTY", "ISNULL", "ISNUMERIC",
    "LCASE",  "LEFT",      "LEN",    "LTRIM",  "MID",      "RIGHT",   "RTRIM",  "TIMEVALUE",
    "TRIM",   "UCASE",     "VAL",    "MSGBOX", "INPUTBOX", "STRING",  "STR",    "VARTYPE",
};

bool IsOneOf(std::string_view word, std::span<const std::string_view> words) {
  return std::ranges::find(words, word) != words.end();
}

// The word (upper case, without a type suffix) that ends at index last.
std::string_view WordEndingAt(std::string_view upperLine, std::size_t last, std::size_t* first) {
  std::size_t end = last + 1;
  if (std::string_view("$%&!#@").find(upperLine[last]) != std::string_view::npos)
    --end;
  std::size_t begin = end;
  while (begin > 0 && IsIdentifierChar(upperLine[begin - 1]))
    --begin;
  if (first != nullptr)
    *first = begin;
  return upperLine.substr(begin, end - begin);
}

// The word (upper case) that begins at index, or empty.
std::string_view WordAt(std::string_view upperLine, std::size_t index) {
  std::size_t end = index;
  while (end < upperLine.size() && IsIdentifierChar(upperLine[end]))
    ++end;
  return upperLine.substr(index, end - index);
}

std::size_t PreviousNonBlank(std::string_view line, std::size_t index, std::size_t floor) {
  while (index > floor) {
    --index;
    if (!IsBlank(line[index]))
      return index;
  }
  return kNone;
}

std::size_t NextNonBlank(std::string_view line, std::size_t index, std::size_t ceiling) {
  while (index < ceiling && IsBlank(line[index]))
    ++index;
  return index < ceiling ? index : kNone;
}

// The first character of the statement that holds index.
std::size_t StatementStart(const LineLayout& layout, std::size_t index) {
  std::size_t start = 0;
  for (const std::size_t s : layout.statementStarts) {
    if (s > index)
      break;
    start = s;
  }
  return start;
}

// True when the procedure called with the whole argument takes a value, never a control.
bool TakesValues(std::string_view callee) {
  return IsOneOf(callee, kValueFunctions) || IsOneOf(callee, kExpressionKeywords);
}

// The head of a call statement that begins at start ("Foo", or "Print" of "Debug.Print"),
// upper case, when the words from start run up to index last; else empty.
std::string_view CallHead(std::string_view upperLine, std::size_t start, std::size_t last) {
  std::size_t first = 0;
  const std::string_view word = WordEndingAt(upperLine, last, &first);
  std::size_t chainStart = first;
  // A method of an object: Debug.Print, Printer.Print, Form1.Print.
  while (chainStart > start && upperLine[chainStart - 1] == '.') {
    std::size_t before = chainStart - 1;
    if (before == 0 || !IsIdentifierChar(upperLine[before - 1]))
      break;
    WordEndingAt(upperLine, before - 1, &chainStart);
  }
  return chainStart == start ? word : std::string_view();
}

// The procedure a call statement that begins at start calls: its first word, or the last of a
// method's words (Print of Debug.Print).
std::string_view StatementHead(std::string_view upperLine, std::size_t start) {
  std::string_view word = WordAt(upperLine, start);
  for (std::size_t i = start + word.size(); i < upperLine.size() && upperLine[i] == '.';
       i += word.size()) {
    word = WordAt(upperLine, ++i);
    if (word.empty())
      break;
  }
  return word;
}

// Whether a bare name at [at, end) within its statement reads the caption.
ReferenceUse BareNameUse(std::string_view line, std::string_view upperLine,
                         const LineLayout& layout, std::size_t at, std::size_t end) {
  const std::size_t start = StatementStart(layout, at);
  const std::size_t statementEnd = StatementEnd(line, layout, at);
  if (WordAt(upperLine, start) == "SET")
    return ReferenceUse::Unconvertible;

  const std::size_t next = NextNonBlank(line, end, statementEnd);
  if (next != kNone) {
    const char c = line[next];
    // A member, an index or a qualifier after a bare name: not the caption.
    if (c == '.' || c == '!' || c == '(')
      return ReferenceUse::Unconvertible;
    if (WordAt(upperLine, next) == "IS")
      return ReferenceUse::Unconvertible;
  }
  const bool wholeArgument = next == kNone || line[next] == ')' || line[next] == ',';

  const std::size_t previous = PreviousNonBlank(line, at, start);
  if (previous == kNone)
    return ReferenceUse::Unconvertible;  // a statement of its own: a call of the label
  const char before = line[previous];
  // "&" after a blank, a quote or ")" joins texts; after a name it would be the name's type.
  const bool joinsTexts = before == '&' && (previous == 0 || !IsIdentifierChar(line[previous - 1]));
  if (IsIdentifierOrSuffixChar(before) && !joinsTexts) {
    const std::string_view word = WordEndingAt(upperLine, previous, nullptr);
    if (word == "TYPEOF" || word == "IS")
      return ReferenceUse::Unconvertible;
    if (IsOneOf(word, kExpressionKeywords))
      return ReferenceUse::CaptionRead;
    const std::string_view head = CallHead(upperLine, start, previous);
    if (head.empty())
      return ReferenceUse::Unconvertible;
    return !wholeArgument || TakesValues(head) ? ReferenceUse::CaptionRead
                                               : ReferenceUse::Unconvertible;
  }
  if (before == '(' || before == ',') {
    // The list the name stands in: an argument list when its "(" follows a name, a call
    // statement's arguments when no "(" encloses it.
    std::size_t open = kNone;
    int depth = 0;
    for (std::size_t i = previous + (before == '(' ? 1 : 0); i-- > start;) {
      if (!layout.code[i])
        continue;
      if (line[i] == ')') {
        ++depth;
      } else if (line[i] == '(' && depth-- == 0) {
        open = i;
        break;
      }
    }
    std::string_view callee;
    if (open != kNone) {
      if (open == 0 || !IsIdentifierOrSuffixChar(line[open - 1]))
        return ReferenceUse::CaptionRead;  // an expression in parentheses
      callee = WordEndingAt(upperLine, open - 1, nullptr);
    } else {
      callee = StatementHead(upperLine, start);
    }
    return !wholeArgument || TakesValues(callee) ? ReferenceUse::CaptionRead
                                                 : ReferenceUse::Unconvertible;
  }
  // After an operator, "=" or ";": an operand.
  return ReferenceUse::CaptionRead;
}

// True when the qualifier that ends before the separator at index may be the form itself: Me,
// the form's name, or any word when the form's name is not known.
bool ReachesTheForm(std::string_view upperLine, std::size_t separator,
                    std::string_view upperFormName) {
  if (upperFormName.empty())
    return true;
  std::size_t first = separator;
  while (first > 0 && IsIdentifierChar(upperLine[first - 1]))
    --first;
  const std::string_view owner = upperLine.substr(first, separator - first);
  return owner == "ME" || owner == upperFormName;
}

}  // namespace

std::vector<LabelReference> FindLabelReferences(std::string_view line, std::string_view upperLine,
                                                const LineLayout& layout, std::string_view name,
                                                std::string_view upperFormName) {
  std::vector<LabelReference> found;
  FindLabelReferences(line, upperLine, layout, name, found, upperFormName);
  return found;
}

void FindLabelReferences(std::string_view line, std::string_view upperLine,
                         const LineLayout& layout, std::string_view name,
                         std::vector<LabelReference>& found, std::string_view upperFormName) {
  // Names are seldom longer than this: upper-cased in place, without an allocation.
  char buffer[64];
  std::string longName;
  std::string_view upperName;
  if (name.size() <= sizeof buffer) {
    for (std::size_t i = 0; i < name.size(); ++i)
      buffer[i] = UpperChar(name[i]);
    upperName = std::string_view(buffer, name.size());
  } else {
    longName = UCase(name);
    upperName = longName;
  }
  for (std::size_t at = upperLine.find(upperName); at != kNone;
       at = upperLine.find(upperName, at + 1)) {
    std::size_t end = at + name.size();
    if (!layout.code[at] || (at > 0 && IsIdentifierChar(line[at - 1])) ||
        (end < line.size() && IsIdentifierOrSuffixChar(line[end])))
      continue;
    // Through a qualifier: the label itself through Me or the form's name (Me!Label1,
    // Form1.Label1), never a caption function; through another object its member.
    if (at > 0 && (line[at - 1] == '.' || line[at - 1] == '!')) {
      if (ReachesTheForm(upperLine, at - 1, upperFormName))
        found.push_back({at, end});
      continue;
    }
    found.push_back({at, end});
    LabelReference& current = found.back();
    bool captionMember = false;
    if (end < line.size() && line[end] == '.') {
      std::size_t member = end + 1;
      while (member < line.size() && IsIdentifierChar(line[member]))
        ++member;
      if (upperLine.substr(end + 1, member - end - 1) != "CAPTION")
        continue;  // another property or a method
      if (member < line.size() && line[member] == '$')
        ++member;
      if (member < line.size() && IsIdentifierOrSuffixChar(line[member]))
        continue;
      current.end = end = member;
      captionMember = true;
    }
    const bool statementStart =
        std::ranges::find(layout.statementStarts, at) != layout.statementStarts.end();
    const std::size_t statementEnd = StatementEnd(line, layout, at);
    if (const std::size_t next = NextNonBlank(line, end, statementEnd);
        statementStart && next != kNone && line[next] == '=') {
      const std::size_t value = NextNonBlank(line, next + 1, statementEnd);
      if (value != kNone) {
        current.use = ReferenceUse::CaptionAssignment;
        current.valueStart = value;
        current.valueEnd = statementEnd;
      }
      continue;
    }
    current.use =
        captionMember ? ReferenceUse::CaptionRead : BareNameUse(line, upperLine, layout, at, end);
  }
}

}  // namespace quorva
