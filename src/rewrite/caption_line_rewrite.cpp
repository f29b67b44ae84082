#include "rewrite/caption_line_rewrite.h"

#include <algorithm>
#include <array>
#include <optional>

#include "basic/text.h"
#include "rewrite/basic_line_layout.h"
#include "rewrite/label_reference.h"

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

// One change of the line: length characters at position replaced by text.
struct Edit {
  std::size_t position;
  std::size_t length;
  std::string text;
};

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

RewrittenLine RewriteCaptionLine(Dialogs&, std::string_view line,
                                 const std::vector<CaptionLabel>& labels,
                                 const NameSearch* search) {
  RewrittenLine result{std::string(line)};
  // Which labels the line names, by index: the others are passed over.
  const std::string upperLine = UCase(line);
  std::vector<char> named;
  if (search != nullptr) {
    named = search->NamedIn(line);
  } else {
    for (const CaptionLabel& label : labels)
      named.push_back(HoldsUpperCased(upperLine, label.name) ? 1 : 0);
  }
  std::optional<LineLayout> layout;
  std::vector<Edit> edits;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const CaptionLabel& label = labels[i];
    if (!named[i])
      continue;
    if (!layout)
      layout = AnalyseLine(line);
    for (const LabelReference& reference :
         FindLabelReferences(line, upperLine, *layout, label.name)) {
      switch (reference.use) {
        case ReferenceUse::Unconvertible:
          // Rewriting the rest of such a line would not make it compile: the line is left as
          // it is, for the user to re-work.
          return RewrittenLine{std::string(line)};
        case ReferenceUse::CaptionRead:
          edits.push_back({reference.start, reference.end - reference.start,
                           label.function + std::string(kReadOnlyArgument)});
          break;
        case ReferenceUse::CaptionAssignment:
          edits.push_back({reference.start, reference.valueStart - reference.start,
                           "di$ = " + label.function + "("});
          edits.push_back({reference.valueEnd, 0, ")"});
          result.assignsDi = true;
          break;
      }
    }
  }
  // From the end of the line backwards, so that every position still holds.
  std::ranges::stable_sort(edits,
                           [](const Edit& a, const Edit& b) { return a.position > b.position; });
  for (const Edit& edit : edits)
    result.text.replace(edit.position, edit.length, edit.text);
  return result;
}

}  // namespace quorva
