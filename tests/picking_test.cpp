// The three picking steps: what each does to the state, the status lines, the messages and
// the order in which the step commands are enabled.
#include <gtest/gtest.h>

#include <filesystem>

#include "basic/text.h"
#include "conversion/picking.h"
#include "support/conversion_fixture.h"

namespace quorva {
namespace {

using testing::ConversionFixture;
using testing::FormText;

// The window as the steps see it: which commands are enabled, where the pointer went.
struct StepWindow : NoMainWindow {
  std::map<Command, bool> enabled;
  std::vector<Command> pointedAt;
  int backupQuestions = 0;
  bool panelShown = false;
  void SetCommandEnabled(Command command, bool on) override { enabled[command] = on; }
  void PointMouseAt(Command command) override { pointedAt.push_back(command); }
  void ShowBackupQuestion() override {
    ++backupQuestions;
    panelShown = true;
  }
  void HideBackupQuestion() override { panelShown = false; }
};

// The dialogs answered as a test says.
struct ScriptedPicking : PickingDialogs {
  std::optional<ChosenProject> project;
  std::string form;
  std::vector<std::string> controls;
  std::optional<ChosenProject> ChooseProject() override { return project; }
  std::string ChooseForm(const std::vector<std::string>&) override { return form; }
  void ChooseControls(SelectionLists& lists) override {
    for (const std::string& entry : controls) {
      const auto found = std::find(lists.available.begin(), lists.available.end(), entry);
      lists.availableCurrent = static_cast<std::size_t>(found - lists.available.begin());
      AddToSelection(dialogs, lists);
    }
    AcceptSelection(*app, lists);
  }
  Application* app = nullptr;
  ScriptedDialogs dialogs;
};

const std::string kForm = FormText({
    "VERSION 2.00",
    "Begin Form frmMain ",
    "   AutoRedraw      =   -1  'True",
    "   Caption         =   \"Main\"",
    "   Begin Label Label1 ",
    "      Caption         =   \"One\"",
    "   End",
    "   Begin Line Line1 ",
    "      X1              =   0",
    "      Y2              =   0",
    "   End",
    "End",
});

struct Steps {
  Steps() {
    f.dir.Write("PROJ.MAK", "MAIN.FRM\r\n  other.frm  \r\nMODULE.BAS\r\n");
    f.dir.Write("MAIN.FRM", kForm);
    picking.project = ChosenProject{f.dir.Path() + "PROJ.MAK", "PROJ.MAK"};
    picking.app = &app;
  }
  ConversionFixture f;
  StepWindow window;
  Application app{f.t.platform, window};
  ScriptedPicking picking;
  SelectionLists lists;
};

TEST(PickProject, ReadsTheFormLinesAndEnablesPickForm) {
  Steps s;
  ASSERT_TRUE(PickProject(s.app, s.picking, s.lists));
  EXPECT_EQ(s.app.conversion.formList, (std::vector<std::string>{"MAIN.FRM", "other.frm"}));
  EXPECT_EQ(s.app.project.projectDir, s.f.dir.Path());
  EXPECT_EQ(s.app.statusLines[0], s.f.dir.Path() + "PROJ.MAK has been selected as the project.");
  EXPECT_EQ(s.app.statusLines[1],
            "You can either select the Form by using the 'Pick Form' button, or...");
  EXPECT_TRUE(s.window.enabled[Command::PickForm]);
  EXPECT_TRUE(s.window.enabled[Command::BackupProjectMenu]);
  EXPECT_TRUE(s.window.enabled[Command::ConvertAllFormsMenu]);
  EXPECT_FALSE(s.window.enabled[Command::PickControls]);
  EXPECT_FALSE(s.window.enabled[Command::Execute]);
  EXPECT_EQ(s.window.backupQuestions, 1);
  EXPECT_EQ(s.window.pointedAt, std::vector<Command>{Command::PickForm});
}

// The advice names the version of a Visual Basic 4 to 6 project where it names the project;
// a Visual Basic 3 project's line is as it always was.
TEST(PickProject, TheAdviceNamesTheVersionOfTheProject) {
  const struct {
    const VisualBasicVersion& version;
    const char* project;
    std::string line;
  } cases[] = {
      {VisualBasic3(), "PROJ.MAK", "PROJ.MAK has been selected as the project."},
      {VisualBasic4(), "Proj.vbp", "Proj.vbp has been selected as the Visual Basic 4 project."},
      {VisualBasic6(), "Proj.vbp", "Proj.vbp has been selected as the Visual Basic 6 project."},
      {VisualBasic6(), "frmMain.frm",
       "frmMain.frm has been selected as the Visual Basic 6 project."},
  };
  for (const auto& c : cases) {
    Steps s;
    s.app.project.projectPath = s.f.dir.Path() + c.project;
    s.app.project.version = &c.version;
    DeclineBackup(s.app);
    EXPECT_EQ(s.app.statusLines[0], s.f.dir.Path() + c.line);
    EXPECT_EQ(s.app.statusLines[1], "You can select the Form by using the 'Pick Form' button.");
  }
}

TEST(PickProject, CancellingDisablesPickFormUntilAProjectIsPicked) {
  Steps s;
  ASSERT_TRUE(PickProject(s.app, s.picking, s.lists));
  ASSERT_TRUE(s.window.panelShown);
  s.picking.project.reset();
  EXPECT_FALSE(PickProject(s.app, s.picking, s.lists));
  EXPECT_FALSE(s.window.enabled[Command::PickForm]);
  EXPECT_FALSE(s.window.enabled[Command::BackupProjectMenu]);
  EXPECT_FALSE(s.window.enabled[Command::ConvertAllFormsMenu]);
  // The panel's Yes backs the project up, as the menu command does: both go.
  EXPECT_FALSE(s.window.panelShown);
}

// A pick that is cancelled or fails leaves only Pick Project: the advice says so (the
// two-line layout of the start), not what the earlier project's steps had chosen.
TEST(PickProject, AFailedPickLeavesTheAdviceOfTheStart) {
  const std::array<std::string, 6> start = {
      "Start by selecting the Project you wish to work on.", "", "", "", "", ""};
  for (const bool cancelled : {true, false}) {
    Steps s;
    ASSERT_TRUE(PickProject(s.app, s.picking, s.lists));
    s.picking.form = "MAIN.FRM";
    ASSERT_TRUE(PickForm(s.app, s.picking, s.lists));
    s.picking.controls = {"Line Line1", "Label Label1"};
    ASSERT_TRUE(PickControls(s.app, s.picking, s.lists));
    if (cancelled) {
      s.picking.project.reset();
    } else {
      s.picking.project = ChosenProject{s.f.dir.Path() + "NONE.MAK", "NONE.MAK"};
    }
    EXPECT_FALSE(PickProject(s.app, s.picking, s.lists));
    EXPECT_EQ(s.app.statusLines, start) << (cancelled ? "cancelled" : "unreadable");
    EXPECT_FALSE(s.window.enabled[Command::Execute]);
    EXPECT_FALSE(s.window.enabled[Command::PickForm]);
  }
}

TEST(MainWindowStates, TheStartEnablesOnlyPickProject) {
  Steps s;
  s.app.statusLines[3] = "left over";
  s.window.panelShown = true;
  EnterStartState(s.app);
  EXPECT_EQ(s.window.enabled, (std::map<Command, bool>{{Command::PickProject, true},
                                                       {Command::PickForm, false},
                                                       {Command::PickControls, false},
                                                       {Command::Execute, false},
                                                       {Command::OpenProjectMenu, true},
                                                       {Command::BackupProjectMenu, false},
                                                       {Command::ConvertAllFormsMenu, false}}));
  EXPECT_FALSE(s.window.panelShown);
  EXPECT_EQ(s.app.statusLines,
            (std::array<std::string, 6>{"Start by selecting the Project you wish to work on.", "",
                                        "", "", "", ""}));
}

TEST(MainWindowStates, DecliningTheBackupHidesThePanelAndPointsAtPickForm) {
  Steps s;
  ASSERT_TRUE(PickProject(s.app, s.picking, s.lists));
  s.app.statusLines[2] = "left over";
  DeclineBackup(s.app);
  EXPECT_FALSE(s.window.panelShown);
  EXPECT_EQ(s.app.statusLines,
            (std::array<std::string, 6>{
                s.f.dir.Path() + "PROJ.MAK has been selected as the project.",
                "You can select the Form by using the 'Pick Form' button.", "", "", "", ""}));
}

TEST(PickForm, ReadsTheFormAndBuildsTheInventory) {
  Steps s;
  ASSERT_TRUE(PickProject(s.app, s.picking, s.lists));
  s.picking.form = "MAIN.FRM";
  ASSERT_TRUE(PickForm(s.app, s.picking, s.lists));
  const ConversionState& state = s.app.conversion;
  EXPECT_EQ(s.app.project.formFile, "MAIN.FRM");
  EXPECT_EQ(state.formPrefix, "frmMain.");
  EXPECT_EQ(state.formAutoRedraw, "-1  'True");
  EXPECT_EQ(state.formSurface.backColor, "&H80000005");  // the defaults are applied
  EXPECT_EQ(state.workFormFile, s.f.dir.Path() + "frmMain0.FRM");
  EXPECT_EQ(testing::TempDir::ReadPath(state.workFormFile), kForm);
  EXPECT_EQ(state.offeredControls, (std::vector<std::string>{"Label Label1", "Line Line1"}));
  EXPECT_EQ(s.lists.available, state.offeredControls);
  EXPECT_EQ(s.app.statusLines[2], "MAIN.FRM is the form you have chosen.");
  EXPECT_EQ(s.app.statusLines[3],
            "Use 'Pick Controls' button to select controls to convert to code.");
  EXPECT_TRUE(s.window.enabled[Command::PickControls]);
  EXPECT_FALSE(s.window.enabled[Command::Execute]);
  EXPECT_EQ(s.window.pointedAt.back(), Command::PickControls);
  EXPECT_FALSE(s.f.t.dialogs.BusyPointer());
  EXPECT_TRUE(s.f.t.dialogs.MainWindowEnabled());
}

TEST(PickForm, AMissingFormIsReportedAndTheStepEnds) {
  Steps s;
  ASSERT_TRUE(PickProject(s.app, s.picking, s.lists));
  s.picking.form = "other.frm";
  EXPECT_FALSE(PickForm(s.app, s.picking, s.lists));
  ASSERT_EQ(s.f.t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(s.f.t.dialogs.Messages()[0].text,
            "Can't find other.frm in " + s.f.dir.Path() +
                ".\n\r\n\rMake sure the form exists in this directory,\n\rthen try again.");
  EXPECT_FALSE(s.window.enabled[Command::PickControls]);
  EXPECT_EQ(s.window.pointedAt.back(), Command::PickForm);
  EXPECT_EQ(s.app.statusLines[1], "You can select the Form by using the 'Pick Form' button.");
  EXPECT_EQ(s.app.statusLines[2], "");
  EXPECT_FALSE(s.f.t.dialogs.BusyPointer());
}

// A form saved in the binary format, picked after a form that could be used: the message, and
// the step ends as early ends do, with Pick Controls disabled again.
TEST(PickForm, AFormNotSavedAsTextEndsTheStepEarly) {
  Steps s;
  s.f.dir.Write("other.frm", std::string("\xFC\x03\x00\x01binary", 10));
  ASSERT_TRUE(PickProject(s.app, s.picking, s.lists));
  s.picking.form = "MAIN.FRM";
  ASSERT_TRUE(PickForm(s.app, s.picking, s.lists));
  ASSERT_TRUE(s.window.enabled[Command::PickControls]);
  s.picking.form = "other.frm";
  EXPECT_FALSE(PickForm(s.app, s.picking, s.lists));
  ASSERT_EQ(s.f.t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(s.f.t.dialogs.Messages()[0].text,
            "other.frm isn't a valid VB text File.\n\r\n\rMake sure this Form is saved in text "
            "format.\n\r\n\rUse Visual Basic to save this file as text\n\rand try again.");
  EXPECT_EQ(s.app.statusLines,
            (std::array<std::string, 6>{
                s.f.dir.Path() + "PROJ.MAK has been selected as the project.",
                "You can select the Form by using the 'Pick Form' button.", "", "", "", ""}));
  EXPECT_FALSE(s.window.enabled[Command::PickControls]);
  EXPECT_FALSE(s.window.enabled[Command::Execute]);
  EXPECT_EQ(s.window.pointedAt.back(), Command::PickForm);
  EXPECT_FALSE(s.f.t.dialogs.BusyPointer());
  EXPECT_TRUE(s.f.t.dialogs.MainWindowEnabled());
}

// The work copy cannot be made (a directory holds its name): the message names the form, and
// the step ends early with the advice of its lines 1 and 2 and Pick Controls disabled.
TEST(PickForm, AWorkCopyThatCannotBeMadeEndsTheStepEarly) {
  Steps s;
  std::filesystem::create_directory(s.f.dir.Path() + "frmMain0.FRM");
  ASSERT_TRUE(PickProject(s.app, s.picking, s.lists));
  s.picking.form = "MAIN.FRM";
  EXPECT_FALSE(PickForm(s.app, s.picking, s.lists));
  ASSERT_EQ(s.f.t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(s.f.t.dialogs.Messages()[0].text,
            "Path/File access error\n\r\n\rQuorva encountered a problem when attempting to copy "
            "the original form file MAIN.FRM.\n\r\n\rTry again when you're ready.");
  EXPECT_EQ(s.app.statusLines,
            (std::array<std::string, 6>{
                s.f.dir.Path() + "PROJ.MAK has been selected as the project.",
                "You can select the Form by using the 'Pick Form' button.", "", "", "", ""}));
  EXPECT_FALSE(s.window.enabled[Command::PickControls]);
  EXPECT_EQ(s.window.pointedAt.back(), Command::PickForm);
  EXPECT_FALSE(s.f.t.dialogs.BusyPointer());
  EXPECT_TRUE(s.f.t.dialogs.MainWindowEnabled());
}

TEST(PickForm, HidesTheBackupQuestionEvenWhenCancelled) {
  Steps s;
  ASSERT_TRUE(PickProject(s.app, s.picking, s.lists));
  ASSERT_TRUE(s.window.panelShown);
  EXPECT_FALSE(PickForm(s.app, s.picking, s.lists));
  EXPECT_FALSE(s.window.panelShown);
}

TEST(PickForm, CancellingEndsWithoutAMessage) {
  Steps s;
  ASSERT_TRUE(PickProject(s.app, s.picking, s.lists));
  s.picking.form = "";
  EXPECT_FALSE(PickForm(s.app, s.picking, s.lists));
  EXPECT_TRUE(s.f.t.dialogs.Messages().empty());
}

TEST(PickControls, StatusLinesSaySingularOrPlural) {
  struct Case {
    std::vector<std::string> controls;
    std::string line5, line6;
    bool execute;
  };
  const std::vector<Case> cases = {
      {{"Line Line1"},
       "You have chosen  1 control for conversion.",
       "Use 'Execute' button to recreate this control in code.",
       true},
      {{"Line Line1", "Label Label1"},
       "You have chosen  2 controls for conversion.",
       "Use 'Execute' button to recreate these controls in code.",
       true},
      {{}, "", "", false},
  };
  for (const Case& c : cases) {
    Steps s;
    ASSERT_TRUE(PickProject(s.app, s.picking, s.lists));
    s.picking.form = "MAIN.FRM";
    ASSERT_TRUE(PickForm(s.app, s.picking, s.lists));
    s.picking.controls = c.controls;
    EXPECT_EQ(PickControls(s.app, s.picking, s.lists), c.execute);
    EXPECT_EQ(s.app.statusLines[4], c.line5);
    EXPECT_EQ(s.app.statusLines[5], c.line6);
    EXPECT_EQ(s.window.enabled[Command::Execute], c.execute);
    if (c.controls.size() == 2) {
      // The chosen list is kept sorted whatever the order of choosing.
      EXPECT_EQ(s.app.conversion.selectedControls,
                (std::vector<std::string>{"Label Label1", "Line Line1"}));
    }
    // Cancelled afterwards (none chosen), the choice's lines go: the three-line advice.
    s.picking.controls.clear();
    s.lists.chosen.clear();
    EXPECT_FALSE(PickControls(s.app, s.picking, s.lists));
    EXPECT_EQ(s.app.statusLines[4], "");
    EXPECT_EQ(s.app.statusLines[5], "");
    EXPECT_EQ(s.app.statusLines[3],
              "Use 'Pick Controls' button to select controls to convert to code.");
    EXPECT_FALSE(s.window.enabled[Command::Execute]);
  }
}

TEST(PickForm, PickingAnotherFormDisablesExecuteAndDropsTheEarlierWorkCopy) {
  Steps s;
  s.f.dir.Write("other.frm", kForm);
  ASSERT_TRUE(PickProject(s.app, s.picking, s.lists));
  s.picking.form = "MAIN.FRM";
  ASSERT_TRUE(PickForm(s.app, s.picking, s.lists));
  s.picking.controls = {"Line Line1"};
  ASSERT_TRUE(PickControls(s.app, s.picking, s.lists));
  const std::string firstCopy = s.app.conversion.workFormFile;
  s.picking.form = "other.frm";
  ASSERT_TRUE(PickForm(s.app, s.picking, s.lists));
  EXPECT_FALSE(s.window.enabled[Command::Execute]);
  EXPECT_EQ(s.app.conversion.workFormFile, firstCopy);  // the same free name again
  EXPECT_EQ(s.app.project.formFile, "other.frm");
}

}  // namespace
}  // namespace quorva
