#include "pipeline/execute_conversion.h"

#include <map>
#include <set>
#include <unordered_map>

#include "basic/text.h"
#include "basic/val.h"
#include "codegen/label_code.h"
#include "codegen/line_code.h"
#include "codegen/local_names.h"
#include "codegen/pixel_scale.h"
#include "codegen/shape_code.h"
#include "codegen/support_routines.h"
#include "codegen/three_d.h"
#include "conversion/routine_names.h"
#include "formfile/form_open.h"
#include "formfile/unique_file_name.h"

namespace quorva {

namespace {

// The generated code may not grow past this many characters while controls remain.
constexpr std::size_t kStringSpaceLimit = 55000;

std::string JoinLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    if (!text.empty())
      text += LB;
    text += line;
  }
  return text;
}

void ResetProducts(ConversionState& state) {
  state.generatedCode.clear();
  state.repositionCode.clear();
  state.dataControlList.clear();
  state.dataControlCount = 0;
  state.dataControlNames.clear();
  state.dataControlIsArray.clear();
  state.paintHeaderPlaced = false;
  state.floodFillDimEmitted = false;
  state.pictureScaleCodeAdded = false;
  state.pixelFactor.reset();
  state.declaredRectNames.clear();
  state.labelStyles.clear();
  state.captionsFileFunctionLines.reset();
}

// A file the selected controls are read from: its lines, read once, and where each control
// block begins, by the rest of its Begin line as ControlKey gives it.
struct ControlSource {
  LineReader lines;
  std::unordered_map<std::string, std::vector<std::size_t>> beginLines;
};

struct ControlSources {
  std::optional<ControlSource> form;
  std::optional<ControlSource> arrayed;
};

ControlSource IndexSource(LineReader lines) {
  ControlSource source{std::move(lines), {}};
  for (std::size_t i = 0; i < source.lines.LineCount(); ++i) {
    // Most lines are passed over at their first character.
    const std::string_view text = LTrimView(source.lines.LineAt(i));
    if (text.empty() || UpperChar(text.front()) != 'B')
      continue;
    const std::string_view trimmed = TrimView(text);
    if (StartsWithIgnoreCase(trimmed, "BEGIN"))
      source.beginLines[ControlKey(Mid(trimmed, 6))].push_back(i);
  }
  return source;
}

const ControlSource& OpenSource(Application& app, ControlSources& sources, bool arrayed) {
  std::optional<ControlSource>& source = arrayed ? sources.arrayed : sources.form;
  if (!source) {
    if (!arrayed) {
      // The form is read through its view, as every scan of it is.
      source = IndexSource(
          OpenFormFileOrEnd(app.platform, app.project.projectDir + app.project.formFile));
      return *source;
    }
    const std::string& path = app.conversion.arrayedControlsFile;
    FileResult<LineReader> file = OpenForInput(app.platform.files, path);
    if (!file.ok())
      EndForUnopenableFile(app.platform, file.error, "Not able to open the arrayed controls file.",
                           path);
    source = IndexSource(std::move(file.value));
  }
  return *source;
}

// Finds the control's Begin lines in its source, in file order, and lets the generator of its
// type read each block; a Begin line inside a block a generator has read is passed over, as
// reading the file from top to bottom would.
void ConvertControl(Application& app, ControlSources& sources, const std::string& entry) {
  const bool arrayed = !entry.empty() && entry.back() == ')';
  const ControlSource& source = OpenSource(app, sources, arrayed);
  const std::string key =
      entry.find('.') != std::string::npos ? StripContainerQualifier(entry) : entry;
  const auto found = source.beginLines.find(ControlKey(key));
  if (found == source.beginLines.end())
    return;
  LineReader reader = source.lines;
  std::size_t resume = 0;
  for (const std::size_t begin : found->second) {
    if (begin < resume)
      continue;
    reader.Seek(begin + 1);
    const std::string type = UCase(Left(key, 5));
    if (type == "LINE ") {
      GenerateLineCode(app, entry, reader);
    } else if (type == "SHAPE") {
      GenerateShapeCode(app, entry, reader);
    } else if (type == "LABEL") {
      if (!app.conversion.paintHeaderPlaced) {
        app.conversion.paintHeaderText =
            PaintHeaderText(app.conversion.formPrefix, app.project.version->texts);
      }
      GenerateLabelCode(app, entry, reader);
    }
    resume = reader.Position();
  }
}

