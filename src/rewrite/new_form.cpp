#include "rewrite/new_form.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "basic/text.h"
#include "conversion/routine_names.h"
#include "formfile/control_block.h"
#include "rewrite/basic_line_layout.h"
#include "rewrite/new_form_blocks.h"
#include "rewrite/new_form_output.h"
#include "rewrite/reposition_blocks.h"
#include "versions/generator_texts.h"

namespace quorva {

namespace {

// True when the head text begins with the words and the procedure's name ends there: a Sub
// Form_PaintFrame is not the form's Paint event, nor Data1_RepositionAll Data1's Reposition.
bool BeginsWithName(std::string_view head, std::string_view words) {
  return head.starts_with(words) &&
         (head.size() == words.size() || !IsIdentifierOrSuffixChar(head[words.size()]));
}

constexpr std::string_view kRepositionDim = "Dim NullTest As Variant, Temp$";

// The selected controls as a Begin line names them with their index: type, blank, name and
// index suffix (ControlKey), upper-cased.
std::set<std::string> ConvertedControls(const ConversionState& state) {
  std::set<std::string> names;
  for (const std::string& entry : state.selectedControls)
    names.insert(UCase(ControlKey(StripContainerQualifier(entry))));
  return names;
}

// Copies the chosen form into the new one without the converted controls, calls the paint
// code from Form_Paint and fills the data controls' Reposition procedures, then appends the
// generated code.
class NewFormWriter {
 public:
  NewFormWriter(Application& app, NewFormOutput& out, const CopiedLines* origins)
      : app_(app),
        state_(app.conversion),
        out_(out),
        origins_(origins),
        converted_(ConvertedControls(state_)),
        handled_(state_.dataControlNames.size(), false) {}

  // Writes every line of the chosen form that is not part of a converted control.
  bool CopyForm(LineReader& form) {
    std::string line;
    for (std::size_t index = form.Position(); form.ReadLine(line); index = form.Position()) {
      user_ = origins_ == nullptr || origins_->IsCopied(index);
      if (!CopyLine(line, form))
        return false;
    }
    return true;
  }

  // Writes the generated code, a Form_Paint when the form has none, the Reposition procedures
  // the form has not got, then the caption functions and the 3D code.
  bool AppendCode() {
    if (state_.generatedCode.size() > 5 && !out_.Line(state_.generatedCode))
      return false;
    // An MDI form has no Paint event: its controls stand in picture boxes, whose drawing the
    // paint code makes lasting (AutoRedraw), so it is called once, when the form loads.
    if (!formPaintFound_ && !(out_.Line(mdi_ ? "Sub MDIForm_Load ()" : "Sub Form_Paint ()") &&
                              out_.Lines(PaintCalls()) && out_.Line("End Sub")))
      return false;
    for (std::size_t i = 0; i < handled_.size(); ++i) {
      if (!handled_[i] && !AppendReposition(i))
        return false;
    }
    if (!AppendFile(state_.captionsFile, NewFormPart::Captions))
      return false;
    return !state_.threeDGenerated || AppendFile(state_.threeDFile, NewFormPart::ThreeD);
  }

 private:
  bool CopyLine(const std::string& line, LineReader& form) {
    const std::string_view trimmed = TrimView(line);
    // Controls are looked for in the form's description only: a code line such as
    // "BeginLine = 0" begins no block. A property block (a control's Font...) is copied as its
    // lines come; it opens and closes no control.
    if (inDescription_) {
      // A property named like a block line (BeginDate = ..., End = 1) has an "=".
      if (IsPropertyBlockLine(trimmed) || trimmed.find('=') != std::string_view::npos)
        return out_.Copied(line, user_);
      if (UCase(Left(trimmed, 5)) == "BEGIN") {
        const std::string control = WithoutOwnLibrary(Mid(trimmed, 6));
        if (depth_ == 0 && UCase(Left(control, 8)) == "MDIFORM ")
          mdi_ = true;
        const std::string kind = UCase(Left(control, 5));
        if (kind == "LINE " || kind == "SHAPE" || kind == "LABEL")
          return CopyControl(line, control, form);
        ++depth_;
      } else if (UCase(Left(trimmed, 3)) == "END" && depth_ > 0) {
        inDescription_ = --depth_ > 0;
      }
      return out_.Copied(line, user_);
    }
    // The procedures looked for are Subs, Static or not, Private or Public (Visual Basic 4 to 6
    // write their event procedures Private): a line that begins otherwise (most lines) is
    // copied without making its head text.
    const char first = trimmed.empty() ? ' ' : UpperChar(trimmed.front());
    if (first != 'S' && first != 'P')
      return out_.Copied(line, user_);
    const std::string head = ScopedProcedureHeadText(trimmed);
    if (BeginsWithName(head, mdi_ ? "SUB MDIFORM_LOAD" : "SUB FORM_PAINT")) {
      formPaintFound_ = true;
      return out_.Copied(line, user_) && out_.Lines(PaintCalls());
    }
    if (state_.dataControlCount > 0) {
      if (const std::optional<std::size_t> entry = RepositionHeader(head))
        return FillReposition(*entry, line, form);
    }
    return out_.Copied(line, user_);
  }

