#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "basic/text.h"
#include "host/find_file_in_tree.h"
#include "host/locate_visual_basic.h"
#include "host/send_keys.h"
#include "host/visual_basic_control.h"
#include "host/visual_basic_startup.h"
#include "support/scripted_short_names.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

std::string Lb() {
  return std::string(LB);
}

// The choose-copy dialog, answering from a queue and keeping the entries it was shown.
class ScriptedChoice : public CopyChoiceDialog {
 public:
  std::string ChooseCopy(const std::vector<std::string>& entries) override {
    shown.push_back(entries);
    if (answers.empty())
      throw UnexpectedDialog("unexpected choose-copy dialog");
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<std::string> answers;
  std::vector<std::vector<std::string>> shown;
};

// A Wine prefix in a temporary directory: drive C: is its drive_c.
struct LocateFixture {
  TempDir dir;
  testing::TestPlatform t;
  NoMainWindow w;
  Application app{t.platform, w};
  ScriptedChoice choice;

  LocateFixture() {
    fs::create_directories(dir.Path() + "drive_c");
    t.drives.Set('C', dir.Path() + "drive_c");
  }
  void Program(const std::string& relativePath) { dir.Write(relativePath, "MZ"); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const RecordedMessage& message : t.dialogs.Messages())
      texts.push_back(message.text);
    return texts;
  }
};

const std::string kDrivePrompt =
    "Please enter the DRIVE (letter only - eg:  D ) where VB.EXE is located:";

std::string AbortRetryIgnoreText() {
  return "If VB is not installed on this system, use 'IGNORE' to continue without using Visual "
         "Basic (some features will be disabled)." +
         Lb() + Lb() + "Use RETRY to enter the drive letter where Visual Basic is installed." +
         Lb() + Lb() + "Use ABORT to close Quorva.";
}

std::string ConfirmText(const std::string& path) {
  return std::string(15, ' ') + "Please confirm." + Lb() + Lb() +
         "Is this where your working copy of VB.EXE" + Lb() + "is located?" + Lb() + Lb() + path;
}

const std::string kNotLocatedText = "Unable to determine where VB.EXE is located on your system." +
                                    Lb() + Lb() + "Would you like to try again?";

// ---- FindFileInTree ----

TEST(FindFileInTree, ListsDirectHitsFirstThenNestedOnesAndPassesOverDottedNames) {
  LocateFixture f;
  f.Program("drive_c/VB.EXE");           // the root itself is not examined
  f.Program("drive_c/VB/VB.EXE");        // a direct subdirectory
  f.Program("drive_c/APPS/OLD/vb.exe");  // nested, and in lower case
  f.Program("drive_c/B.D/VB.EXE");       // a name with "." is never searched
  f.Program("drive_c/APPS/OLD/VB.EXE.BAK");
  EXPECT_EQ(FindFileInTree(f.t.files, f.t.drives, "C:\\", "VB.EXE"),
            "C:\\VB\\" + Lb() + "," + "C:\\APPS\\OLD\\" + Lb() + "," + Lb() + ",");
  EXPECT_EQ(FindFileInTree(f.t.files, f.t.drives, "C:\\", "NONE.EXE"), "");
  EXPECT_EQ(FindFileInTree(f.t.files, f.t.drives, "Q:\\", "VB.EXE"), "");
}

TEST(FindFileInTree, DoesNotFollowLinksToDirectories) {
  // Drive D: is the whole prefix: its dosdevices hold c: (to drive_c) and z: (to the root).
  LocateFixture f;
  fs::create_directories(f.dir.Path() + "dosdevices");
  fs::create_directory_symlink("../drive_c", f.dir.Path() + "dosdevices/c:");
  fs::create_directory_symlink("/", f.dir.Path() + "dosdevices/z:");
  fs::create_directory_symlink(f.dir.Path(), f.dir.Path() + "drive_c/SELF");
  f.Program("drive_c/X/VB.EXE");
  f.t.drives.Set('D', f.dir.Path());
  EXPECT_EQ(FindFileInTree(f.t.files, f.t.drives, "D:\\", "VB.EXE"),
            "D:\\drive_c\\X\\" + Lb() + "," + Lb() + ",");
}

// Files whose root holds the kernel's directories, recording what the search lists.
class RootFiles : public DiskFiles {
 public:
  FileResult<std::vector<DirectoryEntry>> ListDirectory(const std::string& path) override {
    listed.push_back(path);
    if (path == "/")
      return {{{"dev", true}, {"home", true}, {"proc", true}, {"sys", true}}, FileError::None};
    return {};
  }
  bool FileExists(const std::string&) override { return false; }
  std::vector<std::string> listed;
};