// The names, upper-cased, of the form and of the controls the new form keeps: every control
// of its Begin lines but those chosen for conversion (a control array keeps its name while one
// of its elements stays).
std::set<std::string> NamesInUse(const ControlSource& form,
                                 const std::vector<std::string>& chosen) {
  std::map<std::string, std::size_t> converted;
  for (const std::string& entry : chosen) {
    std::string key = ControlKey(Trim(StripContainerQualifier(entry)));
    if (const auto index = key.find('('); index != std::string::npos)
      key.resize(index);
    ++converted[Trim(key)];
  }
  std::set<std::string> names;
  for (const auto& [key, lines] : form.beginLines) {
    const auto blank = key.find(' ');
    const auto found = converted.find(key);
    const bool allConverted = found != converted.end() && found->second >= lines.size();
    if (blank != std::string::npos && !allConverted)
      names.insert(UCase(Trim(key.substr(blank + 1))));
  }
  return names;
}

void SplitDataControlList(ConversionState& state) {
  std::string name;
  for (char c : state.dataControlList) {
    if (c != ',') {
      name.push_back(c);
      continue;
    }
    std::string trimmed = Trim(name);
    const bool isArray = !trimmed.empty() && trimmed.back() == '+';
    if (isArray)
      trimmed.pop_back();
    state.dataControlNames.push_back(trimmed);
    state.dataControlIsArray.push_back(isArray);
    name.clear();
  }
}

void WrapPaintRoutine(Application& app) {
  ConversionState& state = app.conversion;
  const std::string lb(LB);
  if (state.dataControlCount > 0) {
    state.generatedCode +=
        lb + lb + "'Fire reposition event to initialize labels-in-code bound to data controls" + lb;
  }
  state.generatedCode += state.repositionCalls;
  state.repositionCalls.clear();

  // Labels in picture boxes declared their scale variables' use without the form's header.
  // The Dim lines and the empty line after them.
  const std::size_t dimLinesLength = PaintHeaderDims(app.project.version->texts).size() + lb.size();
  if (state.pictureScaleCodeAdded && !state.paintHeaderPlaced &&
      state.paintHeaderText.size() > dimLinesLength - 1) {
    state.generatedCode =
        lb + state.paintHeaderText.substr(0, dimLinesLength) + lb + lb + state.generatedCode;
  }
  if (state.pictureAutoRedrawLines.size() > 1) {
    state.generatedCode =
        lb + "'***** THIS SETS ALL REFERENCED PICTUREBOX AUTOREDRAW PROPERTIES TO TRUE. *****" +
        lb + state.pictureAutoRedrawLines +
        "'***** PICTUREBOX.AUTOREDRAW NOT RESET LATER. SHOULD REMAIN TRUE. *****" + lb + lb +
        state.generatedCode;
  }
  state.generatedCode =
      "Sub " + state.paintRoutineName + lb + lb + "'***** REMEMBER TO SET " + state.formPrefix +
      "AutoRedraw TO FALSE, SO THIS PROCEDURE" + lb +
      "'***** WILL BE CALLED WHEN THE Form_Paint EVENT FIRES. IF YOU NEED AutoRedraw" + lb +
      "'***** SET TO TRUE FOR OTHER REASONS, THEN CALL THIS PROCEDURE FROM" + lb +
      "'***** Form_Activate INSTEAD." + lb + lb + state.generatedCode;
  state.generatedCode += "End Sub" + lb;
  state.generatedCode = WithLocalNames(std::move(state.generatedCode), state.localNames);

  const std::pair<bool, SupportRoutine> routines[] = {
      {state.needDrawRndedRect && !state.existing.hasDrawRndedRect, SupportRoutine::DrawRndedRect},
      {state.needDrawRndedRectPic && !state.existing.hasDrawRndedRectPic,
       SupportRoutine::DrawRndedRectPic},
      {state.needUntToPxl && !state.existing.hasUntToPxl, SupportRoutine::UntToPxl},
      {state.needUntToPxlPic && !state.existing.hasUntToPxlPic, SupportRoutine::UntToPxlPic},
  };
  for (const auto& [needed, routine] : routines) {
    if (needed)
      AppendSupportRoutine(app, routine);
  }
}

void WarnAboutFormAutoRedraw(Application& app) {
  const ConversionState& state = app.conversion;
  if (Val(state.formAutoRedraw) != -1)
    return;
  const std::string lb(LB);
  app.platform.dialogs.Message(
      std::string(21, ' ') + "IMPORTANT!" + lb + lb + "    " + state.formPrefix +
      "AutoRedraw is currently set to TRUE." + lb + lb + lb +
      "Quorva will not reset this to FALSE because you may need it to be TRUE for some reason. "
      "However, the Form_Paint event will not fire when AutoRedraw is TRUE." +
      lb + lb + "If you can, set " + state.formPrefix +
      "AutoRedraw to FALSE, otherwise, you'll need to call " + state.paintRoutineName +
      " from the Form_Activate event instead of the Form_Paint event." + lb);
}

