// quorva as a user starts and drives it: a private X server, the real program on Qt's xcb
// platform, real key events through libxdo, checked by the window titles and the advice the
// window shows. A second start hands over to the first and ends.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/x11_desktop.h"
#include "settings/settings_file.h"
#include "settingsrecord/settings.h"
#include "support/temp_dir.h"
#include "support/test_display.h"
#include "support/x_screen.h"

// libxdo keeps the keyboard map it reads when it connects.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:XkbGetMap\n";
}

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::FocusedTitle;
using testing::SaveScreen;
using testing::StackingPosition;
using testing::TempDir;
using testing::WaitUntil;

// A user's home for the program: settings that name a VB.EXE on drive C: of a Wine prefix, so
// that the start asks nothing, and a copy of the sample project.
struct Home {
  TempDir dir;
  std::string config = dir.Path() + "config/";
  std::string statusLog = dir.Path() + "status.log";
  std::string project = dir.Path() + "projects/sample/SAMPLE.MAK";

  Home() {
    const std::string prefix = dir.Path() + "wine/";
    dir.Write("wine/drive_c/VB/VB.EXE", "MZ");
    fs::create_directories(prefix + "dosdevices");
    fs::create_directory_symlink(prefix + "drive_c", prefix + "dosdevices/c:");
    Settings settings;
    settings.normalLeft = 1500;
    settings.normalTop = 1500;
    settings.normalWidth = 8730;
    settings.normalHeight = 4020;
    settings.headerFont = settings.codeFont = settings.watermarkFont = "DejaVu Sans";
    settings.printerDescription = "PDF on FILE:";
    dir.Write("config/quorva/" + std::string(kSettingsFileName), FormatSettingsRecord(settings));
    fs::create_directories(dir.Path() + "projects");
    fs::copy(QUORVA_EXAMPLES_SOURCE_DIR "sample", dir.Path() + "projects/sample",
             fs::copy_options::recursive);
    fs::create_directories(dir.Path() + "run");
    chmod((dir.Path() + "run").c_str(), 0700);
  }

  // The environment the program runs in, besides the display.
  std::vector<std::string> Environment() const {
    std::vector<std::string> env = {
        "HOME=" + dir.Path(),
        "XDG_CONFIG_HOME=" + config,
        "XDG_CACHE_HOME=" + dir.Path() + "cache",
        "XDG_RUNTIME_DIR=" + dir.Path() + "run",
        "WINEPREFIX=" + dir.Path() + "wine",
        "QUORVA_STATUS_LOG=" + statusLog,
        "QT_QPA_PLATFORM=xcb",
        "PATH=/usr/bin:/bin",
        // A sanitized build leaves the system libraries' own leaks out.
        "LSAN_OPTIONS=print_suppressions=0:suppressions=" QUORVA_LEAK_SUPPRESSIONS,
    };
    if (const char* display = std::getenv("DISPLAY"))
      env.push_back(std::string("DISPLAY=") + display);
    return env;
  }

  // What the window showed last: "enabled" or "disabled", then the status lines, Tab-separated.
  std::string LastStatus() const {
    std::ifstream log(statusLog);
    std::string line;
    std::string last;
    while (std::getline(log, line))
      last = line;
    return last;
  }
};

pid_t Launch(const Home& home) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<std::string> env = home.Environment();
    std::vector<char*> envp;
    for (std::string& entry : env)
      envp.push_back(entry.data());
    envp.push_back(nullptr);
    char program[] = QUORVA_PROGRAM_PATH;
    char* argv[] = {program, nullptr};
    execve(program, argv, envp.data());
    _exit(127);
  }
  return pid;
}

