/*
 * Turns the selected labels into the text of one Visual Basic paint routine, shows it and offers a
 * new form and project. ExecuteConversion drives the steps, and its helpers hand their results on
 * through ConversionState. The products are reset first, the routine's name is fixed before the
 * first control is read, and the code is wrapped before it is shown. Form and array sources are
 * opened on first use and searched from the top for each control.
 */
#include "conversion/execute_conversion.h"

#include "basic/text.h"
#include "basic/val.h"
#include "codegen/label_code.h"
#include "codegen/pixel_scale.h"
#include "codegen/support_routines.h"
#include "codegen/three_d.h"
#include "conversion/routine_names.h"
#include "formfile/form_open.h"
#include "formfile/unique_file_name.h"

namespace quorva {

namespace {

// The generated code may not grow past this many characters while controls remain.
constexpr std::size_t kStringSpaceLimit = 55000;

// A break is added only once there is text, so empty lines inside a message become blank lines,
// while empty ones at the very start would vanish: "a", "", "b" gives a, two breaks, b.
std::string JoinLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    if (!text.empty())
      text += LB;
    text += line;
  }
  return text;
}

// pictureAutoRedrawLines stays, since the inventory filled it and WrapPaintRoutine still needs it;
// repositionCalls is emptied by WrapPaintRoutine after use.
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
}

// The files the selected controls are read from, each read once.
struct ControlSources {
  // Stays empty until a control needs it, so a selection without array elements does not open the
  // arrayed controls file.
  std::optional<LineReader> form;
  std::optional<LineReader> arrayed;
};

LineReader& OpenSource(Application& app, ControlSources& sources, bool arrayed) {
  std::optional<LineReader>& source = arrayed ? sources.arrayed : sources.form;
  if (!source) {
    const std::string path = arrayed ? app.conversion.arrayedControlsFile
                                     : app.project.projectDir + app.project.formFile;
    FileResult<LineReader> file = OpenForInput(app.platform.files, path);
    if (!file.ok()) {
      EndForUnopenableFile(app.platform, file.error,
                           arrayed ? "Not able to open the arrayed controls file."
                                   : "Not able to open the form file.",
                           path);
    }
    source = std::move(file.value);
  }
  // The selection need not follow the order of the source, so each search has to start at the top
  // again.
  source->Rewind();
  return *source;
}

// Finds the control's Begin line in its source and lets the generator of its type read it.
void ConvertControl(Application& app, ControlSources& sources, const std::string& entry) {
  // A closing parenthesis marks an array element. Its Begin line carries the index only in the
  // arrayed controls file; in the form all elements share one name.
  const bool arrayed = !entry.empty() && entry.back() == ')';
  LineReader reader = OpenSource(app, sources, arrayed);
  // Begin lines name no container, so a picture box qualifier has to come off before the
  // comparison.
  const std::string key =
      entry.find('.') != std::string::npos ? StripContainerQualifier(entry) : entry;
  std::string line;
  while (reader.ReadLine(line)) {
    const std::string trimmed = Trim(line);
    if (UCase(Left(trimmed, 5)) != "BEGIN")
      continue;
    // Mid counts from 1, so position 6 is the character just after BEGIN: "Begin Label Label1(2)"
    // leaves "Label Label1(2)".
    const std::string rest = Trim(Mid(trimmed, 6));
    if (rest != key)
      continue;
    const std::string type = UCase(Left(rest, 5));
    if (type == "LABEL") {
      // The text is refreshed before each label until the header is placed; WrapPaintRoutine can
      // still take its first lines when that never happens.
      if (!app.conversion.paintHeaderPlaced) {
        app.conversion.paintHeaderText = PaintHeaderText(app.conversion.formPrefix);
      }
      GenerateLabelCode(app, entry, reader);
    }
  }
}

// Fills two parallel vectors, one entry per comma: "Data1,Data2+," gives the names Data1 and Data2
// with the flags false and true. A name is stored only when its comma is reached, so text after
// the last comma would be dropped.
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

