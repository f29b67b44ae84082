// Rewriting one code line so that references to the captions of removed labels call their
// caption functions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "basic/text.h"
#include "conversion/conversion_state.h"
#include "platform/dialogs.h"
#include "rewrite/basic_line_layout.h"
#include "rewrite/caption_argument.h"
#include "rewrite/label_reference.h"
#include "rewrite/name_search.h"

namespace quorva {

// A removed label: its name as listed ("Label2(3)") and the caption function called in its
// place, with "$" ("qVLabel23_Caption$").
struct CaptionLabel {
  std::string name;
  std::string function;
};

// The labels of convertedLabelNames in order (text after the last comma ignored), each with
// the caption function recorded for it, else "qV" + its name without parentheses + "_Caption".
std::vector<CaptionLabel> CaptionLabels(const ConversionState& state);

// True for a routine's header: leading blanks removed and upper-cased, it begins with "SUB "
// or "FUNCTION ".
bool IsRoutineHeader(std::string_view line);

// True for a comment line: "'" after the leading blanks, or after them and one or two Tabs.
bool IsCommentLine(std::string_view line);

// The 1-based position from which references to the label are searched, from the first of
// the recognised shapes found in the code of the line (ignoring case), or 0. The name counts
// only where neither neighbour can be part of an identifier.
std::size_t FindLabelReference(std::string_view line, std::string_view name);

// The line with the first occurrence of find (ignoring case) at or after the 1-based start
// replaced; the line unchanged when there is none. A start of 0 shows the error message and
// gives the line with an error marker comment appended.
std::string ReplaceFirstFrom(Dialogs& dialogs, std::size_t start, std::string_view line,
                             std::string_view find, std::string_view replacement);

struct RewrittenLine {
  std::string text;
  bool assignsDi = false;  // an assignment to di$ was written
};

// The line with each label's caption references replaced by calls of its caption function:
// assignments at a statement's start become "di$ = " + function + "(" + value + ")", other
// references read the caption. A line with a reference no caption function can take the place
// of (see FindLabelReferences) is given back unchanged, never changed in part. search, when
// given, holds the labels' names in their order and tells which of them a text names.
// formName is the form's name, through which (as through Me) a name is the label itself; with
// none, every qualified name may be.
RewrittenLine RewriteCaptionLine(Dialogs& dialogs, std::string_view line,
                                 const std::vector<CaptionLabel>& labels,
                                 const NameSearch* search = nullptr,
                                 std::string_view formName = {});

// RewriteCaptionLine for line after line of one pass, keeping its working storage from one
// line to the next. search holds the labels' names in their order.
class CaptionLineRewriter {
 public:
  CaptionLineRewriter(const std::vector<CaptionLabel>& labels, const NameSearch& search,
                      std::string_view formName = {})
      : labels_(labels), search_(search), upperFormName_(UCase(formName)) {}
  RewrittenLine Rewrite(std::string_view line);
  // Where the code's variables are declared: with them, a bare name declared with another
  // type than String is handed to the caption function as a copy (see NeedsCopiedArgument).
  void UseDeclarations(Declarations* declarations) { declarations_ = declarations; }
  // The same for one statement continued over several lines: the lines joined by LF, each but
  // the last ending in a continuation. The statement is read as one line; the rewritten lines
  // come back joined as they came, as many as there were.
  RewrittenLine RewriteContinued(std::string_view lines);

 private:
  // Rewrite of text, read as analysed (text with the same characters where it holds code).
  RewrittenLine Rewrite(std::string_view analysed, std::string_view text);
  // True when name is one of the removed labels' (whose reads become calls of their own).
  bool IsLabelName(std::string_view name) const;

  struct Edit {
    std::size_t position;
    std::size_t length;
    std::string text;
  };

  const std::vector<CaptionLabel>& labels_;
  const NameSearch& search_;
  std::string upperFormName_;
  Declarations* declarations_ = nullptr;
  std::string upper_;
  LineLayout layout_;
  std::vector<std::size_t> named_;
  std::vector<LabelReference> references_;
  std::vector<Edit> edits_;
};

}  // namespace quorva