// The exit status once the process ends within the time, or -1.
int WaitForExit(pid_t pid, std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

int CountTitle(X11Desktop& desktop, const std::string& title) {
  const std::vector<std::string> titles = desktop.WindowTitles();
  return static_cast<int>(std::count(titles.begin(), titles.end(), title));
}

bool HasTitleStartingWith(X11Desktop& desktop, const std::string& start) {
  const std::vector<std::string> titles = desktop.WindowTitles();
  return std::any_of(titles.begin(), titles.end(),
                     [&](const std::string& title) { return title.starts_with(start); });
}

// The processes whose command line holds the argument and whose environment holds the entry:
// the ones a test started, even when they left the test's process tree.
std::vector<pid_t> ProcessesWith(const std::string& argument, const std::string& entry) {
  const auto holds = [](const fs::path& file, const std::string& text) {
    std::ifstream in(file, std::ios::binary);
    std::string item;
    while (std::getline(in, item, '\0'))
      if (item == text)
        return true;
    return false;
  };
  std::vector<pid_t> found;
  std::error_code error;
  for (const fs::directory_entry& process : fs::directory_iterator("/proc", error)) {
    const std::string name = process.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos)
      continue;
    if (holds(process.path() / "cmdline", argument) && holds(process.path() / "environ", entry))
      found.push_back(static_cast<pid_t>(std::stoi(name)));
  }
  return found;
}

// Ends the program when the test ends, should an assertion stop the test before it did, and the
// help viewers it started (those of the home named by homeEntry; none when it is empty).
struct Reaper {
  pid_t pid;
  std::string homeEntry;
  ~Reaper() {
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (!homeEntry.empty()) {
      for (const pid_t viewer : ProcessesWith("--help-page", homeEntry))
        kill(viewer, SIGTERM);
    }
  }
};

// The waits on what the program shows. Each failed wait tells what the test saw: the screen
// (saved as failedScreen), the advice last shown, the focus and the windows.
struct Watch {
  X11Desktop& desktop;
  const Home& home;
  std::string failedScreen = "xvfb-failed";

  bool Report(const std::string& waitedFor) const {
    SaveScreen(failedScreen);
    std::fprintf(stderr,
                 "waited for: %s\nlast advice: %s\nfocus: [%s]\nwindows:", waitedFor.c_str(),
                 home.LastStatus().c_str(), FocusedTitle().c_str());
    for (const std::string& title : desktop.WindowTitles())
      std::fprintf(stderr, " [%s]", title.c_str());
    std::fprintf(stderr, "\n");
    return false;
  }
  // The advice shows the text and the window takes keys again.
  bool Status(const std::string& text) const {
    return WaitUntil([&] {
             const std::string last = home.LastStatus();
             return last.starts_with("enabled\t") && last.find(text) != std::string::npos;
           }) ||
           Report(text);
  }
  bool Shown(const std::string& title) const {
    return WaitUntil([&] { return CountTitle(desktop, title) > 0; }) || Report(title);
  }
  // A window is up for keys once it has the focus.
  bool Focused(const std::string& title) const {
    return WaitUntil([&] { return FocusedTitle() == title; }) || Report("focus on " + title);
  }
  // A window can be up in the advice before the window manager shows it: wait until it can be
  // brought to the front.
  bool Activate(const std::string& title) const {
    return (WaitUntil([&] { return desktop.ActivateWindow(title); }) ||
            Report("activate " + title)) &&
           Focused(title);
  }
  bool Gone(const std::string& title) const {
    return WaitUntil([&] { return CountTitle(desktop, title) == 0; }) || Report(title + " gone");
  }
};

// Pick Project by keyboard: Alt+P, the path typed into the Open dialog, Enter; true once the
// dialog has gone.
bool PickProjectByKeyboard(const Watch& watch, const std::string& path) {
  const std::string dialog = "Choose which Project...";
  if (!watch.desktop.SendKeys("%p") || !watch.Focused(dialog) || !watch.desktop.SendKeys(path))
    return false;
  // The name field completes what is typed; Enter once it has caught up.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  if (!watch.desktop.SendKeys("~"))
    return false;
  if (WaitUntil([&] { return CountTitle(watch.desktop, dialog) == 0; }, std::chrono::seconds(10)))
    return true;
  // A completion list took the first Enter.
  return watch.desktop.SendKeys("~") && watch.Gone(dialog);
}

