#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/program_start.h"
#include "desktop/x11_desktop.h"
#include "support/temp_dir.h"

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

std::string MakeExecutable(const TempDir& dir, const std::string& name, const std::string& body) {
  const std::string path = dir.Write(name, body);
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
  return path;
}

TEST(ProgramCommand, DosProgramsGoThroughWineStartMaximised) {
  TempDir bin;
  const std::string wine = MakeExecutable(bin, "wine", "#!/bin/sh\n");
  TempDir drive;
  const std::string upper = drive.Write("VB/VB.EXE", "MZ");
  const std::string lower = drive.Write("VB/vb.exe", "MZ");
  const std::string tool = MakeExecutable(drive, "tool", "#!/bin/sh\n");
  const std::string path = "/nonexistent:" + bin.Path();

  EXPECT_EQ(ProgramCommand(upper, {"A.MAK"}, path),
            (std::vector<std::string>{wine, "start", "/max", "/unix", upper, "A.MAK"}));
  EXPECT_EQ(ProgramCommand(lower, {}, path),
            (std::vector<std::string>{wine, "start", "/max", "/unix", lower}));
  EXPECT_EQ(ProgramCommand(tool, {"x"}, path), (std::vector<std::string>{tool, "x"}));
  // Without wine a DOS program cannot start; a missing program never can.
  EXPECT_TRUE(ProgramCommand(upper, {}, "/nonexistent").empty());
  EXPECT_TRUE(ProgramCommand(drive.Path() + "NONE.EXE", {}, path).empty());
  EXPECT_TRUE(ProgramCommand(drive.Path() + "none", {}, path).empty());
}

TEST(StartDetached, RunsTheCommandAndReportsWhatCannotBeExecuted) {
  TempDir dir;
  const std::string marker = dir.Path() + "started";
  const std::string script = MakeExecutable(dir, "run.sh", "#!/bin/sh\necho \"$1\" > \"$2\"\n");
  ASSERT_TRUE(StartDetached({script, "hello", marker}));
  for (int i = 0; i < 200 && TempDir::ReadPath(marker).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(TempDir::ReadPath(marker), "hello\n");

  const std::string plain = dir.Write("plain", "not a program");
  EXPECT_FALSE(StartDetached({plain}));
  EXPECT_FALSE(StartDetached({dir.Path() + "missing"}));
  EXPECT_FALSE(StartDetached({}));
}

TEST(X11Desktop, WithoutADisplayEveryOperationFails) {
  X11Desktop desktop(":9876");
  ASSERT_FALSE(desktop.Connected());
  EXPECT_TRUE(desktop.WindowTitles().empty());
  EXPECT_FALSE(desktop.ActivateWindow("Quorva"));
  EXPECT_FALSE(desktop.SendKeys("abc"));
  EXPECT_EQ(desktop.Screen().width, 0);
  desktop.MoveMousePointer(10, 10);
  EXPECT_FALSE(desktop.PreviousInstanceRunning());
}

// An X display for the test: a private Xvfb when one is installed, else $DISPLAY.
class TestDisplay {
 public:
  ~TestDisplay() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    if (!displaySet_)
      return;
    if (previous_)
      setenv("DISPLAY", previous_->c_str(), 1);
    else
      unsetenv("DISPLAY");
  }

  // Empty when a display is ready; otherwise why there is none.
  std::string Open() {
    const char* path = std::getenv("PATH");
    const std::string xvfb = FindOnPath("Xvfb", path != nullptr ? path : "");
    if (xvfb.empty()) {
      const char* display = std::getenv("DISPLAY");
      return display != nullptr && *display ? "" : "no DISPLAY and no Xvfb on the PATH";
    }
    return StartXvfb(xvfb);
  }

 private:
  std::string StartXvfb(const std::string& xvfb) {
    int ready[2];
    if (pipe(ready) != 0)
      return "cannot make a pipe for Xvfb";
    const std::string fd = std::to_string(ready[1]);
    server_ = fork();
    if (server_ == 0) {
      close(ready[0]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
            "1024x768x24", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
      number += c;
    close(ready[0]);
    if (server_ < 0 || number.empty())
      return "Xvfb did not start";
    if (const char* display = std::getenv("DISPLAY"))
      previous_ = display;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    displaySet_ = true;
    return "";
  }

  pid_t server_ = -1;
  bool displaySet_ = false;
  std::optional<std::string> previous_;  // DISPLAY before the test set it
};

bool WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition())
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(X11Desktop, ClosesAVisualBasicWindowThroughItsWindowMenu) {
  TestDisplay display;
  if (const std::string reason = display.Open(); !reason.empty()) {
    std::printf("skipped: %s\n", reason.c_str());
    GTEST_SKIP() << reason;
  }
  X11Desktop desktop;
  ASSERT_TRUE(desktop.Connected());
  EXPECT_GT(desktop.Screen().width, 0);
  EXPECT_GT(desktop.Screen().height, 0);

  const std::string title = "Microsoft Visual Basic [design]";
  const auto visualBasicShown = [&] {
    for (const std::string& t : desktop.WindowTitles()) {
      if (t == title)
        return true;
    }
    return false;
  };
  TempDir dir;
  const std::string typed = dir.Path() + "typed.txt";
  ASSERT_TRUE(desktop.StartProgram(QUORVA_TEST_WINDOW, {typed}));
  ASSERT_TRUE(WaitUntil(visualBasicShown));

  ASSERT_TRUE(desktop.ActivateWindow(title));
  EXPECT_TRUE(desktop.SendKeys("C:\\P{(}1{)}\\A{~}B.MAK"));
  EXPECT_TRUE(desktop.SendKeys("%{ }{Down 4}{Enter}"));
  EXPECT_TRUE(WaitUntil([&] { return !visualBasicShown(); }));
  EXPECT_EQ(TempDir::ReadPath(typed), "C:\\P(1)\\A~B.MAK");
  EXPECT_FALSE(desktop.ActivateWindow(title));
}

}  // namespace
}  // namespace quorva
