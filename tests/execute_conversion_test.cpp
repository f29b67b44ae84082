// The conversion pipeline: routine naming, the string-space limit, the blocks around the
// generated code, the questions and messages, and the end of the conversion.
#include <gtest/gtest.h>

#include "basic/text.h"
#include "pipeline/execute_conversion.h"
#include "support/conversion_fixture.h"

namespace quorva {
namespace {

using testing::CodeText;
using testing::ConversionFixture;
using testing::FormText;
using testing::PaintRoutine;

std::string FormWith(std::initializer_list<std::string_view> properties,
                     std::initializer_list<std::string_view> rest) {
  std::string text = FormText({"VERSION 2.00", "Begin Form Form1 "});
  for (std::string_view line : properties)
    text += std::string(line) + "\r\n";
  for (std::string_view line : rest)
    text += std::string(line) + "\r\n";
  return text;
}

std::string PrintLabel(std::string_view name, std::string_view caption) {
  return "   Begin Label " + std::string(name) +
         " \r\n      Caption         =   " + std::string(caption) +
         "\r\n      Height = 255\r\n      Left = 120\r\n      Top = 120\r\n"
         "      Width = 1200\r\n   End\r\n";
}

const std::string kNewProjectQuestion =
    "Your original project and form(s) will NEVER\n\rbe modified.\n\r\n\rHowever, if you wish, "
    "Quorva can create\n\ra NEW form, based on the original, but\n\rwithout the control(s) you "
    "just selected and with\n\rthe replacement code called from the\n\rForm_Paint event.\n\r\n\rA "
    "new project will also be created to hold the\n\rnew form (along with all the other forms "
    "in\n\rthe original project).\n\r\n\rChoose NO to simply view replacement code on\n\rthe "
    "screen.\n\r\n\r\n\r    Do you wish to create these new files?";

struct RecordingWindow : NoMainWindow {
  std::vector<std::string> calls;
  bool ShowCodeView(std::string&) override {
    calls.push_back("code view");
    return true;
  }
  void ShowFirstCodePage() override { calls.push_back("first page"); }
  void EnableCodeCommands() override { calls.push_back("code commands"); }
  void DisableStepCommands() override { calls.push_back("steps disabled"); }
  void ShowExitReminder() override { calls.push_back("exit reminder"); }
  void StatusChanged() override { calls.push_back("status"); }
};

TEST(ExecuteConversion, EmptySelectionGivesTheBareRoutineAndEndsTheSteps) {
  ConversionFixture f;
  RecordingWindow window;
  Application app(f.t.platform, window);
  app.project = f.app.project;
  f.dir.Write("FORM1.FRM", FormWith({}, {"End"}));
  app.project.formFile = "FORM1.FRM";
  app.conversion.formPrefix = "Form1.";
  app.conversion.workFormFile = app.project.projectDir + "FORM1.FRM";
  f.t.dialogs.QueueAnswer(Answer::No);
  f.t.dialogs.SetBusyPointer(false);
  ExecuteConversion(app);
  EXPECT_EQ(app.conversion.generatedCode, PaintRoutine("Form1", ""));
  ASSERT_EQ(f.t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(f.t.dialogs.Messages()[0].text, kNewProjectQuestion);
  EXPECT_EQ(f.t.dialogs.Messages()[0].icon, Icon::Question);
  EXPECT_EQ(f.t.dialogs.Messages()[0].buttons, Buttons::YesNo);
  EXPECT_EQ(window.calls, (std::vector<std::string>{"code view", "first page", "code commands",
                                                    "exit reminder", "steps disabled", "status"}));
  EXPECT_EQ(app.statusLines[5], "To convert more controls, exit and open Quorva again");
  EXPECT_FALSE(f.t.dialogs.BusyPointer());
  EXPECT_TRUE(f.t.dialogs.MainWindowEnabled());
}

TEST(ExecuteConversion, NumbersThePaintRoutineWhenTheNameIsTaken) {
  struct Case {
    std::vector<std::string> code;
    std::string routine;
  };
  const std::vector<Case> cases = {
      {{"Sub QUORVA_PAINT ()", "End Sub"}, "QUORVA_PAINT1"},
      {{"Sub QUORVA_PAINT ()", "End Sub", "  sub quorva_paint1 ()", "End Sub"}, "QUORVA_PAINT2"},
      {{"Sub Form_Paint ()", "End Sub"}, "QUORVA_PAINT"},
  };
  for (const Case& c : cases) {
    ConversionFixture f;
    std::string form = FormWith({}, {"End"});
    for (const std::string& line : c.code)
      form += line + "\r\n";
    f.PickForm(form);
    f.Convert({});
    EXPECT_EQ(f.app.conversion.paintRoutineName, c.routine);
    EXPECT_EQ(f.app.conversion.generatedCode, PaintRoutine("Form1", "", c.routine));
  }
}

TEST(ExecuteConversion, StopsAtTheStringSpaceLimitWhenControlsRemain) {
  const std::string longCaption = "\"" + std::string(56000, 'x') + "\"";
  ConversionFixture f;
  f.PickForm(FormWith({}, {PrintLabel("LabelA", longCaption), PrintLabel("LabelB", "\"B\""),
                           PrintLabel("LabelC", "\"C\""), "End"}));
  f.app.conversion.selectedControls = {"Label LabelA", "Label LabelB", "Label LabelC"};
  f.t.dialogs.QueueAnswer(Answer::Yes);  // convert the rest now
  f.t.dialogs.QueueAnswer(Answer::No);   // no new project
  ExecuteConversion(f.app);
  EXPECT_EQ(f.app.conversion.selectedControls, std::vector<std::string>{"Label LabelA"});
  EXPECT_EQ(f.app.conversion.leftOverControls,
            (std::vector<std::string>{"Label LabelB", "Label LabelC"}));
  EXPECT_TRUE(f.app.conversion.convertRemaining);
  EXPECT_EQ(f.app.conversion.convertedLabelNames, "LabelA,");
  const auto& messages = f.t.dialogs.Messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[1].text, "Convert the remaining controls now");
  EXPECT_EQ(messages[1].buttons, Buttons::YesNo);
  EXPECT_EQ(messages[1].icon, Icon::Question);
  EXPECT_EQ(
      messages[0].text,
      "Due to a lack of string space, some of the\n\rcontrols you selected are not going to "
      "be\n\rconverted.\n\r\n\rIn order to convert the remaining controls,\n\rjust use Quorva "
      "again and select the\n\rNEW project and the NEW form that are being\n\rcreated "
      "now.\n\r\n\rControls which haven't been converted this\n\rtime will still be "
      "selectable next time.");
  EXPECT_EQ(f.Captions().find("qVLabelB"), std::string::npos);
}

TEST(ExecuteConversion, ConvertsALastControlPastTheLimitCompletely) {
  const std::string longCaption = "\"" + std::string(56000, 'x') + "\"";
  ConversionFixture f;
  f.PickForm(
      FormWith({}, {PrintLabel("LabelA", "\"A\""), PrintLabel("LabelB", longCaption), "End"}));
  f.Convert({"Label LabelA", "Label LabelB"});
  EXPECT_EQ(f.app.conversion.selectedControls.size(), 2u);
  EXPECT_EQ(f.app.conversion.convertedLabelNames, "LabelA,LabelB,");
  EXPECT_EQ(f.t.dialogs.Messages().size(), 1u);  // the new-project question only
}

TEST(ExecuteConversion, WarnsWhenTheFormRedrawsItself) {
  ConversionFixture f;
  f.PickForm(FormWith({"   AutoRedraw      =   -1  'True"}, {"End"}));
  f.Convert({});
  const auto& messages = f.t.dialogs.Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text,
            "                     IMPORTANT!\n\r\n\r    Form1.AutoRedraw is currently set to "
            "TRUE.\n\r\n\r\n\rQuorva will not reset this to FALSE because you may need it to be "
            "TRUE for some reason. However, the Form_Paint event will not fire when AutoRedraw is "
            "TRUE.\n\r\n\rIf you can, set Form1.AutoRedraw to FALSE, otherwise, you'll need to "
            "call QUORVA_PAINT from the Form_Activate event instead of the Form_Paint event.\n\r");
  EXPECT_EQ(messages[1].text, kNewProjectQuestion);
}

TEST(ExecuteConversion, PutsThePictureBoxAutoRedrawBlockFirst) {
  ConversionFixture f;
  f.PickForm(FormWith({}, {"End"}));
  f.app.conversion.pictureAutoRedrawLines = "\tPicture1.AutoRedraw = True" + std::string(LB);
  f.Convert({});
  EXPECT_EQ(
      f.app.conversion.generatedCode,
      PaintRoutine("Form1", CodeText({"",
                                      "'***** THIS SETS ALL REFERENCED PICTUREBOX AUTOREDRAW "
                                      "PROPERTIES TO TRUE. *****",
                                      "\tPicture1.AutoRedraw = True",
                                      "'***** PICTUREBOX.AUTOREDRAW NOT RESET LATER. SHOULD REMAIN "
                                      "TRUE. *****",
                                      ""})));
}

TEST(ExecuteConversion, YesRunsTheNewProjectAndEndsWhenItCompletes) {
  ConversionFixture f;
  f.PickForm(FormWith({}, {"End"}));
  int runs = 0;
  f.app.createNewFormAndProject = [&](Application&) {
    ++runs;
    return true;
  };
  f.t.dialogs.QueueAnswer(Answer::Yes);
  EXPECT_THROW(ExecuteConversion(f.app), ProgramEnd);
  EXPECT_EQ(runs, 1);
  // The temporary files are gone with the orderly end.
  EXPECT_FALSE(f.app.platform.files.FileExists(f.app.conversion.threeDFile));
  EXPECT_FALSE(f.app.platform.files.FileExists(f.app.conversion.workFormFile));
}

TEST(ExecuteConversion, AnUnopenableFormEndsTheProgram) {
  ConversionFixture f;
  f.PickForm(FormWith({}, {PrintLabel("Label1", "\"A\""), "End"}));
  f.app.project.formFile = "GONE.FRM";
  const std::string path = f.dir.Path() + "GONE.FRM";
  EXPECT_THROW(f.Convert({"Label Label1"}), ProgramEnd);
  ASSERT_FALSE(f.t.dialogs.Messages().empty());
  EXPECT_EQ(
      f.t.dialogs.Messages().back().text,
      "File not found\n\r\n\rNot able to open a file to get good procedure name.\n\r\n\r" + path);
}

TEST(ExecuteConversion, AnUnopenableArrayedControlsFileEndsTheProgram) {
  ConversionFixture f;
  f.PickForm(FormWith({}, {"End"}));
  f.app.conversion.arrayedControlsFile = f.dir.Path() + "NONE.TMP";
  EXPECT_THROW(f.Convert({"Label Label1(2)"}), ProgramEnd);
  EXPECT_EQ(f.t.dialogs.Messages().back().text,
            "File not found\n\r\n\rNot able to open the arrayed controls file.\n\r\n\r" +
                f.app.conversion.arrayedControlsFile);
}

TEST(ExecuteConversion, ReportsA3DFileThatCannotBeStartedAndGoesOn) {
  ConversionFixture f;
  f.PickForm(FormWith({}, {"End"}));
  // A directory takes the 3D file's name, so the file cannot be created.
  f.dir.Write("qv3d0.TMP/keep", "");
  f.Convert({});
  const auto& messages = f.t.dialogs.Messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].text,
            "Path/File access error\n\r\n\rCannot create output file for 3D code\n\r\n\r" +
                f.dir.Path() + "qv3d0.TMP");
  EXPECT_EQ(messages[1].text, "Code for 3D effects will not be created.");
  // No routine was started, so none is finished, and no second failure is told.
  EXPECT_EQ(messages[2].text, kNewProjectQuestion);
}

}  // namespace
}  // namespace quorva