TEST(DesktopProgram, TheFourStepsByKeyboardAndOneInstance) {
  testing::TestDisplay display;
  if (const std::string reason = display.Open(); !reason.empty())
    GTEST_SKIP() << reason;
  X11Desktop desktop;
  ASSERT_TRUE(desktop.Connected());
  Home home;
  const pid_t quorva = Launch(home);
  ASSERT_GT(quorva, 0);
  const Reaper reaper{quorva, ""};
  const Watch watch{desktop, home};

  ASSERT_TRUE(watch.Shown("Quorva"));
  ASSERT_TRUE(watch.Status("Start by selecting the Project you wish to work on."));
  ASSERT_TRUE(watch.Activate("Quorva"));
  SaveScreen("xvfb-started");

  // Pick Project: Alt+P, the path typed into the Open dialog, Enter.
  ASSERT_TRUE(PickProjectByKeyboard(watch, home.project));
  ASSERT_TRUE(watch.Status(home.project + " has been selected as the project."));
  SaveScreen("xvfb-project-picked");

  // Pick Form: Alt+M, Enter on the first form.
  ASSERT_TRUE(desktop.SendKeys("%m"));
  ASSERT_TRUE(watch.Shown("Pick from the list"));
  ASSERT_TRUE(watch.Focused("Pick from the list"));
  ASSERT_TRUE(desktop.SendKeys("~"));
  ASSERT_TRUE(watch.Status("MAIN.FRM is the form you have chosen.\tUse 'Pick Controls' button"));

  // Pick Controls: Alt+C, Add the control offered first (Alt+A), Enter.
  ASSERT_TRUE(desktop.SendKeys("%c"));
  const std::string controls =
      "Select the controls you wish to convert to code from the list on the Left";
  ASSERT_TRUE(watch.Shown(controls));
  ASSERT_TRUE(watch.Focused(controls));
  SaveScreen("xvfb-controls-dialog");
  ASSERT_TRUE(desktop.SendKeys("%a"));
  // An access key clicks its button once the button's press has been shown (100 ms).
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  SaveScreen("xvfb-control-added");
  ASSERT_TRUE(desktop.SendKeys("~"));
  ASSERT_TRUE(watch.Status("You have chosen  1 control for conversion."));

  // Execute: Alt+U; No to the new files.
  ASSERT_TRUE(desktop.SendKeys("%u"));
  ASSERT_TRUE(WaitUntil([&] { return CountTitle(desktop, "Quorva") == 2; }));
  ASSERT_TRUE(desktop.SendKeys("%n"));
  ASSERT_TRUE(watch.Status("To convert more controls, exit and open Quorva again"));
  ASSERT_TRUE(WaitUntil([&] { return CountTitle(desktop, "Quorva") == 1; }));
  SaveScreen("xvfb-executed");

  // A second start asks the first to show itself (the first comes up over a window that covers
  // it) and ends before a window of its own.
  {
    testing::CoverWindow cover("Cover");
    ASSERT_TRUE(WaitUntil([] { return StackingPosition("Cover") > StackingPosition("Quorva"); }));
    const pid_t second = Launch(home);
    EXPECT_EQ(WaitForExit(second, std::chrono::seconds(10)), 0);
    EXPECT_EQ(CountTitle(desktop, "Quorva"), 1);
    EXPECT_TRUE(WaitUntil([] { return StackingPosition("Quorva") > StackingPosition("Cover"); }));
    SaveScreen("xvfb-raised-by-second-start");
  }

  // Exit (Alt+X) saves the settings and ends the program.
  const std::string settings = home.config + "quorva/" + std::string(kSettingsFileName);
  fs::remove(settings);
  ASSERT_TRUE(watch.Activate("Quorva"));
  ASSERT_TRUE(desktop.SendKeys("%x"));
  EXPECT_EQ(WaitForExit(quorva, std::chrono::seconds(10)), 0);
  EXPECT_TRUE(fs::exists(settings));
}

// The directories directly inside a directory.
int CountDirectories(const std::string& directory) {
  int count = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory))
    count += entry.is_directory() ? 1 : 0;
  return count;
}