// Builds the routine from the inside out: the reposition calls go after the body, then each block
// is put in front of what is there. The finished order is the Sub line with its remarks, the
// AutoRedraw lines, the scale declarations, the body and End Sub, so moving a step changes the
// generated code.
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
  constexpr std::size_t kDimLinesLength = 592;
  // The size test lets the text through from 592 characters on, so substr always takes the full
  // length.
  if (state.pictureScaleCodeAdded && !state.paintHeaderPlaced &&
      state.paintHeaderText.size() > kDimLinesLength - 1) {
    state.generatedCode =
        lb + state.paintHeaderText.substr(0, kDimLinesLength) + lb + lb + state.generatedCode;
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

  // A routine the form already has is left out, because Visual Basic rejects two procedures of the
  // same name in one module.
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
  // Visual Basic writes True as -1, so any other value needs no warning.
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
  // Enabled even when the view failed, since copying to the Clipboard is then the way to get the
  // code.
  app.mainWindow.EnableCodeCommands();
}

// Offers the new form and project; true when they were made (the program then ends).
bool OfferNewProject(Application& app) {
  const std::string question = JoinLines(
      {"Your original project and form(s) will NEVER", "be modified.", "",
       "However, if you wish, Quorva can create", "a NEW form, based on the original, but",
       "without the control(s) you just selected and with", "the replacement code called from the",
       "Form_Paint event.", "", "A new project will also be created to hold the",
       "new form (along with all the other forms in", "the original project).", "",
       "Choose NO to simply view replacement code on", "the screen.", "", "",
       "    Do you wish to create these new files?"});
  if (app.platform.dialogs.Message(question, Icon::Question, Buttons::YesNo) == Answer::Yes) {
    // An unset function counts as a failure, so the caller carries on as if the files had been
    // declined.
    return app.createNewFormAndProject && app.createNewFormAndProject(app);
  }
  app.mainWindow.ShowExitReminder();
  return false;
}

}  // namespace

void ExecuteConversion(Application& app) {
  ConversionState& state = app.conversion;
  Dialogs& dialogs = app.platform.dialogs;
  dialogs.SetBusyPointer(true);
  dialogs.SetMainWindowEnabled(false);
  ResetProducts(state);
  // A failure here does not stop the conversion: AddThreeDFrame writes nothing while the 3D file
  // is not started.
  if (!StartThreeDFile(app))
    dialogs.Message("Code for 3D effects will not be created.");
  state.captionsFile =
      Trim(app.project.projectDir +
           MakeUniqueFileName(app.platform.files, app.project.projectDir, "Captions", ".TMP"));
  // substr(4) drops the leading "SUB ", so "SUB QUORVA_PAINT" becomes QUORVA_PAINT;
  // WrapPaintRoutine adds its own "Sub " again.
  state.paintRoutineName = MakeUniqueRoutineName(app.platform, "SUB QUORVA_PAINT",
                                                 app.project.projectDir + app.project.formFile)
                               .substr(4);

  ControlSources sources;
  const std::size_t count = state.selectedControls.size();
  for (std::size_t i = 1; i <= count; ++i) {
    ConvertControl(app, sources, Trim(state.selectedControls[i - 1]));
    // Checked after a whole control, so none is cut in two and the code may pass the limit by the
    // last one's length. If the limit is passed at the third of ten controls, resize(3) leaves
    // just the controls already handled in the selection. After the last control nothing remains
    // to drop, so no message appears.
    if (state.generatedCode.size() > kStringSpaceLimit && i != count) {
      state.selectedControls.resize(i);
      dialogs.Message(JoinLines({"Due to a lack of string space, some of the",
                                 "controls you selected are not going to be", "converted.", "",
                                 "In order to convert the remaining controls,",
                                 "just use Quorva again and select the",
                                 "NEW project and the NEW form that are being", "created now.", "",
                                 "Controls which haven't been converted this",
                                 "time will still be selectable next time."}));
      break;
    }
  }

  // Must follow the last control, as frames are added while controls are converted.
  FinishThreeDFile(app);
  if (state.dataControlCount > 0)
    SplitDataControlList(state);
  // The list may be cleared only after the split, which reads it; the names live on in the two
  // vectors.
  state.dataControlList.clear();
  WrapPaintRoutine(app);
  WarnAboutFormAutoRedraw(app);
  ShowGeneratedCode(app);
  if (OfferNewProject(app))
    ExitProgram(app);

  // Reached only when no new project was made, since ExitProgram throws. The step commands are
  // disabled before the window accepts input again.
  app.mainWindow.DisableStepCommands();
  app.statusLines[5] = "To convert more controls, exit and open Quorva again";
  app.mainWindow.StatusChanged();
  dialogs.SetBusyPointer(false);
  dialogs.SetMainWindowEnabled(true);
}

}  // namespace quorva
