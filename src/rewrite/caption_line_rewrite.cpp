#include "rewrite/caption_line_rewrite.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "basic/procedure_words.h"
#include "basic/text.h"
#include "rewrite/basic_line_layout.h"
#include "rewrite/label_reference.h"

namespace quorva {

namespace {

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

// True when the name (upper-cased as UCase does) is somewhere in upperLine, line upper-cased,
// with neither an identifier character before it nor one (or a type suffix) after it: where
// FindLabelReferences looks for references, wherever the code is.
bool StandsAsWord(std::string_view line, std::string_view upperLine, std::string_view name) {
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
  for (std::size_t at = upperLine.find(upperName); at != std::string_view::npos;
       at = upperLine.find(upperName, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || !IsIdentifierChar(line[at - 1])) &&
        (end >= line.size() || !IsIdentifierOrSuffixChar(line[end])))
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
  return IsProcedureHead(line);
}

bool IsCommentLine(std::string_view line) {
  const std::string_view text = LTrimView(line);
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
                                 const std::vector<CaptionLabel>& labels, const NameSearch* search,
                                 std::string_view formName) {
  if (search != nullptr)
    return CaptionLineRewriter(labels, *search, formName).Rewrite(line);
  std::vector<std::string_view> names;
  for (const CaptionLabel& label : labels)
    names.push_back(label.name);
  return CaptionLineRewriter(labels, NameSearch(names), formName).Rewrite(line);
}

bool CaptionLineRewriter::IsLabelName(std::string_view name) const {
  return std::ranges::any_of(
      labels_, [&](const CaptionLabel& label) { return EqualsIgnoreCase(label.name, name); });
}

RewrittenLine CaptionLineRewriter::Rewrite(std::string_view line) {
  return Rewrite(line, line);
}

RewrittenLine CaptionLineRewriter::RewriteContinued(std::string_view lines) {
  // Read as one line: each continuation ("_" and the line break after it) is blanks.
  std::string analysed(lines);
  for (std::size_t lf = analysed.find('\n'); lf != std::string::npos;
       lf = analysed.find('\n', lf + 1)) {
    analysed[lf] = ' ';
    const std::size_t mark = analysed.find_last_not_of(" \t", lf - 1);
    if (mark != std::string::npos && analysed[mark] == '_')
      analysed[mark] = ' ';
  }
  return Rewrite(analysed, lines);
}

RewrittenLine CaptionLineRewriter::Rewrite(std::string_view line, std::string_view text) {
  RewrittenLine result{std::string(text)};
  // Which labels the line names: the others are passed over.
  search_.NamedIndexes(line, named_);
  if (named_.empty())
    return result;
  upper_.assign(line);
  for (char& c : upper_)
    c = UpperChar(c);
  // A reference is a name standing as a word of its own: a line that holds the names only
  // inside other words (Label1 in Label10) has none, and needs no layout.
  if (std::ranges::none_of(
          named_, [&](std::size_t i) { return StandsAsWord(line, upper_, labels_[i].name); })) {
    return result;
  }
  AnalyseLine(line, layout_);
  edits_.clear();
  for (const std::size_t i : named_) {
    const CaptionLabel& label = labels_[i];
    references_.clear();
    FindLabelReferences(line, upper_, layout_, label.name, references_, upperFormName_);
    for (const LabelReference& reference : references_) {
      switch (reference.use) {
        case ReferenceUse::Unconvertible:
          // Rewriting the rest of such a line would not make it compile: the line is left as
          // it is, for the user to re-work.
          return RewrittenLine{std::string(text)};
        case ReferenceUse::CaptionRead:
          edits_.push_back({reference.start, reference.end - reference.start,
                            label.function + std::string(kReadOnlyArgument)});
          break;
        case ReferenceUse::CaptionAssignment: {
          // A value that begins on a later line keeps the continuation in front of it: the
          // call's "(" takes the place of the name and its "=".
          std::size_t replaced = reference.valueStart - reference.start;
          if (text.substr(reference.start, replaced).find('\n') != std::string_view::npos)
            replaced = line.find('=', reference.start) + 1 - reference.start;
          // With the "=" itself on a later line the lines cannot all stay: left as it is.
          if (text.substr(reference.start, replaced).find('\n') != std::string_view::npos)
            return RewrittenLine{std::string(text)};
          // A lone variable of another type than String goes in as a copy, in parentheses:
          // passed by reference it would not compile.
          const bool copied =
              NeedsCopiedArgument(TrimView(text.substr(reference.valueStart,
                                                       reference.valueEnd - reference.valueStart)),
                                  declarations_) &&
              !IsLabelName(TrimView(
                  text.substr(reference.valueStart, reference.valueEnd - reference.valueStart)));
          edits_.push_back(
              {reference.start, replaced, "di$ = " + label.function + (copied ? "((" : "(")});
          edits_.push_back({reference.valueEnd, 0, copied ? "))" : ")"});
          result.assignsDi = true;
          break;
        }
      }
    }
  }
  // From the end of the line backwards, so that every position still holds.
  // A line has a few edits: sorted in place by insertion, which keeps edits at one position in
  // the order they were made, as a stable sort does, and needs no memory of its own.
  for (std::size_t i = 1; i < edits_.size(); ++i) {
    for (std::size_t j = i; j > 0 && edits_[j - 1].position < edits_[j].position; --j)
      std::swap(edits_[j - 1], edits_[j]);
  }
  for (const Edit& edit : edits_)
    result.text.replace(edit.position, edit.length, edit.text);
  return result;
}

}  // namespace quorva