// Under a window manager, as a keyboard user meets them: Tab moves through the buttons of the
// options dialog, the backup dialog and the exit reminder, and Enter presses the focused one;
// help asked for over the modal options dialog comes up above it and takes the keys.
TEST(DesktopProgram, TabAndEnterPressTheFocusedButtonUnderAWindowManager) {
  testing::TestDisplay display;
  if (const std::string reason = display.Open(); !reason.empty())
    GTEST_SKIP() << reason;
  if (const std::string reason = display.StartWindowManager(); !reason.empty())
    GTEST_SKIP() << reason;
  X11Desktop desktop;
  ASSERT_TRUE(desktop.Connected());
  Home home;
  const pid_t quorva = Launch(home);
  ASSERT_GT(quorva, 0);
  const Reaper reaper{quorva, "HOME=" + home.dir.Path()};
  const Watch watch{desktop, home, "xvfb-wm-failed"};
  // Keys typed too soon after a window came up may reach it before its focus is in place.
  const auto keys = [&](const std::string& text) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return desktop.SendKeys(text);
  };

  ASSERT_TRUE(watch.Focused("Quorva"));
  ASSERT_TRUE(watch.Status("Start by selecting the Project you wish to work on."));

  // Options opens with the focus on OK. Tab, Tab: Help; Enter opens the help over the modal
  // dialog, where it takes the keys; closed, the dialog has the keys again, and Shift+Tab
  // twice and Enter press OK, which closes it.
  const std::string options = "Quorva (options)";
  ASSERT_TRUE(keys("%o"));
  ASSERT_TRUE(watch.Focused(options));
  ASSERT_TRUE(keys("{TAB}{TAB}~"));
  ASSERT_TRUE(WaitUntil([] { return FocusedTitle().starts_with("Quorva Help - "); }) ||
              watch.Report("the help over the options"));
  EXPECT_TRUE(WaitUntil([] { return FocusedTitle() == "Quorva Help - Options"; }) ||
              watch.Report("the options' page"));
  EXPECT_GT(StackingPosition(FocusedTitle()), StackingPosition(options));
  SaveScreen("xvfb-wm-help-over-options");
  ASSERT_TRUE(keys("%{F4}"));  // the window manager closes the help
  ASSERT_TRUE(WaitUntil([&] { return !HasTitleStartingWith(desktop, "Quorva Help"); }));
  ASSERT_TRUE(watch.Focused(options));
  ASSERT_TRUE(keys("+{TAB}+{TAB}~"));
  ASSERT_TRUE(watch.Gone(options));

  // Pick Project.
  ASSERT_TRUE(watch.Focused("Quorva"));
  ASSERT_TRUE(keys("%p"));
  ASSERT_TRUE(watch.Focused("Choose which Project..."));
  ASSERT_TRUE(keys(home.project));
  ASSERT_TRUE(keys("~"));
  if (!WaitUntil([&] { return CountTitle(desktop, "Choose which Project...") == 0; },
                 std::chrono::seconds(10))) {
    ASSERT_TRUE(keys("~"));  // a completion list took the first Enter
  }
  ASSERT_TRUE(watch.Status(home.project + " has been selected as the project."));

  // The backup dialog opens with the focus on OK. Tab three times: Cancel; Enter cancels (no
  // directory is made). Opened again, Enter on OK copies the project into a new directory, and
  // Enter on Close closes it.
  const std::string backup = "Create new subdirectory and copy project files";
  const std::string projectDir = home.dir.Path() + "projects/sample";
  const int directories = CountDirectories(projectDir);
  // The hint on its light-yellow card, until the directory list takes the focus (the yellow of
  // the main window's Help button is counted before).
  constexpr unsigned long kHintYellow = 0xFFFF80;
  const int yellowBefore = testing::CountScreenPixels(kHintYellow);
  ASSERT_TRUE(keys("%fb"));
  ASSERT_TRUE(watch.Focused(backup));
  EXPECT_TRUE(WaitUntil([&] { return testing::CountScreenPixels(kHintYellow) > yellowBefore; }));
  SaveScreen("xvfb-wm-backup-dialog");
  // Counted with the card on screen: the dialog now covers what it covers of the main window,
  // whose yellow may have been more or less than when it was counted before.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the card drawn whole
  const int yellowWithHint = testing::CountScreenPixels(kHintYellow);
  ASSERT_TRUE(keys("{TAB}"));
  // The card alone holds more than a thousand pixels of its yellow (some 3,400).
  EXPECT_TRUE(
      WaitUntil([&] { return testing::CountScreenPixels(kHintYellow) + 1000 < yellowWithHint; }) ||
      watch.Report("the hint repainted away"));
  SaveScreen("xvfb-wm-backup-hint-gone");
  ASSERT_TRUE(keys("{TAB}{TAB}~"));
  ASSERT_TRUE(watch.Gone(backup));
  ASSERT_TRUE(watch.Status("You can select the Form by using the 'Pick Form' button."));
  EXPECT_EQ(CountDirectories(projectDir), directories);
  ASSERT_TRUE(watch.Focused("Quorva"));
  ASSERT_TRUE(keys("%fb"));
  ASSERT_TRUE(watch.Focused(backup));
  ASSERT_TRUE(keys("~"));
  ASSERT_TRUE(WaitUntil([&] { return CountDirectories(projectDir) == directories + 1; }) ||
              watch.Report("the backup directory"));
  SaveScreen("xvfb-wm-backup-made");
  ASSERT_TRUE(keys("~"));
  ASSERT_TRUE(watch.Gone(backup));

  // A conversion declined at its end leaves the exit reminder, with the focus on 1. Tab: 2;
  // Enter opens the Save As dialog (and makes no new project); Esc closes it. Tab, Tab: Exit;
  // Enter ends the program.
  // The form dialog has no minimize box; minimized by the window manager all the same (which
  // minimizes the main window with it), both come back at once.
  ASSERT_TRUE(watch.Focused("Quorva"));
  ASSERT_TRUE(keys("%m"));
  ASSERT_TRUE(watch.Focused("Pick from the list"));
  testing::MinimizeWindow("Pick from the list");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(WaitUntil([] {
                return testing::WindowViewable("Pick from the list") &&
                       testing::WindowViewable("Quorva");
              }) ||
              watch.Report("the form dialog back on screen"));
  ASSERT_TRUE(watch.Focused("Pick from the list"));
  ASSERT_TRUE(keys("~"));
  ASSERT_TRUE(watch.Status("Use 'Pick Controls' button"));
  const std::string controls =
      "Select the controls you wish to convert to code from the list on the Left";
  ASSERT_TRUE(keys("%c"));
  ASSERT_TRUE(watch.Focused(controls));
  ASSERT_TRUE(keys("%a"));
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  ASSERT_TRUE(keys("~"));
  ASSERT_TRUE(watch.Status("You have chosen  1 control for conversion."));
  ASSERT_TRUE(keys("%u"));
  ASSERT_TRUE(WaitUntil([&] { return CountTitle(desktop, "Quorva") == 2; }));
  ASSERT_TRUE(keys("%n"));
  const std::string reminder = "3 choices...";
  ASSERT_TRUE(watch.Focused(reminder));
  SaveScreen("xvfb-wm-exit-reminder");
  ASSERT_TRUE(keys("{TAB}~"));
  const std::string save = "Save Replacement Code in a File As...";
  ASSERT_TRUE(watch.Focused(save));
  EXPECT_EQ(waitpid(quorva, nullptr, WNOHANG), 0);  // still running: 1 did not run
  EXPECT_FALSE(fs::exists(projectDir + "/SAMPLE0.MAK"));
  ASSERT_TRUE(keys("{ESC}"));
  ASSERT_TRUE(watch.Gone(save));
  ASSERT_TRUE(watch.Focused(reminder));
  ASSERT_TRUE(keys("{TAB}{TAB}~"));
  EXPECT_EQ(WaitForExit(quorva, std::chrono::seconds(10)), 0);
  EXPECT_FALSE(fs::exists(projectDir + "/SAMPLE0.MAK"));
}