TEST(FindFileInTree, NeverEntersProcSysOrDev) {
  RootFiles files;
  const DriveTable drives;  // Z: is the root
  EXPECT_EQ(FindFileInTree(files, drives, "Z:\\", "VB.EXE"), "");
  EXPECT_EQ(files.listed, (std::vector<std::string>{"/", "/home/"}));
}

// ---- LocateVisualBasic ----

TEST(LocateVisualBasic, AcceptsAnExistingPathAsItIs) {
  LocateFixture f;
  f.Program("drive_c/TOOLS/vb.exe");
  const VisualBasicLocation found = LocateVisualBasic(f.app, f.choice, "  C:\\TOOLS\\VB.EXE ");
  EXPECT_EQ(found.path, "C:\\TOOLS\\VB.EXE");
  EXPECT_FALSE(found.ignored);
  f.Program("drive_c/VB/VB.EXE");
  EXPECT_EQ(LocateVisualBasic(f.app, f.choice, "").path, "C:\\VB\\VB.EXE");
  EXPECT_TRUE(f.t.dialogs.Messages().empty());
  EXPECT_TRUE(f.choice.shown.empty());
}

TEST(LocateVisualBasic, OneCopyOneLevelDownIsTakenWithoutAsking) {
  LocateFixture f;
  f.Program("drive_c/VB3/VB.EXE");
  EXPECT_EQ(LocateVisualBasic(f.app, f.choice, "C:\\VB\\VB.EXE").path, "C:\\VB3\\VB.EXE");
  EXPECT_TRUE(f.choice.shown.empty());
}

TEST(LocateVisualBasic, TwoCopiesLeadToTheChoice) {
  LocateFixture f;
  f.Program("drive_c/VB/VB.EXE.OLD");
  f.Program("drive_c/OLDVB/VB.EXE");
  f.Program("drive_c/WORK/VB.EXE");
  f.choice.answers = {"C:\\WORK\\VB.EXE"};
  EXPECT_EQ(LocateVisualBasic(f.app, f.choice, "C:\\VB\\VB.EXE").path, "C:\\WORK\\VB.EXE");
  ASSERT_EQ(f.choice.shown.size(), 1u);
  EXPECT_EQ(f.choice.shown[0], (std::vector<std::string>{"C:\\OLDVB\\VB.EXE", "C:\\WORK\\VB.EXE"}));
}

TEST(LocateVisualBasic, OneCopyTwoLevelsDownAlsoLeadsToTheChoiceWithOneEntry) {
  LocateFixture f;
  f.Program("drive_c/APPS/VB/VB.EXE");
  f.choice.answers = {"C:\\APPS\\VB\\VB.EXE"};
  EXPECT_EQ(LocateVisualBasic(f.app, f.choice, "").path, "C:\\APPS\\VB\\VB.EXE");
  ASSERT_EQ(f.choice.shown.size(), 1u);
  EXPECT_EQ(f.choice.shown[0], (std::vector<std::string>{"C:\\APPS\\VB\\VB.EXE"}));
}

TEST(LocateVisualBasic, CancellingTheChoiceLocatesNothing) {
  LocateFixture f;
  f.Program("drive_c/A/VB.EXE");
  f.Program("drive_c/B/VB.EXE");
  f.choice.answers = {""};
  const VisualBasicLocation found = LocateVisualBasic(f.app, f.choice, "");
  EXPECT_EQ(found.path, "");
  EXPECT_FALSE(found.ignored);
}

TEST(LocateVisualBasic, DrivePromptReportsUnavailableDrivesThenSearchesTheOneNamed) {
  LocateFixture f;  // nothing on C:
  fs::create_directories(f.dir.Path() + "empty");
  f.t.drives.Set('E', f.dir.Path() + "empty");
  f.Program("d/VB/VB.EXE");
  f.t.drives.Set('D', f.dir.Path() + "d");
  // Q: names nothing, E: holds nothing, "7" is no letter, then d: holds VB.
  f.t.dialogs.QueueInput("q");
  f.t.dialogs.QueueAnswer(Answer::Retry);
  f.t.dialogs.QueueInput("E:");
  f.t.dialogs.QueueAnswer(Answer::Retry);
  f.t.dialogs.QueueInput("7");
  f.t.dialogs.QueueAnswer(Answer::Retry);
  f.t.dialogs.QueueInput("d");
  EXPECT_EQ(LocateVisualBasic(f.app, f.choice, "").path, "D:\\VB\\VB.EXE");
  EXPECT_EQ(f.t.dialogs.Prompts(), std::vector<std::string>(4, kDrivePrompt));
  for (const RecordedInputBox& box : f.t.dialogs.InputBoxes()) {
    EXPECT_EQ(box.title, "VB.EXE not located");
    EXPECT_EQ(box.defaultAnswer, "D");
  }
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{"Q:\\ is not available.", AbortRetryIgnoreText(),
                                                 "E:\\ is not available.", AbortRetryIgnoreText(),
                                                 AbortRetryIgnoreText()}));
  EXPECT_EQ(f.t.dialogs.Messages()[1].buttons, Buttons::AbortRetryIgnore);
  EXPECT_EQ(f.t.dialogs.Messages()[1].icon, Icon::Question);
  EXPECT_EQ(f.t.dialogs.Messages()[0].icon, Icon::Information);
}

