#include "rewrite/caption_line_rewrite.h"

#include <algorithm>
#include <array>
#include <optional>

#include "basic/text.h"
#include "rewrite/basic_line_layout.h"

namespace quorva {

namespace {

constexpr std::string_view kCaption = ".Caption";
constexpr const char* kUpperCaption = ".CAPTION";
constexpr std::string_view kReadOnlyArgument = "(\"Read_only!\")";
constexpr std::string_view kErrorMarker = "' *****+++++ Find/Replace Error occurred here";
// What Basic reports for a search that starts at position 0.
constexpr std::string_view kIllegalCall = "Illegal function call";

// A shape in which FindLabelReference recognises a label's name.
struct Shape {
  std::string_view before;  // empty: the shape begins the line
  bool withCaption;         // the name is followed by ".CAPTION"
  std::string_view after;
  bool resultAtSeparator;  // the result is the separator's position, not the name's
};

constexpr std::array<Shape, 16> kShapes = {{
    {"", false, " ", false},
    {"\t", false, " ", true},
    {" ", false, " ", true},
    {"", true, " ", false},
    {"\t", true, " ", false},
    {" ", true, " ", false},
    {"(", false, ")", false},
    {"(", false, ",", false},
    {" ", false, ")", false},
    {"(", false, " ", false},
    {" ", false, "", false},
    {"(", true, ")", false},
    {"(", true, ",", false},
    {" ", true, ")", false},
    {"(", true, " ", false},
    {" ", true, "", false},
}};

// True when the name at index (0-based) lies in code and stands apart from other identifiers;
// a type suffix after it makes another identifier (Temp$ is not the label Temp).
bool IsReference(std::string_view line, const LineLayout& layout, std::size_t index,
                 std::size_t nameLength) {
  const std::size_t end = index + nameLength;
  return layout.code[index] && (index == 0 || !IsIdentifierChar(line[index - 1])) &&
         (end == line.size() || !IsIdentifierOrSuffixChar(line[end]));
}

// True when the line refers to the label in a way no caption function can take the place
// of: a property or method other than Caption (Label1.Left, Label1.Move), or through a
// qualifier (Me!Label1, Form1.Label1).
bool HasReferenceBeyondCaption(std::string_view line, const LineLayout& layout,
                               std::string_view name) {
  const std::string upperLine = UCase(line);
  const std::string upperName = UCase(name);
  for (std::size_t at = upperLine.find(upperName); at != std::string::npos;
       at = upperLine.find(upperName, at + 1)) {
    if (!IsReference(line, layout, at, name.size()))
      continue;
    if (at > 0 && (line[at - 1] == '.' || line[at - 1] == '!'))
      return true;
    const std::size_t end = at + name.size();
    if (end < line.size() && line[end] == '.') {
      std::size_t member = end + 1;
      while (member < line.size() && IsIdentifierChar(line[member]))
        ++member;
      if (upperLine.substr(end + 1, member - end - 1) != "CAPTION")
        return true;
    }
  }
  return false;
}

// The 1-based position of the first reference to the label, at or after from, that begins
// with the text find (ignoring case); with statementOnly, only one that begins a statement.
std::size_t FindReference(std::string_view line, std::string_view find, std::size_t nameLength,
                          std::size_t from, bool statementOnly) {
  const std::string upperLine = UCase(line);
  const std::string upperFind = UCase(find);
  std::optional<LineLayout> layout;  // made once a candidate is found
  for (std::size_t at = upperLine.find(upperFind, from - 1); at != std::string::npos;
       at = upperLine.find(upperFind, at + 1)) {
    if (!layout)
      layout = AnalyseLine(line);
    if (!IsReference(line, *layout, at, nameLength))
      continue;
    if (statementOnly &&
        std::ranges::find(layout->statementStarts, at) == layout->statementStarts.end())
      continue;
    return at + 1;
  }
  return 0;
}

// True when the upper-cased text holds the name upper-cased (UCase(name) is not made: this is
// asked of every label for every line that names one).
bool HoldsUpperCased(std::string_view upperText, std::string_view name) {
  if (name.empty())
    return true;
  const char first = UpperChar(name.front());
  for (std::size_t at = upperText.find(first); at != std::string_view::npos;
       at = upperText.find(first, at + 1)) {
    if (upperText.size() - at < name.size())
      return false;
    std::size_t i = 1;
    while (i < name.size() && upperText[at + i] == UpperChar(name[i]))
      ++i;
    if (i == name.size())
      return true;
  }
  return false;
}

// True when the name occurs in the line (upper-cased, as upperLine) where neither neighbour
// can be part of an identifier, as each reference needs. Most lines that hold a label's name
// hold it inside another name (Label1 in Label10), and are done without the shapes.
bool HoldsApart(std::string_view line, std::string_view upperLine, std::string_view upperName) {
  for (std::size_t at = upperLine.find(upperName); at != std::string_view::npos;
       at = upperLine.find(upperName, at + 1)) {
    const std::size_t end = at + upperName.size();
    if ((at == 0 || !IsIdentifierChar(line[at - 1])) &&
        (end == line.size() || !IsIdentifierOrSuffixChar(line[end])))
      return true;
  }
  return false;
}

// Rewrites the assignment whose target find begins at the 1-based position: the closing ")"
// ends the assigned value, ahead of any following statement or comment.
std::string ReplaceAssignment(Dialogs& dialogs, std::string line, std::size_t position,
                              std::string_view find, std::string_view replacement) {
  const std::size_t valueStart = position - 1 + find.size();
  line.insert(std::max(StatementEnd(line, AnalyseLine(line), position - 1), valueStart), ")");
  return ReplaceFirstFrom(dialogs, position, line, find, replacement);
}

}  // namespace

std::vector<CaptionLabel> CaptionLabels(const ConversionState& state) {
  std::vector<CaptionLabel> labels;
  const std::string_view list = state.convertedLabelNames;
  std::size_t start = 0;
  for (std::size_t comma = list.find(','); comma != std::string_view::npos;
       start = comma + 1, comma = list.find(',', start)) {
    const std::string name(list.substr(start, comma - start));
    if (name.empty())
      continue;
    const auto recorded = state.captionFunctionNames.find(name);
    const std::string function = recorded != state.captionFunctionNames.end()
                                     ? recorded->second
                                     : "qV" + Trim(StripParentheses(name)) + "_Caption";
    labels.push_back({name, function + "$"});
  }
  return labels;
}

bool IsRoutineHeader(std::string_view line) {
  // Most lines begin with another letter: their head text is not made.
  const std::string_view text = LTrimView(line);
  if (text.empty() || (UpperChar(text.front()) != 'S' && UpperChar(text.front()) != 'F'))
    return false;
  const std::string upper = ProcedureHeadText(line);
  return upper.starts_with("SUB ") || upper.starts_with("FUNCTION ");
}

bool IsCommentLine(std::string_view line) {
  const std::string text = LTrim(line);
  return text.starts_with("'") || text.starts_with("\t'") || text.starts_with("\t\t'");
}

std::size_t FindLabelReference(std::string_view line, std::string_view name) {
  const std::string upperLine = UCase(line);
  const std::string upperName = UCase(name);
  if (!HoldsApart(line, upperLine, upperName))
    return 0;
  std::optional<LineLayout> layout;  // made once a shape is found
  const auto isReference = [&](std::size_t index) {
    if (!layout)
      layout = AnalyseLine(line);
    return IsReference(line, *layout, index, name.size());
  };
  std::string pattern;
  for (const Shape& shape : kShapes) {
    pattern.assign(shape.before);
    pattern += upperName;
    if (shape.withCaption)
      pattern += kUpperCaption;
    pattern += shape.after;
    if (shape.before.empty()) {
      if (upperLine.starts_with(pattern) && isReference(0))
        return 1;
      continue;
    }
    for (std::size_t at = upperLine.find(pattern); at != std::string::npos;
         at = upperLine.find(pattern, at + 1)) {
      if (isReference(at + 1))
        return shape.resultAtSeparator ? at + 1 : at + 2;
    }
  }
  return 0;
}

std::string ReplaceFirstFrom(Dialogs& dialogs, std::size_t start, std::string_view line,
                             std::string_view find, std::string_view replacement) {
  if (start == 0) {
    dialogs.Message(std::string(kIllegalCall) + std::string(LB) + std::string(LB) +
                    "Error while trying to replace old code references to controls that no "
                    "longer exist.");
    return std::string(line) + std::string(kErrorMarker);
  }
  const std::size_t p = InStr(UCase(line), UCase(find), start);
  if (p == 0)
    return std::string(line);
  return std::string(Left(line, p - 1)) + std::string(replacement) +
         std::string(Mid(line, p + find.size()));
}

RewrittenLine RewriteCaptionLine(Dialogs& dialogs, std::string_view line,
                                 const std::vector<CaptionLabel>& labels,
                                 const NameSearch* search) {
  RewrittenLine result{std::string(line)};
  // Which labels a text names, by index: the others are passed over.
  const auto namedIn = [&](std::string_view text) {
    if (search != nullptr)
      return search->NamedIn(text);
    const std::string upper = UCase(text);
    std::vector<char> named;
    for (const CaptionLabel& label : labels)
      named.push_back(HoldsUpperCased(upper, label.name) ? 1 : 0);
    return named;
  };
  std::vector<char> named = namedIn(line);
  std::optional<LineLayout> layout;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const CaptionLabel& label = labels[i];
    if (!named[i])
      continue;
    if (!layout)
      layout = AnalyseLine(line);
    // Rewriting part of such a line would not make it compile: it is left for the user.
    if (HasReferenceBeyondCaption(line, *layout, label.name))
      return result;
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const CaptionLabel& label = labels[i];
    if (!named[i])
      continue;
    std::size_t p = FindLabelReference(result.text, label.name);
    if (p == 0)
      continue;
    const std::string withCaption = label.name + std::string(kCaption);
    const std::string assignment = "di$ = " + label.function + "(";
    const std::string read = label.function + std::string(kReadOnlyArgument);
    // Every assignment on the line, wherever p points: a later one would otherwise be taken
    // for a read and become a call on the left of "=".
    for (const std::string& find : {label.name + " = ", withCaption + " = "}) {
      while (p != 0) {
        const std::size_t at = FindReference(result.text, find, label.name.size(), 1, true);
        if (at == 0)
          break;
        result.text = ReplaceAssignment(dialogs, result.text, at, find, assignment);
        result.assignsDi = true;
        p = FindLabelReference(result.text, label.name);
      }
    }
    // Then up to two reads with ".Caption" and two without, from p on.
    for (const std::string& find : {withCaption, withCaption, label.name, label.name}) {
      if (p == 0)
        break;
      const std::size_t at = FindReference(result.text, find, label.name.size(), p, false);
      if (at == 0)
        continue;
      result.text = ReplaceFirstFrom(dialogs, at, result.text, find, read);
      p = FindLabelReference(result.text, label.name);
    }
    named = namedIn(result.text);
  }
  return result;
}

}  // namespace quorva