// The help opened for quick reference at the end of a conversion must outlive the program: at
// the end, help on screen is handed to a viewer process of its own.
TEST(DesktopProgram, HelpOnScreenStaysWhenTheProgramEnds) {
  testing::TestDisplay display;
  if (const std::string reason = display.Open(); !reason.empty())
    GTEST_SKIP() << reason;
  X11Desktop desktop;
  ASSERT_TRUE(desktop.Connected());
  Home home;
  const pid_t quorva = Launch(home);
  ASSERT_GT(quorva, 0);
  const std::string homeEntry = "HOME=" + home.dir.Path();
  const Reaper reaper{quorva, homeEntry};

  ASSERT_TRUE(WaitUntil([&] { return CountTitle(desktop, "Quorva") > 0; }));
  ASSERT_TRUE(WaitUntil([&] { return home.LastStatus().starts_with("enabled\t"); }));
  ASSERT_TRUE(desktop.ActivateWindow("Quorva"));
  ASSERT_TRUE(desktop.SendKeys("%l"));  // the help's contents
  ASSERT_TRUE(WaitUntil([&] { return HasTitleStartingWith(desktop, "Quorva Help"); }));
  ASSERT_TRUE(desktop.ActivateWindow("Quorva"));
  ASSERT_TRUE(desktop.SendKeys("%x"));
  EXPECT_EQ(WaitForExit(quorva, std::chrono::seconds(10)), 0);

  // The program has gone; the help is still on screen, in the viewer.
  ASSERT_TRUE(WaitUntil([&] { return !ProcessesWith("--help-page", homeEntry).empty(); }));
  EXPECT_TRUE(WaitUntil([&] { return HasTitleStartingWith(desktop, "Quorva Help"); }));
  EXPECT_EQ(CountTitle(desktop, "Quorva"), 0);
  SaveScreen("xvfb-help-after-exit");
}

