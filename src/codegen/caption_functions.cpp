#include "codegen/caption_functions.h"

#include <algorithm>
#include <set>

#include "basic/number_text.h"
#include "basic/procedure_words.h"
#include "basic/text.h"
#include "basic/val.h"
#include "codegen/api_names.h"
#include "codegen/local_names.h"
#include "codegen/statement_text.h"
#include "conversion/routine_names.h"
#include "formfile/form_open.h"

namespace quorva {

namespace {

constexpr std::string_view kCaptionsFileMessage = "Not able to open the captions file.";
const std::string kReadOnly = "\"Read_only!\"";

void AddFunctionHeader(std::string& text, const std::string& name) {
  AddStatement(text, 0, "Function " + name + " (NewCaption As String) As String");
}

void AddCaptionStatics(std::string& text, const std::string& rectName) {
  AddStatement(text, 1, "Static " + rectName + "Capt As String");
  AddStatement(text, 1, "Static BeenHere As Integer");
  AddEmptyLine(text);
}

std::string ReturnExistingCaption(const std::string& name, const std::string& rectName) {
  return name + "$ = " + rectName + "Capt$ 'return existing caption";
}

// The first call stores the design-time caption; a "Read_only!" call only reports it.
void AddFirstCallAndReadOnly(std::string& text, const std::string& name,
                             const std::string& rectName, const std::string& caption) {
  AddStatement(text, 1, "If Not BeenHere% Then 'if first time thru, initialize caption");
  AddStatement(text, 2, "BeenHere% = True");
  AddStatement(text, 2, rectName + "Capt$ = " + caption);
  AddStatement(text, 1, "End If");
  AddEmptyLine(text);
  AddStatement(text, 1, "If NewCaption$ = " + kReadOnly + " Then 'if read only...");
  AddStatement(text, 2, ReturnExistingCaption(name, rectName));
  AddStatement(text, 2, "Exit Function 'do not change the caption");
  AddStatement(text, 1, "End If");
  AddEmptyLine(text);
}

// Whether a captions file line can hold a caption function's name: only the header of a
// function ("FUNCTION " after any blanks, in any case) can begin with one.
bool CanNameAFunction(std::string_view line) {
  return StartsWithIgnoreCase(WithoutProcedureWords(line), "FUNCTION ");
}

// Appends the function to the captions file, creating the file for the first function. Only
// the pieces of text that end at a line break become lines, each without its CR bytes.
void AppendToCaptionsFile(Application& app, const std::string& function) {
  const std::string text = WithLocalNames(function, app.conversion.localNames);
  const std::string& path = app.conversion.captionsFile;
  std::optional<Lines>& written = app.conversion.captionsFileFunctionLines;
  const WriteMode mode =
      written || app.platform.files.FileExists(path) ? WriteMode::Append : WriteMode::Replace;
  FileResult<std::unique_ptr<OutputFile>> file = app.platform.files.OpenOutput(path, mode);
  if (!file.ok())
    EndForUnopenableFile(app.platform, file.error, kCaptionsFileMessage, path);
  // The lines are written at once, each ending in CR LF.
  Lines functionLines;
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  const std::string_view all = text;
  for (std::size_t start = 0, lf = all.find('\n'); lf != std::string_view::npos;
       start = lf + 1, lf = all.find('\n', start)) {
    const std::size_t lineStart = bytes.size();
    for (std::size_t from = start; from < lf;) {
      const std::size_t cr = std::min(all.find('\r', from), lf);
      bytes.append(all.substr(from, cr - from));
      from = cr + 1;
    }
    if (const std::string_view line = std::string_view(bytes).substr(lineStart);
        CanNameAFunction(line))
      functionLines.emplace_back(line);
    bytes += "\r\n";
  }
  FileError error = file.value->Write(bytes);
  const FileError closeError = file.value->Close();
  if (error == FileError::None)
    error = closeError;
  if (error != FileError::None)
    EndForUnopenableFile(app.platform, error, kCaptionsFileMessage, path);
  if (mode == WriteMode::Replace)
    written.emplace();
  if (written)
    written->insert(written->end(), functionLines.begin(), functionLines.end());
}

}  // namespace

namespace {

// The function name the captions file leaves free for name, numbered as MakeUniqueRoutineName
// numbers one it holds.
std::string FreeInCaptionsFile(Application& app, const std::string& name) {
  const std::string& path = app.conversion.captionsFile;
  // A captions file this conversion made exists: it is not looked for on disk again.
  const std::optional<Lines>& written = app.conversion.captionsFileFunctionLines;
  if (!written && !app.platform.files.FileExists(path))
    return name;
  // The header's "FUNCTION " keeps the search to function names; the name follows it.
  const std::string header = "FUNCTION " + name;
  if (written)
    return MakeUniqueRoutineName(header, *written).substr(9);
  return MakeUniqueRoutineName(app.platform, header, path).substr(9);
}

}  // namespace

std::string CaptionFunctionName(Application& app, const std::string& rectName) {
  // Nor may the name be a function the form's code has: a form converted before holds caption
  // functions of its own (Label2(3)'s name is Label23's), and the new form would define one
  // twice.
  const std::set<std::string>& formFunctions = app.conversion.existing.functionNames;
  const std::string base = rectName + "_Caption";
  for (int number = 0;; ++number) {
    const std::string name =
        FreeInCaptionsFile(app, number == 0 ? base : base + std::to_string(number));
    if (!formFunctions.contains(UCase(name)))
      return name;
  }
}

void WriteCaptionFunction(Application& app, const std::string& name, const DrawTextCaption& label) {
  const std::string& r = label.rectName;
  // An AutoSize label redraws at its new size, so it remembers the old one to erase.
  const bool calcRect = label.autoSizeFlag.size() > 2;
  std::string text;
  AddFunctionHeader(text, name);
  AddStatement(text, 1, "'This function receives a new caption and returns the old caption");
  AddStatement(text, 1,
               "'If " + kReadOnly + "is passed as a new caption, then the existing caption is");
  AddStatement(text, 1,
               "'returned, but the new caption is discarded, still leaving the old caption.");
  AddEmptyLine(text);
  const ApiNames api(app.project.version->texts);
  AddStatement(text, 0,
               "Dim " + api.brush + ", " + api.result +
                   ", LenTemp%, PrevScaleMode%, Pixels%, PrevUnitsToPixels!, Temp$");
  AddEmptyLine(text);
  AddCaptionStatics(text, r);
  if (calcRect) {
    AddStatement(text, 1, "Static OldLeft As Single 'need to remember prev. size");
    AddStatement(text, 1, "Static OldTop As Single");
    AddStatement(text, 1, "Static OldRight As Single");
    AddStatement(text, 1, "Static OldBottom As Single");
    AddEmptyLine(text);
  }
  AddFirstCallAndReadOnly(text, name, r, label.caption);
  text += label.headText;
  text += label.bodyText;
  AddStatement(text, 1, ReturnExistingCaption(name, r));
  AddStatement(text, 1, r + "Capt$ = NewCaption$ 'set static variable up for next time");
  AddEmptyLine(text);
  if (calcRect) {
    AddStatement(text, 1, "OldLeft! = " + r + ".left * PrevUnitsToPixels! 'store current size");
    const std::string down = label.downUnit == 1 ? "" : " /" + NumberText(label.downUnit);
    AddStatement(text, 1, "OldTop! = " + r + ".top * PrevUnitsToPixels!" + down);
    AddStatement(text, 1, "OldRight! = " + r + ".right * PrevUnitsToPixels!");
    AddStatement(text, 1, "OldBottom! = " + r + ".bottom * PrevUnitsToPixels!" + down);
    AddEmptyLine(text);
  }
  AddStatement(text, 0, "End Function");
  AppendToCaptionsFile(app, text);
}

void WriteCaptionFunction(Application& app, const std::string& name, const PrintCaption& label) {
  const std::string& r = label.rectName;
  const std::string& s = label.surface;
  const std::string right = NumberText(Val(label.left) + Val(label.width));
  const std::string bottom = NumberText(Val(label.top) + Val(label.height));
  // The room the caption has: the label's width less the margin Print leaves on its left.
  const std::string room = NumberText(Val(label.width) - label.leftMargin, Digits::Single);
  std::string text;
  AddFunctionHeader(text, name);
  AddStatement(text, 1, "'This function receives a new caption and returns whatever displays. If");
  AddStatement(text, 1,
               "'passed text won't fit, what DOES fit will be returned. If " + kReadOnly + " is");
  AddStatement(text, 1, "'passed as a new caption, then the existing caption is returned (entire");
  AddStatement(text, 1, "'text - not just what fits), but " + kReadOnly + " is discarded,");
  AddStatement(text, 1, "'still leaving the old caption in place.");
  AddEmptyLine(text);
  AddCaptionStatics(text, r);
  AddFirstCallAndReadOnly(text, name, r, label.caption);
  AddStatement(text, 1, "'Erase old caption");
  AddStatement(text, 1,
               s + "Line(" + label.left + ", " + label.top + ")-(" + right + ", " + bottom + "), " +
                   s + "BackColor, BF");
  AddEmptyLine(text);
  AddStatement(text, 1, r + "Capt$ = NewCaption$ 'put new caption into Static var.");
  text += label.fontText;
  AddStatement(text, 1,
               "If " + s + "TextWidth(NewCaption$) > " + room + " Then 'if caption too long...");
  AddStatement(text, 2,
               "Do Until " + s + "TextWidth(NewCaption$) <= " + room + " 'Loop til it fits...");
  // A right-aligned caption keeps its end, so characters go from the front.
  if (label.alignFlag == "DT_RIGHT") {
    AddStatement(text, 3,
                 "NewCaption$ = Right$(NewCaption$, (Len(NewCaption$) - 1)) 'right aligned");
  } else {
    AddStatement(text, 3, "NewCaption$ = Left$(NewCaption$, (Len(NewCaption$) - 1)) 'left aligned");
  }
  AddStatement(text, 2, "Loop");
  AddStatement(text, 1, "End If");
  AddEmptyLine(text);
  text += label.bodyText;
  AddStatement(text, 1, name + "$ = NewCaption$ 'return what fits");
  AddStatement(text, 0, "End Function");
  AppendToCaptionsFile(app, text);
}

}  // namespace quorva
