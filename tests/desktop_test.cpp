#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/program_start.h"
#include "desktop/x11_desktop.h"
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
  EXPECT_FALSE(desktop.ActiveWindowTitle().has_value());  // it cannot tell
  EXPECT_FALSE(desktop.SendKeys("abc"));
  EXPECT_EQ(desktop.Screen().width, 0);
  desktop.MoveMousePointer(10, 10);
  EXPECT_FALSE(desktop.PreviousInstanceRunning());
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
  EXPECT_EQ(desktop.ActiveWindowTitle(), std::optional<std::string>(title));
  EXPECT_TRUE(desktop.SendKeys("C:\\P{(}1{)}\\A{~}B.MAK"));
  EXPECT_TRUE(desktop.SendKeys("%{ }{Down 4}{Enter}"));
  EXPECT_TRUE(WaitUntil([&] { return !visualBasicShown(); }));
  EXPECT_EQ(TempDir::ReadPath(typed), "C:\\P(1)\\A~B.MAK");
  EXPECT_FALSE(desktop.ActivateWindow(title));
}

}  // namespace
}  // namespace quorva
