// quorva-convert with Visual Basic named on the command line: a copy already open in design
// mode on an X display, and the program started through wine under any letter case.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_dialogs.h"
#include "batch/batch_run.h"
#include "desktop/x11_desktop.h"
#include "host/visual_basic_control.h"
#include "support/temp_dir.h"
#include "support/test_display.h"

// libxdo keeps the keyboard map it reads when it connects (72 bytes, once per connection).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:XkbGetMap\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::TestDisplay;
using testing::WaitUntil;

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const char* name) : name_(name) {
    if (const char* value = std::getenv(name))
      old_ = value;
  }
  ~ScopedEnvironment() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  const std::optional<std::string>& Old() const { return old_; }
  void Set(const std::string& value) { setenv(name_, value.c_str(), 1); }
  void Unset() { unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A project of one form with one label.
std::string WriteProject(const TempDir& dir) {
  dir.Write("TINY.FRM",
            "VERSION 2.00\r\n"
            "Begin Form Form1 \r\n"
            "   ScaleHeight     =   3000\r\n"
            "   ScaleWidth      =   4000\r\n"
            "   Begin Label Label1 \r\n"
            "      Caption         =   \"Hi\"\r\n"
            "      Height          =   255\r\n"
            "      Left            =   120\r\n"
            "      Top             =   240\r\n"
            "      Width           =   1200\r\n"
            "   End\r\n"
            "End\r\n");
  return dir.Write("TINY.MAK", "TINY.FRM\r\n");
}

struct BatchRun {
  int status = 0;
  std::string err;
};

BatchRun Convert(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  BatchRun run;
  run.status = RunBatch(args, out, err);
  run.err = err.str();
  return run;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The batch cannot wait for someone to close Visual Basic: it answers No, leaves the window
// alone, makes the new project and says to load it by hand.
TEST(BatchVisualBasic, VisualBasicInDesignModeIsLeftOpenAndTheRunEnds) {
  TestDisplay display;
  if (const std::string reason = display.Open(); !reason.empty()) {
    std::printf("skipped: %s\n", reason.c_str());
    GTEST_SKIP() << reason;
  }
  const pid_t window = fork();
  if (window == 0) {
    execl(QUORVA_TEST_WINDOW, "vb_test_window", static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(window, 0);
  X11Desktop desktop;
  const auto visualBasicShown = [&] {
    for (const std::string& title : desktop.WindowTitles()) {
      if (title == "Microsoft Visual Basic [design]")
        return true;
    }
    return false;
  };
  const bool shown = WaitUntil(visualBasicShown);

  TempDir dir;
  const BatchRun run =
      shown ? Convert({WriteProject(dir), "--new-project", "--vb", "C:\\VB\\VB.EXE"}) : BatchRun{};
  const bool stillShown = shown && visualBasicShown();
  kill(window, SIGTERM);
  waitpid(window, nullptr, 0);

  ASSERT_TRUE(shown);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Contains(run.err, WithNewlines(CloseBeforeStartQuestion()) + "\n-> No\n")) << run.err;
  EXPECT_FALSE(Contains(run.err, "Close VB now")) << run.err;
  EXPECT_TRUE(Contains(run.err, "\nYou will have to do this yourself.\n")) << run.err;
  EXPECT_TRUE(fs::exists(dir.Path() + "TINY0.MAK"));
  EXPECT_TRUE(stillShown);
}

// C:\VB\VB.EXE names drive_c/vb/vb.exe: wine is given that file.
TEST(BatchVisualBasic, VisualBasicStartsWhateverTheLetterCaseOfItsFile) {
  TempDir prefix;
  prefix.Write("drive_c/vb/vb.exe", "MZ");
  fs::create_directories(prefix.Path() + "dosdevices");
  fs::create_symlink("../drive_c", prefix.Path() + "dosdevices/c:");
  TempDir bin;
  const std::string record = bin.Path() + "arguments";
  const std::string wine =
      bin.Write("wine", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record + ".new'\nmv '" + record +
                            ".new' '" + record + "'\n");
  fs::permissions(wine, fs::perms::owner_all, fs::perm_options::add);

  ScopedEnvironment path("PATH");
  ScopedEnvironment winePrefix("WINEPREFIX");
  ScopedEnvironment displayName("DISPLAY");
  path.Set(bin.Path() + ":" + path.Old().value_or("/usr/bin:/bin"));
  winePrefix.Set(prefix.Path());
  displayName.Unset();  // no keystrokes to whatever window may be active

  TempDir dir;
  const BatchRun run = Convert({WriteProject(dir), "--new-project", "--vb", "C:\\VB\\VB.EXE"});
  EXPECT_EQ(run.status, 0);
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(record); })) << run.err;
  const std::string program = (fs::canonical(prefix.Path()) / "drive_c/vb/vb.exe").string();
  EXPECT_EQ(TempDir::ReadPath(record), "start\n/max\n/unix\n" + program + "\n");
  EXPECT_FALSE(Contains(run.err, "File not found")) << run.err;
  // The batch opens no help, so none is promised.
  EXPECT_FALSE(Contains(run.err, "The help file will open")) << run.err;
}