TEST(LocateVisualBasic, AReadableDriveWithoutTheFileGoesToTheQuestion) {
  LocateFixture f;
  f.Program("d/TOOLS/OTHER.EXE");
  f.t.drives.Set('D', f.dir.Path() + "d");
  f.t.dialogs.QueueInput("D");
  f.t.dialogs.QueueAnswer(Answer::Ignore);
  const VisualBasicLocation found = LocateVisualBasic(f.app, f.choice, "");
  EXPECT_TRUE(found.ignored);
  EXPECT_EQ(found.path, "");
  EXPECT_EQ(f.Texts(),
            (std::vector<std::string>{AbortRetryIgnoreText(),
                                      "Automatic Project File (.MAK) Creation will be disabled."}));
}

TEST(LocateVisualBasic, AbortEndsTheProgramWithTheLocationCleared) {
  LocateFixture f;
  f.t.dialogs.QueueInput("");
  f.t.dialogs.QueueAnswer(Answer::Abort);
  EXPECT_THROW(LocateVisualBasic(f.app, f.choice, ""), ProgramEnd);
  EXPECT_EQ(f.app.settings.visualBasicPath, "");
  EXPECT_EQ(f.Texts(), std::vector<std::string>{AbortRetryIgnoreText()});
}

// ---- The start-up steps ----

TEST(SettleVisualBasicLocation, AsksNothingWhenVisualBasicIsWhereItWas) {
  LocateFixture f;
  f.Program("drive_c/VB/VB.EXE");
  f.app.settings.visualBasicPath = "c:\\vb\\vb.exe";
  SettleVisualBasicLocation(f.app, f.choice, false);
  EXPECT_EQ(f.app.settings.visualBasicPath, "c:\\vb\\vb.exe");
  EXPECT_TRUE(f.t.dialogs.Messages().empty());
}

TEST(SettleVisualBasicLocation, FirstStartConfirmsTheLocationOnce) {
  LocateFixture f;
  f.Program("drive_c/VB/VB.EXE");
  f.app.settings.visualBasicPath = "";  // read as empty: the default applies
  f.t.dialogs.QueueAnswer(Answer::Yes);
  SettleVisualBasicLocation(f.app, f.choice, true);
  EXPECT_EQ(f.app.settings.visualBasicPath, "C:\\VB\\VB.EXE");
  ASSERT_EQ(f.t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(f.t.dialogs.Messages()[0].text, ConfirmText("C:\\VB\\VB.EXE"));
  EXPECT_EQ(f.t.dialogs.Messages()[0].buttons, Buttons::YesNo);
  EXPECT_EQ(f.t.dialogs.Messages()[0].icon, Icon::Question);
}

TEST(SettleVisualBasicLocation, NoToTheConfirmationSearchesAfresh) {
  LocateFixture f;
  f.Program("drive_c/VB3/VB.EXE");
  f.t.dialogs.QueueAnswer(Answer::No);
  f.t.dialogs.QueueAnswer(Answer::Yes);
  SettleVisualBasicLocation(f.app, f.choice, false);
  EXPECT_EQ(f.app.settings.visualBasicPath, "C:\\VB3\\VB.EXE");
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{ConfirmText("C:\\VB3\\VB.EXE"),
                                                 ConfirmText("C:\\VB3\\VB.EXE")}));
}

TEST(SettleVisualBasicLocation, NotLocatedOffersRetryAndCancelEndsTheProgram) {
  LocateFixture f;
  f.Program("drive_c/A/VB.EXE");
  f.Program("drive_c/B/VB.EXE");
  f.choice.answers = {"", ""};
  f.t.dialogs.QueueAnswer(Answer::Retry);
  f.t.dialogs.QueueAnswer(Answer::Cancel);
  EXPECT_THROW(SettleVisualBasicLocation(f.app, f.choice, false), ProgramEnd);
  EXPECT_EQ(f.choice.shown.size(), 2u);
  EXPECT_EQ(f.Texts(), std::vector<std::string>(2, kNotLocatedText));
  EXPECT_EQ(f.t.dialogs.Messages()[0].buttons, Buttons::RetryCancel);
  EXPECT_EQ(f.t.dialogs.Messages()[0].icon, Icon::Question);
}