// Sent SIGTERM (a desktop logging out) with a form picked, the program removes the work copy
// it made in the project folder and ends with the signal.
TEST(DesktopProgram, SIGTERMLeavesTheProjectFolderAsItWas) {
  testing::TestDisplay display;
  if (const std::string reason = display.Open(); !reason.empty())
    GTEST_SKIP() << reason;
  X11Desktop desktop;
  ASSERT_TRUE(desktop.Connected());
  Home home;
  const std::string folder = fs::path(home.project).parent_path().string();
  const auto names = [&] {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  };
  const std::vector<std::string> before = names();
  const pid_t quorva = Launch(home);
  ASSERT_GT(quorva, 0);
  const Reaper reaper{quorva, ""};
  const Watch watch{desktop, home};

  ASSERT_TRUE(watch.Status("Start by selecting the Project you wish to work on."));
  ASSERT_TRUE(watch.Activate("Quorva"));
  ASSERT_TRUE(PickProjectByKeyboard(watch, home.project));
  ASSERT_TRUE(watch.Status(home.project + " has been selected as the project."));
  ASSERT_TRUE(desktop.SendKeys("%m"));
  ASSERT_TRUE(watch.Focused("Pick from the list"));
  ASSERT_TRUE(desktop.SendKeys("~"));
  ASSERT_TRUE(watch.Status("MAIN.FRM is the form you have chosen.\tUse 'Pick Controls' button"));
  ASSERT_GT(names().size(), before.size());  // the work copy

  ASSERT_EQ(kill(quorva, SIGTERM), 0);
  EXPECT_EQ(WaitForExit(quorva, std::chrono::seconds(10)), 128 + SIGTERM);
  EXPECT_EQ(names(), before);
}