  // A label, line or shape block: left out when converted, else written as read.
  bool CopyControl(const std::string& beginLine, const std::string& control, LineReader& form) {
    const std::string block = ReadControlBlockWithProperties(form);
    // The block ends at the first End: when a control of another kind whose type begins as
    // these do (LabelPanel) holds controls, that End is its first child's, and the End lines
    // still to come close the blocks opened in it, the control's own included.
    depth_ += NestedBeginLines(block);
    if (converted_.contains(
            UCase(ControlKey(StripLineBreaks(control + ControlIndexSuffix(block))))))
      return true;
    // The block's text ends with its End line's break; written as one more line it leaves an
    // empty line after the block, unless the version's new forms keep none.
    std::string_view kept = block;
    if (!app_.project.version->texts.emptyLineAfterKeptControl && kept.ends_with(LB))
      kept.remove_suffix(LB.size());
    return out_.Copied(beginLine) && out_.Copied(kept);
  }

  // The data control whose existing Reposition procedure the procedure head text (see
  // ProcedureHeadText) begins, if any.
  std::optional<std::size_t> RepositionHeader(std::string_view upper) const {
    for (std::size_t i = 0; i < handled_.size(); ++i) {
      const std::string& name = state_.dataControlNames[i];
      if (!handled_[i] && BeginsWithName(upper, "SUB " + UCase(name) + "_REPOSITION"))
        return i;
    }
    return std::nullopt;
  }

  // Puts the data control's code right after the Sub line of its existing procedure.
  bool FillReposition(std::size_t entry, const std::string& subLine, LineReader& form) {
    if (!out_.Copied(subLine, user_))
      return false;
    // Visual Basic leaves an empty line after the Sub line; a statement of the user's there is
    // kept and follows the inserted code.
    const std::size_t next = form.Position();
    std::string following;
    if (form.ReadLine(following) && !Trim(following).empty())
      form.Seek(next);
    handled_[entry] = true;
    return out_.Line(kRepositionDim) && RepositionBlocks(entry);
  }

  bool AppendReposition(std::size_t entry) {
    const std::string& name = state_.dataControlNames[entry];
    const bool isArray =
        entry < state_.dataControlIsArray.size() && state_.dataControlIsArray[entry];
    const std::string header = isArray ? "SUB " + name + "_Reposition (Index As Integer)"
                                       : "SUB " + name + "_Reposition ()";
    return out_.Line(StripLineBreaks(header)) && out_.Line(kRepositionDim) &&
           RepositionBlocks(entry) && out_.Line("End Sub");
  }

  bool RepositionBlocks(std::size_t entry) {
    return out_.Lines(
        RepositionBlockLines(state_.repositionCode, state_.dataControlNames[entry], count_));
  }

  std::vector<std::string> PaintCalls() const {
    std::vector<std::string> calls = {Tab + StripLineBreaks("Call " + state_.paintRoutineName +
                                                            " 'call code generated by Quorva")};
    if (state_.threeDGenerated)
      calls.push_back(Tab + StripLineBreaks("Call " + state_.threeDRoutineName +
                                            " 'call code to paint 3D lines"));
    return calls;
  }

  // Appends the lines of a named, existing file, each trimmed.
  bool AppendFile(const std::string& path, NewFormPart part) {
    Files& files = app_.platform.files;
    if (path.empty() || !files.FileExists(path))
      return true;
    const FileResult<LineReader> file = OpenForLineInput(files, path);
    if (!file.ok()) {
      ShowNewFormFailure(app_.platform.dialogs, file.error, part);
      return false;
    }
    for (const std::string& line : file.value.AllLines()) {
      if (!out_.Line(Trim(line), part))
        return false;
    }
    return true;
  }

  Application& app_;
  const ConversionState& state_;
  NewFormOutput& out_;
  const CopiedLines* origins_;  // of the chosen form's lines, when it is a new form itself
  bool user_ = true;            // the line being copied is the user's own
  const std::set<std::string> converted_;
  // Data controls whose code went into a procedure of the form; the state's names stay as
  // they are, so a later save or a second run still sees them.
  std::vector<bool> handled_;
  RepositionBlockCount count_;   // one count for all blocks written in this run
  bool formPaintFound_ = false;  // the event that calls the paint code: Form_Paint, MDIForm_Load
  bool mdi_ = false;             // the form is an MDI form
  // Until the End line that closes the form's own Begin block, whose nesting depth_ counts.
  bool inDescription_ = true;
  int depth_ = 0;
};

}  // namespace

bool WriteNewFormFile(Application& app, const std::string& newFormPath, CopiedLines* copied,
                      const CopiedLines* sourceOrigins, bool normalised) {
  FileResult<std::unique_ptr<OutputFile>> output =
      app.platform.files.OpenOutput(newFormPath, WriteMode::Replace);
  if (!output.ok()) {
    ShowNewFormFailure(app.platform.dialogs, output.error, NewFormPart::Form);
    return false;
  }
  return WriteNewForm(app, std::move(output.value), copied, sourceOrigins, normalised);
}

bool WriteNewForm(Application& app, std::unique_ptr<OutputFile> output, CopiedLines* copied,
                  const CopiedLines* sourceOrigins, bool normalised) {
  Dialogs& dialogs = app.platform.dialogs;
  Files& files = app.platform.files;
  NewFormOutput out(dialogs, std::move(output), copied, normalised);
  // The chosen form may end its lines with CR LF, CR or LF alone.
  FileResult<LineReader> form = OpenForInput(files, app.project.projectDir + app.project.formFile);
  if (!form.ok()) {
    ShowNewFormFailure(dialogs, form.error, NewFormPart::Form);
    return false;
  }
  NewFormWriter writer(app, out, sourceOrigins);
  return writer.CopyForm(form.value) && writer.AppendCode() && out.Close();
}

}  // namespace quorva