TEST(SettleVisualBasicLocation, IgnoreGoesOnWithoutVisualBasic) {
  LocateFixture f;
  f.t.dialogs.QueueInput("");
  f.t.dialogs.QueueAnswer(Answer::Ignore);
  SettleVisualBasicLocation(f.app, f.choice, true);
  EXPECT_EQ(f.app.settings.visualBasicPath, "");
  EXPECT_EQ(f.t.dialogs.Messages().size(), 2u);  // the question and the notice only
  EXPECT_TRUE(f.t.dialogs.AllAnswersUsed());
}

TEST(SettleVisualBasicLocation, AVisualBasic6UserWhoWentOnWithoutVisualBasic3IsNotAskedAgain) {
  LocateFixture f;
  f.app.settings.visualBasicPath = "";  // Ignore, at an earlier start
  f.app.settings.visualBasic6Path = "C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE";
  SettleVisualBasicLocation(f.app, f.choice, false);
  EXPECT_EQ(f.app.settings.visualBasicPath, "");
  EXPECT_TRUE(f.t.dialogs.Messages().empty());
  EXPECT_TRUE(f.choice.shown.empty());
  // The first start asks as always: the user has not yet said to go on without it.
  f.t.dialogs.QueueInput("");
  f.t.dialogs.QueueAnswer(Answer::Ignore);
  SettleVisualBasicLocation(f.app, f.choice, true);
  EXPECT_FALSE(f.t.dialogs.Messages().empty());
}

// ---- Closing and starting Visual Basic ----

// A desktop whose windows the test sets; Visual Basic's windows go away after a number of
// looks at the titles once the close keys were sent. A started Visual Basic comes up active
// (unless it is told otherwise), File, Open Project opens its dialog, and Enter there closes it.
class ScriptedDesktop : public Desktop {
 public:
  std::vector<std::string> WindowTitles() override {
    if (closing && looksUntilClosed-- == 0) {
      std::erase_if(titles, [](const std::string& t) { return t.starts_with("Microsoft"); });
      if (active.starts_with("Microsoft"))
        active = "Quorva";
    }
    ++looks;
    return titles;
  }
  bool ActivateWindow(std::string_view title) override {
    log.push_back("activate " + std::string(title));
    if (!activationWorks)
      return false;
    for (const std::string& t : titles) {
      if (t == title) {
        if (activationMovesFocus)
          active = t;
        return true;
      }
    }
    return title == "Quorva";
  }
  std::optional<std::string> ActiveWindowTitle() override {
    if (!tellsActiveWindow)
      return std::nullopt;
    return active;
  }
  bool SendKeys(std::string_view keys) override {
    log.push_back("keys " + std::string(keys));
    if (keys == "%{ }{Down 4}{Enter}")
      closing = true;
    else if (keys == "%(FO)" && openDialogComes)
      active = "Open Project";
    else if (keys.ends_with("~") && active == "Open Project")
      active = started;
    return true;
  }
  bool StartProgram(const std::string& nativePath, const std::vector<std::string>&) override {
    log.push_back("start " + nativePath);
    if (startWorks && windowComes) {
      titles.push_back(started);
      if (startedActive)
        active = started;
    }
    return startWorks;
  }
  void MoveMousePointer(int, int) override {}
  ScreenSize Screen() override { return {1024, 768}; }
  bool PreviousInstanceRunning() override { return false; }

  std::vector<std::string> titles{"Quorva", "Program Manager"};
  std::string active = "Quorva";
  std::string started = "Microsoft Visual Basic [design]";
  int looksUntilClosed = 0;
  bool activationWorks = true;
  bool activationMovesFocus = true;
  bool startWorks = true;
  bool windowComes = true;    // a started Visual Basic shows its window
  bool startedActive = true;  // and it becomes the active one
  bool openDialogComes = true;
  bool tellsActiveWindow = true;
  bool closing = false;
  int looks = 0;
  std::vector<std::string> log;
};

class ScriptedClock : public Clock {
 public:
  void Sleep(int milliseconds) override { slept += milliseconds; }
  long slept = 0;
};

class ScriptedWindow : public HostWindow {
 public:
  ScreenPlacement Placement() override { return placement; }
  void SetPlacement(const ScreenPlacement& p) override {
    placement = p;
    history.push_back(p);
  }
  ScreenSize CompactSize() override { return {300, 200}; }
  ScreenSize FrameAllowance() override { return {8, 30}; }  // borders, title bar
  ScreenPlacement placement{100, 50, 500, 250};
  std::vector<ScreenPlacement> history;
};

// Records whether the main window was disabled when a message was shown.
class RecordingDialogs : public ScriptedDialogs {
 public:
  Answer ShowMessage(std::string_view text, Icon icon, Buttons buttons, int defaultButton,
                     std::string_view title) override {
    enabledAtMessage.push_back(MainWindowEnabled());
    return ScriptedDialogs::ShowMessage(text, icon, buttons, defaultButton, title);
  }
  std::vector<bool> enabledAtMessage;
};