void ShowGeneratedCode(Application& app) {
  std::string errorText;
  if (app.mainWindow.ShowCodeView(errorText)) {
    app.mainWindow.ShowFirstCodePage();
  } else {
    const std::string lb(LB);
    app.platform.dialogs.Message(errorText + lb + lb + "Due to lack of memory in this system," +
                                 lb + "Quorva is unable to display the code." + lb + lb +
                                 "You can copy it to the Windows Clipboard.");
  }
  app.mainWindow.EnableCodeCommands();
}

// Offers the new form and project; true when they were made (the program then ends).
bool OfferNewProject(Application& app) {
  if (app.platform.dialogs.Message(kNewProjectQuestion, Icon::Question, Buttons::YesNo) ==
      Answer::Yes) {
    return app.createNewFormAndProject && app.createNewFormAndProject(app);
  }
  app.mainWindow.ShowExitReminder();
  return false;
}

}  // namespace

const std::string_view kNewProjectQuestion =
    "Your original project and form(s) will NEVER\n\rbe modified.\n\r\n\r"
    "However, if you wish, Quorva can create\n\r"
    "a NEW form, based on the original, but\n\r"
    "without the control(s) you just selected and with\n\r"
    "the replacement code called from the\n\r"
    "Form_Paint event.\n\r\n\r"
    "A new project will also be created to hold the\n\r"
    "new form (along with all the other forms in\n\r"
    "the original project).\n\r\n\r"
    "Choose NO to simply view replacement code on\n\r"
    "the screen.\n\r\n\r\n\r"
    "    Do you wish to create these new files?";

const std::string_view kConvertRemainingQuestion = "Convert the remaining controls now";

bool GenerateCode(Application& app, StringSpaceNotice notice) {
  ConversionState& state = app.conversion;
  Dialogs& dialogs = app.platform.dialogs;
  ResetProducts(state);
  if (!StartThreeDFile(app))
    dialogs.Message("Code for 3D effects will not be created.");
  state.captionsFile =
      Trim(app.project.projectDir +
           MakeUniqueFileName(app.platform.files, app.project.projectDir, "Captions", ".TMP"));
  app.platform.files.MarkUnfinished(state.captionsFile);
  state.paintRoutineName = MakeUniqueRoutineName(app.platform, "SUB QUORVA_PAINT",
                                                 app.project.projectDir + app.project.formFile)
                               .substr(4);

  ControlSources sources;
  state.localNames =
      ChooseLocalNames(NamesInUse(OpenSource(app, sources, false), state.selectedControls));
  const std::size_t count = state.selectedControls.size();
  state.leftOverControls.clear();
  for (std::size_t i = 1; i <= count; ++i) {
    ConvertControl(app, sources, Trim(state.selectedControls[i - 1]));
    if (state.generatedCode.size() > kStringSpaceLimit && i != count) {
      // The controls not converted stay selectable on the new form.
      state.leftOverControls.assign(state.selectedControls.begin() + static_cast<std::ptrdiff_t>(i),
                                    state.selectedControls.end());
      state.selectedControls.resize(i);
      if (notice == StringSpaceNotice::Shown) {
        dialogs.Message(JoinLines({"Due to a lack of string space, some of the",
                                   "controls you selected are not going to be", "converted.", "",
                                   "In order to convert the remaining controls,",
                                   "just use Quorva again and select the",
                                   "NEW project and the NEW form that are being", "created now.",
                                   "", "Controls which haven't been converted this",
                                   "time will still be selectable next time."}));
      }
      break;
    }
  }

  // A file that was never started has no routine to finish (and its failure was told).
  if (state.threeDFileStarted)
    FinishThreeDFile(app);
  if (state.dataControlCount > 0)
    SplitDataControlList(state);
  state.dataControlList.clear();
  WrapPaintRoutine(app);
  return state.leftOverControls.empty();
}

void ExecuteConversion(Application& app) {
  ConversionState& state = app.conversion;
  Dialogs& dialogs = app.platform.dialogs;
  dialogs.SetBusyPointer(true);
  dialogs.SetMainWindowEnabled(false);
  if (!GenerateCode(app, StringSpaceNotice::Shown)) {
    // The rest can be converted in this run, on the new form, before the new project is made.
    state.convertRemaining =
        dialogs.Message(kConvertRemainingQuestion, Icon::Question, Buttons::YesNo) == Answer::Yes;
  }
  WarnAboutFormAutoRedraw(app);
  ShowGeneratedCode(app);
  if (OfferNewProject(app))
    ExitProgram(app);

  app.mainWindow.DisableStepCommands();
  app.statusLines[5] = "To convert more controls, exit and open Quorva again";
  app.mainWindow.StatusChanged();
  dialogs.SetBusyPointer(false);
  dialogs.SetMainWindowEnabled(true);
}

}  // namespace quorva
