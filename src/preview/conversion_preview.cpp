#include "preview/conversion_preview.h"

#include "basic/text.h"
#include "codegen/support_routines.h"
#include "formfile/form_view.h"
#include "preview/basic_parser.h"
#include "rewrite/reposition_blocks.h"

namespace quorva::preview {

namespace {

Lines ReadLinesOrEmpty(Files& files, const std::string& path) {
  if (path.empty() || !files.FileExists(path))
    return {};
  FileResult<LineReader> read = OpenForInput(files, path);
  return read.ok() ? read.value.AllLines() : Lines{};
}

// The lines of a form as every scan reads them: a Visual Basic 4 to 6 form's view, another's
// lines as they are; empty when the file cannot be read. Throws InputError when the view
// cannot be made.
Lines ReadFormOrEmpty(Files& files, const std::string& path) {
  if (path.empty() || !files.FileExists(path))
    return {};
  FileResult<LineReader> read = OpenForInput(files, path);
  if (!read.ok())
    return {};
  if (!IsViewedForm(read.value))
    return read.value.AllLines();
  FormView view = CachedFormView(files, path, read.value);
  if (!view.ok())
    throw InputError(view.error);
  return view.lines.AllLines();
}

// The lines of a procedure of the form's own code (from its Sub line to its End Sub), whether
// its header names a scope (Private Sub) or none.
Lines FormProcedure(const Lines& form, std::string_view name) {
  Lines out;
  for (const std::string& line : form) {
    std::string upper = UCase(Trim(line));
    if (out.empty()) {
      for (std::string_view scope : {"PRIVATE ", "PUBLIC ", "STATIC "}) {
        if (upper.starts_with(scope))
          upper = Trim(upper.substr(scope.size()));
      }
      const std::string head = "SUB " + std::string(name);
      const std::string function = "FUNCTION " + std::string(name);
      for (const std::string& start : {head, function}) {
        if (upper.starts_with(start) && (upper.size() == start.size() ||
                                         upper[start.size()] == ' ' || upper[start.size()] == '('))
          out.push_back(line);
      }
      continue;
    }
    out.push_back(line);
    if (upper.starts_with("END SUB") || upper.starts_with("END FUNCTION"))
      return out;
  }
  return out;
}

bool HasOptionExplicit(const Lines& form) {
  for (const std::string& line : form) {
    if (UCase(Trim(line)).starts_with("OPTION EXPLICIT"))
      return true;
  }
  return false;
}

// The Reposition procedures the new form gets for the data controls.
Lines RepositionProcedures(const ConversionState& state) {
  Lines lines;
  RepositionBlockCount count;
  for (std::size_t i = 0; i < state.dataControlNames.size(); ++i) {
    const std::string& name = state.dataControlNames[i];
    const bool isArray = i < state.dataControlIsArray.size() && state.dataControlIsArray[i];
    lines.push_back(StripLineBreaks(isArray ? "Sub " + name + "_Reposition (Index As Integer)"
                                            : "Sub " + name + "_Reposition ()"));
    lines.push_back("Dim NullTest As Variant, Temp$");
    for (std::string& line : RepositionBlockLines(state.repositionCode, name, count))
      lines.push_back(std::move(line));
    lines.push_back("End Sub");
  }
  return lines;
}

}  // namespace

PreviewInput ConversionPreviewInput(Application& app, const std::vector<CaptionChange>& changes) {
  const ConversionState& state = app.conversion;
  Files& files = app.platform.files;
  PreviewInput input;
  input.formLines = ReadFormOrEmpty(files, state.workFormFile);
  if (input.formLines.empty()) {
    const std::string form = app.project.projectDir + app.project.formFile;
    input.formLines = ReadFormOrEmpty(files, form);
    if (input.formLines.empty())
      throw InputError("the form file " + form + " cannot be read");
  }
  input.version = app.project.version;
  input.selectedEntries = state.selectedControls;
  input.twipsPerPixel = app.twipsPerPixel;
  input.threeDAllLabels = app.settings.threeDAllLabels;
  input.threeDAllRects = app.settings.threeDAllRects;
  input.optionExplicit = HasOptionExplicit(input.formLines);
  input.labelStyles = state.labelStyles;

  Lines api;
  for (std::string_view line : ApiDeclarationsModuleLines(app.project.version->texts))
    api.emplace_back(line);
  input.code.push_back({"quorvapi.bas", std::move(api)});
  input.code.push_back({"the generated code", SplitTextAtLineBreaks(state.generatedCode)});
  // Support routines the form already had were not generated again: the form's own run.
  const std::pair<bool, std::string_view> own[] = {
      {state.needDrawRndedRect && state.existing.hasDrawRndedRect, "DRAWRNDEDRECT"},
      {state.needDrawRndedRectPic && state.existing.hasDrawRndedRectPic, "DRAWRNDEDRECTPIC"},
      {state.needUntToPxl && state.existing.hasUntToPxl, "UNTTOPXL"},
      {state.needUntToPxlPic && state.existing.hasUntToPxlPic, "UNTTOPXLPIC"},
  };
  for (const auto& [needed, name] : own) {
    if (needed)
      input.code.push_back({"the form's own code", FormProcedure(input.formLines, name)});
  }
  input.code.push_back({"the caption functions", ReadLinesOrEmpty(files, state.captionsFile)});
  if (state.threeDGenerated)
    input.code.push_back({"the 3D routine", ReadLinesOrEmpty(files, state.threeDFile)});
  input.code.push_back({"the Reposition procedures", RepositionProcedures(state)});

  Lines paint = {"Sub Form_Paint ()", "\tCall " + state.paintRoutineName};
  if (state.threeDGenerated)
    paint.push_back("\tCall " + state.threeDRoutineName);
  paint.push_back("End Sub");
  input.code.push_back({"Form_Paint", std::move(paint)});

  for (const CaptionChange& change : changes) {
    const auto function = state.captionFunctionNames.find(change.label);
    if (function == state.captionFunctionNames.end())
      throw InputError(change.label + " is not a converted label");
    input.captionCalls.emplace_back(function->second, change.caption);
    input.captions[change.label] = change.caption;
  }
  return input;
}

ConversionPreview PreviewConversion(Application& app, CanvasFactory& canvases,
                                    const std::vector<CaptionChange>& changes) {
  ConversionPreview preview;
  if (app.conversion.paintRoutineName.empty()) {
    preview.error = "nothing has been converted yet";
    return preview;
  }
  try {
    preview.pictures = MakePreview(ConversionPreviewInput(app, changes), canvases);
  } catch (const CodeError& error) {
    preview.error = error.what();
    preview.codeFault = true;
  } catch (const InputError& error) {
    preview.error = error.what();
  }
  return preview;
}

}  // namespace quorva::preview