struct HostFixture {
  TempDir dir;
  RecordingDialogs dialogs;
  DiskFiles files;
  DriveTable drives;
  PlainProgramExit programExit;
  Platform platform{dialogs, files, drives, programExit};
  NoMainWindow w;
  Application app{platform, w};
  ScriptedDesktop desktop;
  ScriptedClock clock;
  ScriptedWindow window;
  VisualBasicHost host{desktop, clock, window};

  HostFixture() {
    fs::create_directories(dir.Path() + "drive_c");
    drives.Set('C', dir.Path() + "drive_c");
    app.settings.visualBasicPath = "C:\\VB\\VB.EXE";
  }
  void RunVisualBasic(const std::string& title, int looksUntilClosed) {
    desktop.titles.insert(desktop.titles.begin() + 1, title);
    desktop.looksUntilClosed = looksUntilClosed;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const RecordedMessage& message : dialogs.Messages())
      texts.push_back(message.text);
    return texts;
  }
};

const std::string kCloseNow = "Close VB now, so Quorva can finish." + Lb() + Lb() +
                              "(You may be asked to save your work)" + Lb() + Lb();

TEST(CloseRunningVisualBasic, NothingToDoWithoutVisualBasic) {
  HostFixture f;
  f.desktop.titles.push_back("Microsoft Visual Basi");  // too short to be Visual Basic's
  f.desktop.titles.push_back("Notes - Microsoft Visual Basic [design]");
  EXPECT_TRUE(CloseRunningVisualBasic(f.app, f.host));
  EXPECT_TRUE(f.dialogs.Messages().empty());
  EXPECT_TRUE(f.desktop.log.empty());
}

TEST(CloseRunningVisualBasic, RunModeIsLeftAloneAndEndsTheProgram) {
  HostFixture f;
  f.RunVisualBasic("Microsoft Visual Basic [run]", 0);
  EXPECT_FALSE(CloseRunningVisualBasic(f.app, f.host));
  EXPECT_EQ(
      f.Texts(),
      std::vector<std::string>{
          "Visual Basic is running in [run] mode." + Lb() + Lb() +
          "Quorva requires VB be shut down so there won't be any file conflicts." + Lb() + Lb() +
          "Because VB is in [run] mode, (as opposed to [design] mode) Quorva will not shut "
          "it down. You must exit Quorva and shut VB down before proceeding"});
  EXPECT_TRUE(f.desktop.log.empty());
}

const std::string kCloseDesignQuestion =
    "VB is currently running in design mode. In order not to risk file conflicts, you'll have "
    "to close VB first." +
    Lb() + Lb() + "Quorva will restart VB after execution and load the new project." + Lb() + Lb() +
    Lb() + "    Do you want to close VB now?  (NO to exit Quorva)";

TEST(CloseRunningVisualBasic, DesignModeWithoutConsentEndsTheProgram) {
  HostFixture f;
  f.RunVisualBasic("Microsoft Visual Basic [design]", 0);
  f.dialogs.QueueAnswer(Answer::No);
  EXPECT_FALSE(CloseRunningVisualBasic(f.app, f.host));
  EXPECT_EQ(f.Texts(), std::vector<std::string>{kCloseDesignQuestion});
  EXPECT_EQ(f.dialogs.Messages()[0].buttons, Buttons::YesNo);
  EXPECT_TRUE(f.desktop.log.empty());
}