// Visual Basic 6 is given the new project on its command line: wine starts VB6.EXE with the
// project's DOS path, nothing is typed, and the run says the project is loaded once the new
// window has come. Needs the reading of .vbp projects.
TEST(BatchVisualBasic, VisualBasic6IsGivenTheNewProjectOnItsCommandLine) {
  TestDisplay display;
  if (const std::string reason = display.Open(); !reason.empty()) {
    std::printf("skipped: %s\n", reason.c_str());
    GTEST_SKIP() << reason;
  }
  TempDir prefix;
  const std::string vb6 =
      prefix.Write("drive_c/Program Files/Microsoft Visual Studio/VB98/VB6.EXE", "MZ");
  fs::create_directories(prefix.Path() + "dosdevices");
  fs::create_symlink("../drive_c", prefix.Path() + "dosdevices/c:");
  prefix.Write("drive_c/P/Proj.vbp", "Type=Exe\r\nForm=frmMain.frm\r\nName=\"Proj\"\r\n");
  prefix.Write("drive_c/P/frmMain.frm",
               "VERSION 5.00\r\n"
               "Begin VB.Form frmMain \r\n"
               "   ScaleHeight     =   3000\r\n"
               "   ScaleWidth      =   4000\r\n"
               "   Begin VB.Label lblHi \r\n"
               "      Caption         =   \"Hi\"\r\n"
               "      Height          =   255\r\n"
               "      Left            =   120\r\n"
               "      Top             =   240\r\n"
               "      Width           =   1200\r\n"
               "   End\r\n"
               "End\r\n"
               "Attribute VB_Name = \"frmMain\"\r\n"
               "Option Explicit\r\n");
  // The stand-in wine records what it was given and shows a window titled as Visual Basic 6
  // titles its own.
  TempDir bin;
  const std::string record = bin.Path() + "arguments";
  const std::string wine =
      bin.Write("wine", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record + ".new'\nmv '" + record +
                            ".new' '" + record + "'\nexec '" QUORVA_TEST_WINDOW "' '" + bin.Path() +
                            "typed' 'PROJ0 - Microsoft Visual Basic [design]'\n");
  fs::permissions(wine, fs::perms::owner_all, fs::perm_options::add);
  ScopedEnvironment path("PATH");
  ScopedEnvironment winePrefix("WINEPREFIX");
  path.Set(bin.Path() + ":" + path.Old().value_or("/usr/bin:/bin"));
  winePrefix.Set(prefix.Path());

  const BatchRun run = Convert({prefix.Path() + "drive_c/P/Proj.vbp", "--new-project", "--vb",
                                "C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE"});
  X11Desktop desktop;
  bool shown = false;
  for (const std::string& title : desktop.WindowTitles())
    shown = shown || title == "PROJ0 - Microsoft Visual Basic [design]";
  if (shown)
    desktop.ActivateWindow("PROJ0 - Microsoft Visual Basic [design]");
  desktop.SendKeys("%{ }{Down 4}{Enter}");  // closes the stand-in

  EXPECT_EQ(run.status, 0) << run.err;
  std::string project;
  for (const auto& entry : fs::directory_iterator(prefix.Path() + "drive_c/P")) {
    const std::string name = entry.path().filename().string();
    if (name != "Proj.vbp" && name.ends_with(".vbp"))
      project = name;
  }
  ASSERT_FALSE(project.empty()) << run.err;
  ASSERT_TRUE(fs::exists(record)) << run.err;
  EXPECT_EQ(TempDir::ReadPath(record),
            "start\n/max\n/unix\n" + fs::canonical(vb6).string() + "\nC:\\P\\" + project + "\n");
  EXPECT_TRUE(shown);
  // Closed by its menu, the stand-in writes what was typed into it: nothing.
  EXPECT_TRUE(WaitUntil([&] { return fs::exists(bin.Path() + "typed"); }));
  EXPECT_EQ(TempDir::ReadPath(bin.Path() + "typed"), "");
  EXPECT_TRUE(Contains(run.err, "VB is already running with the new project loaded.")) << run.err;
  EXPECT_FALSE(Contains(run.err, "You will have to do this yourself.")) << run.err;
}

}  // namespace
}  // namespace quorva