// The lines, each ended with CR LF, as Visual Basic writes them.
std::string CrLfLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// A Visual Basic 6 project by keyboard: the .vbp picked in the Open dialog, its version named
// in the advice, its form in a subfolder chosen, a label of a Font block and one whose caption
// is kept in the .frx converted; after the program, the project's files are as they were.
TEST(DesktopProgram, AVisualBasic6ProjectByKeyboard) {
  testing::TestDisplay display;
  if (const std::string reason = display.Open(); !reason.empty())
    GTEST_SKIP() << reason;
  X11Desktop desktop;
  ASSERT_TRUE(desktop.Connected());
  Home home;
  const std::string folder = home.dir.Path() + "projects/shop/";
  home.dir.Write(
      "projects/shop/Shop.vbp",
      "Type=Exe\r\nForm=Forms\\frmAbout.frm\r\nStartup=\"frmAbout\"\r\nName=\"Shop\"\r\n");
  home.dir.Write("projects/shop/Forms/frmAbout.frm",
                 CrLfLines({"VERSION 5.00",
                            "Begin VB.Form frmAbout",
                            "   ClientHeight    =   2000",
                            "   ScaleHeight     =   2000",
                            "   ScaleWidth      =   3000",
                            "   Begin VB.Label lblTitle",
                            "      BeginProperty Font",
                            "         Name            =   \"Arial\"",
                            "         Size            =   12",
                            "         Weight          =   700",
                            "      EndProperty",
                            "      Caption         =   \"Shop\"",
                            "      Height          =   375",
                            "      Width           =   2000",
                            "   End",
                            "   Begin VB.Label lblNotes",
                            "      Caption         =   $\"frmAbout.frx\":0000",
                            "      Height          =   855",
                            "      Top             =   600",
                            "      Width           =   2800",
                            "   End",
                            "End",
                            "Attribute VB_Name = \"frmAbout\"",
                            "Option Explicit"}));
  home.dir.Write("projects/shop/Forms/frmAbout.frx", std::string("\x05\0\0\0Notes", 9));
  const auto files = [&] {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file())
        found[entry.path().string()] = TempDir::ReadPath(entry.path().string());
    }
    return found;
  };
  const auto before = files();
  const pid_t quorva = Launch(home);
  ASSERT_GT(quorva, 0);
  const Reaper reaper{quorva, ""};
  const Watch watch{desktop, home, "xvfb-vb6-failed"};

  ASSERT_TRUE(watch.Status("Start by selecting the Project you wish to work on."));
  ASSERT_TRUE(watch.Activate("Quorva"));
  ASSERT_TRUE(PickProjectByKeyboard(watch, folder + "Shop.vbp"));
  ASSERT_TRUE(watch.Status(folder + "Shop.vbp has been selected as the Visual Basic 6 project."));
  SaveScreen("xvfb-vb6-project-picked");

  ASSERT_TRUE(desktop.SendKeys("%m"));
  ASSERT_TRUE(watch.Focused("Pick from the list"));
  ASSERT_TRUE(desktop.SendKeys("~"));
  ASSERT_TRUE(
      watch.Status("Forms\\frmAbout.frm is the form you have chosen.\tUse 'Pick Controls' button"));

  const std::string controls =
      "Select the controls you wish to convert to code from the list on the Left";
  ASSERT_TRUE(desktop.SendKeys("%c"));
  ASSERT_TRUE(watch.Focused(controls));
  ASSERT_TRUE(desktop.SendKeys("%a"));  // the first offered: lblNotes, its caption in the .frx
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  ASSERT_TRUE(desktop.SendKeys("~"));
  ASSERT_TRUE(watch.Status("You have chosen  1 control for conversion."));

  // Execute; No to the new files: the code is shown.
  ASSERT_TRUE(desktop.SendKeys("%u"));
  ASSERT_TRUE(WaitUntil([&] { return CountTitle(desktop, "Quorva") == 2; }) ||
              watch.Report("the question"));
  ASSERT_TRUE(desktop.SendKeys("%n"));
  ASSERT_TRUE(watch.Status("To convert more controls, exit and open Quorva again"));
  SaveScreen("xvfb-vb6-executed");

  // Exit: the conversion's temporary files go with the program.
  ASSERT_TRUE(watch.Activate("Quorva"));
  ASSERT_TRUE(desktop.SendKeys("%x"));
  EXPECT_EQ(WaitForExit(quorva, std::chrono::seconds(10)), 0);
  EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace quorva