TEST(CloseRunningVisualBasic, DesignModeWaitsForTheUserWithTheWindowTuckedAway) {
  HostFixture f;
  f.RunVisualBasic("Microsoft Visual Basic [design]", 31);  // gone at the 32nd look
  f.dialogs.QueueAnswer(Answer::Yes);
  EXPECT_TRUE(CloseRunningVisualBasic(f.app, f.host));
  EXPECT_EQ(f.Texts(),
            (std::vector<std::string>{
                kCloseDesignQuestion, "VB will become the topmost window so you can close it.",
                kCloseNow, "Close VB now, so Quorva can continue." + Lb() + Lb()}));
  EXPECT_EQ(f.dialogs.enabledAtMessage, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(f.desktop.log,
            (std::vector<std::string>{"activate Microsoft Visual Basic [design]",
                                      "keys %{ }{Down 4}{Enter}", "activate Quorva"}));
  // Bottom right while waiting, then back where it was.
  EXPECT_EQ(f.window.history,
            (std::vector<ScreenPlacement>{{716, 538, 300, 200}, {100, 50, 500, 250}}));
  EXPECT_TRUE(f.dialogs.MainWindowEnabled());
  EXPECT_EQ(f.clock.slept, 2950 + 31 * 10);
}

TEST(CloseRunningVisualBasic, AWindowThatCannotBeActivatedIsReported) {
  HostFixture f;
  f.RunVisualBasic("Microsoft Visual Basic [break]", 0);
  f.desktop.activationWorks = false;
  f.dialogs.QueueAnswer(Answer::Yes);
  EXPECT_FALSE(CloseRunningVisualBasic(f.app, f.host));
  EXPECT_EQ(f.Texts().back(), "Illegal function call" + Lb() + Lb() + "Unable to close VB");
  EXPECT_EQ(f.window.placement, (ScreenPlacement{100, 50, 500, 250}));
  EXPECT_TRUE(f.dialogs.MainWindowEnabled());
  EXPECT_EQ(f.desktop.log.front(), "activate Microsoft Visual Basic");
}

TEST(StartVisualBasic, StartsVisualBasicAndTypesTheProjectLiterally) {
  HostFixture f;
  ConnectVisualBasicHost(f.app, f.host);
  const std::string project = f.dir.Path() + "drive_c/PROJ (1)/NEW~1.MAK";
  ASSERT_TRUE(f.app.startVisualBasic(f.app, project));
  EXPECT_EQ(f.desktop.log,
            (std::vector<std::string>{"start " + f.dir.Path() + "drive_c/VB/VB.EXE", "keys %(FO)",
                                      "keys C:\\PROJ {(}1{)}\\NEW{~}1.MAK~", "activate Quorva"}));
  EXPECT_EQ(f.window.history, (std::vector<ScreenPlacement>{{100, 50, 300, 200}}));
  EXPECT_EQ(f.clock.slept, 2 * 963);
  EXPECT_TRUE(f.dialogs.Messages().empty());
}

// The remembered C:\VB\VB.EXE names the file whatever the letter case of its name on disk.
TEST(StartVisualBasic, StartsTheProgramFileAsItIsNamedOnDisk) {
  HostFixture f;
  const std::string program = f.dir.Write("drive_c/vb/Vb.exe", "MZ");
  ASSERT_TRUE(StartVisualBasic(f.app, f.host, f.dir.Path() + "drive_c/P.MAK"));
  EXPECT_EQ(f.desktop.log.front(), "start " + program);
  EXPECT_EQ(f.app.settings.visualBasicPath, "C:\\VB\\VB.EXE");
}

TEST(StartVisualBasic, TypesTheShortPathOfAProjectOpenedThroughADrivesLink) {
  HostFixture f;
  ConnectVisualBasicHost(f.app, f.host);
  fs::create_directories(f.dir.Path() + "drive_c/Long Projects");
  fs::create_directories(f.dir.Path() + "dosdevices");
  fs::create_directory_symlink("../drive_c", f.dir.Path() + "dosdevices/c:");
  testing::ScriptedShortNames shortNames(
      std::map<std::string, std::string>{{"C:\\Long Projects\\NEW.MAK", "C:\\LONGPR~1\\NEW.MAK"}});
  f.platform.shortNames = &shortNames;
  ASSERT_TRUE(f.app.startVisualBasic(f.app, f.dir.Path() + "dosdevices/c:/Long Projects/NEW.MAK"));
  EXPECT_EQ(f.desktop.log,
            (std::vector<std::string>{"start " + f.dir.Path() + "drive_c/VB/VB.EXE", "keys %(FO)",
                                      "keys C:\\LONGPR{~}1\\NEW.MAK~", "activate Quorva"}));
}

TEST(StartVisualBasic, NeedsAVisualBasicPath) {
  HostFixture f;
  f.app.settings.visualBasicPath.clear();
  EXPECT_FALSE(StartVisualBasic(f.app, f.host, f.dir.Path() + "P.MAK"));
  EXPECT_TRUE(f.desktop.log.empty());
  EXPECT_FALSE(f.app.startVisualBasic);  // unset until a host is connected
}

TEST(StartVisualBasic, RunModeStopsIt) {
  HostFixture f;
  f.RunVisualBasic("Microsoft Visual Basic [run]", 0);
  EXPECT_FALSE(StartVisualBasic(f.app, f.host, f.dir.Path() + "P.MAK"));
  EXPECT_EQ(f.Texts(), std::vector<std::string>{
                           "Quorva is unable to start Visual Basic because VB is already in "
                           "[run] mode."});
  EXPECT_TRUE(f.desktop.log.empty());
}

const std::string kStartDesignQuestion =
    "VB is currently running in design mode. If you want Quorva to load the new project, "
    "you'll have to close VB first. Then Quorva will restart it and load the new project." +
    Lb() + Lb() + Lb() + "          Do you want to close VB now?";

TEST(StartVisualBasic, DesignModeWithConsentWaitsForTheUserThenStarts) {
  HostFixture f;
  f.RunVisualBasic("Microsoft Visual Basic [design]", 30);
  f.dialogs.QueueAnswer(Answer::Yes);
  EXPECT_TRUE(StartVisualBasic(f.app, f.host, f.dir.Path() + "drive_c/P.MAK"));
  EXPECT_EQ(f.Texts(),
            (std::vector<std::string>{kStartDesignQuestion,
                                      "VB will be made the topmost window so you can close it.",
                                      kCloseNow, "Close VB now, so Quorva can finish."}));
  EXPECT_EQ(f.dialogs.Messages()[0].icon, Icon::Question);
  EXPECT_EQ(f.desktop.log,
            (std::vector<std::string>{"activate Microsoft Visual Basic [design]",
                                      "keys %{ }{Down 4}{Enter}",
                                      "start " + f.dir.Path() + "drive_c/VB/VB.EXE", "keys %(FO)",
                                      "keys C:\\P.MAK~", "activate Quorva"}));
  EXPECT_EQ(f.clock.slept, 2950 + 30 * 10 + 2 * 963);
}

TEST(StartVisualBasic, DesignModeWithoutConsentDoesNotStart) {
  HostFixture f;
  f.RunVisualBasic("Microsoft Visual Basic [design]", 0);
  f.dialogs.QueueAnswer(Answer::No);
  EXPECT_FALSE(StartVisualBasic(f.app, f.host, f.dir.Path() + "P.MAK"));
  EXPECT_EQ(f.Texts(), std::vector<std::string>{kStartDesignQuestion});
  EXPECT_TRUE(f.desktop.log.empty());
}

TEST(StartVisualBasic, AProgramThatCannotBeStartedIsReportedWithTheStopIcon) {
  HostFixture f;
  f.desktop.startWorks = false;
  EXPECT_FALSE(StartVisualBasic(f.app, f.host, f.dir.Path() + "P.MAK"));
  ASSERT_EQ(f.dialogs.Messages().size(), 1u);
  EXPECT_EQ(
      f.dialogs.Messages()[0].text,
      "File not found" + Lb() + Lb() + "Error trying to start VB in order to load new project");
  EXPECT_EQ(f.dialogs.Messages()[0].icon, Icon::Stop);
  EXPECT_EQ(f.desktop.log.size(), 1u);  // no keys after a failed start
}

// Keys go to Visual Basic's own windows only. When its window (or its Open Project dialog)
// does not come, nothing more is typed, nothing is said (the caller tells where the new
// project is) and the start is no success.
TEST(StartVisualBasic, KeysGoOnlyToVisualBasicsOwnWindows) {
  const std::string program = "start ";
  const struct {
    const char* what;
    std::function<void(ScriptedDesktop&)> arrange;
    bool started;
    std::vector<std::string> keys;  // the log after the start, without it
    long slept;
  } cases[] = {
      {"its window comes active",
       [](ScriptedDesktop&) {},
       true,
       {"keys %(FO)", "keys C:\\P.MAK~", "activate Quorva"},
       2 * 963},
      {"its window comes behind another one, which it is brought before",
       [](ScriptedDesktop& d) { d.startedActive = false; },
       true,
       {"activate Microsoft Visual Basic [design]", "keys %(FO)", "keys C:\\P.MAK~",
        "activate Quorva"},
       2 * 963 + 100},
      {"no window comes (not a program, no 32-bit Wine)",
       [](ScriptedDesktop& d) { d.windowComes = false; },
       false,
       {},
       963 + 30000},
      {"the Open Project dialog does not come",
       [](ScriptedDesktop& d) { d.openDialogComes = false; },
       false,
       {"keys %(FO)"},
       963 + 30000},
      {"the desktop cannot tell the active window",
       [](ScriptedDesktop& d) { d.tellsActiveWindow = false; },
       false,
       {},
       963},
  };
  for (const auto& c : cases) {
    HostFixture f;
    c.arrange(f.desktop);
    EXPECT_EQ(StartVisualBasic(f.app, f.host, f.dir.Path() + "drive_c/P.MAK"), c.started) << c.what;
    ASSERT_FALSE(f.desktop.log.empty()) << c.what;
    EXPECT_EQ(f.desktop.log.front(), program + f.dir.Path() + "drive_c/VB/VB.EXE") << c.what;
    EXPECT_EQ(std::vector<std::string>(f.desktop.log.begin() + 1, f.desktop.log.end()), c.keys)
        << c.what;
    EXPECT_TRUE(f.dialogs.Messages().empty()) << c.what;
    EXPECT_EQ(f.clock.slept, c.slept) << c.what;
  }
}

// The close keys go to Visual Basic only: when another window keeps the focus, nothing is sent.
TEST(StartVisualBasic, CloseKeysAreNotSentToAnotherWindow) {
  HostFixture f;
  f.RunVisualBasic("Microsoft Visual Basic [design]", 0);
  f.dialogs.QueueAnswer(Answer::Yes);
  // The window manager says the window was activated, but the focus stays with Quorva.
  f.desktop.activationMovesFocus = false;
  EXPECT_FALSE(StartVisualBasic(f.app, f.host, f.dir.Path() + "P.MAK"));
  EXPECT_EQ(std::count(f.desktop.log.begin(), f.desktop.log.end(), "keys %{ }{Down 4}{Enter}"), 0);
  EXPECT_EQ(f.dialogs.Messages().back().text,
            "Illegal function call" + Lb() + Lb() +
                "Error trying to start VB in order to load new project");
}

// ---- The SendKeys notation ----

KeyStroke Char(char c, unsigned modifiers = 0) {
  return {c, "", modifiers};
}
KeyStroke Named(const char* key, unsigned modifiers = 0) {
  return {0, key, modifiers};
}

struct SendKeysCase {
  std::string_view keys;
  std::vector<KeyStroke> strokes;
};

TEST(TranslateSendKeys, Cases) {
  const KeyStroke down = Named("Down");
  const SendKeysCase cases[] = {
      {"%{ }{Down 4}{Enter}", {Char(' ', Alt), down, down, down, down, Named("Return")}},
      {"%(FO)", {Char('F', Alt), Char('O', Alt)}},
      {"{~}", {Char('~')}},
      {"{+}{^}{%}{(}{)}{{}{}}{[}{]}",
       {Char('+'), Char('^'), Char('%'), Char('('), Char(')'), Char('{'), Char('}'), Char('['),
        Char(']')}},
      {"+a^b%c", {Char('a', Shift), Char('b', Control), Char('c', Alt)}},
      {"^+{F4}x", {Named("F4", Control | Shift), Char('x')}},
      {"C:\\P\\A.MAK~",
       {Char('C'), Char(':'), Char('\\'), Char('P'), Char('\\'), Char('A'), Char('.'), Char('M'),
        Char('A'), Char('K'), Named("Return")}},
      {"%~", {Named("Return", Alt)}},
      {"{x 3}{tab}{pgdn}{bs}",
       {Char('x'), Char('x'), Char('x'), Named("Tab"), Named("Page_Down"), Named("BackSpace")}},
      {"+(a{b 2})c", {Char('a', Shift), Char('b', Shift), Char('b', Shift), Char('c')}},
      {"[x]", {Char('['), Char('x'), Char(']')}},
      {"{Down 0}", {}},
      {"", {}},
  };
  for (const SendKeysCase& c : cases) {
    const std::optional<std::vector<KeyStroke>> strokes = TranslateSendKeys(c.keys);
    ASSERT_TRUE(strokes.has_value()) << c.keys;
    EXPECT_EQ(*strokes, c.strokes) << c.keys;
  }
}

TEST(TranslateSendKeys, MalformedTextsTranslateToNothing) {
  for (const std::string_view keys :
       {"{", "{Down", "{}", "{Bogus}", "{F17}", "{Down -1}", "%", "a+", "(ab", "ab)", "}", "+(a"}) {
    EXPECT_FALSE(TranslateSendKeys(keys).has_value()) << keys;
  }
}

TEST(TranslateSendKeys, RefusesTextsBeyondItsBounds) {
  EXPECT_FALSE(TranslateSendKeys("{x 971127274}").has_value());
  EXPECT_FALSE(TranslateSendKeys("{x 50000}{y 50001}").has_value());
  EXPECT_EQ(TranslateSendKeys("{x 50000}{y 50000}").value_or(std::vector<KeyStroke>()).size(),
            100000u);
  const std::string deep = std::string(65, '(') + "a" + std::string(65, ')');
  EXPECT_FALSE(TranslateSendKeys(deep).has_value());
  const std::string nested = std::string(64, '(') + "a" + std::string(64, ')');
  EXPECT_EQ(TranslateSendKeys(nested), std::vector<KeyStroke>{Char('a')});
  EXPECT_FALSE(TranslateSendKeys(std::string(65536, '(')).has_value());
}

TEST(EscapeSendKeys, EveryCharacterOfTheTextIsTypedAsItIs) {
  const std::string text = "C:\\A~B+C^D%E(F)G{H}I[J].MAK x";
  EXPECT_EQ(EscapeSendKeys(text), "C:\\A{~}B{+}C{^}D{%}E{(}F{)}G{{}H{}}I{[}J{]}.MAK x");
  std::vector<KeyStroke> expected;
  for (const char c : text)
    expected.push_back(Char(c));
  expected.push_back(Named("Return"));
  EXPECT_EQ(TranslateSendKeys(EscapeSendKeys(text) + "~"), expected);
}

}  // namespace
}  // namespace quorva
