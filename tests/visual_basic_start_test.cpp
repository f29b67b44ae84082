// Starting Visual Basic 4 to 6 with the new project on the command line: which program, which
// arguments, no keys, and success only once its window is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "basic/text.h"
#include "host/visual_basic_control.h"
#include "host/visual_basic_programs.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// A desktop that records what is asked of it; a started program shows the window it is told.
class RecordingDesktop : public Desktop {
 public:
  std::vector<std::string> WindowTitles() override { return titles; }
  bool ActivateWindow(std::string_view title) override {
    log.push_back("activate " + std::string(title));
    return true;
  }
  std::optional<std::string> ActiveWindowTitle() override {
    if (!tellsActiveWindow)
      return std::nullopt;
    return active;
  }
  bool SendKeys(std::string_view keys) override {
    log.push_back("keys " + std::string(keys));
    return true;
  }
  bool StartProgram(const std::string& nativePath,
                    const std::vector<std::string>& arguments) override {
    std::string entry = "start " + nativePath;
    for (const std::string& argument : arguments)
      entry += " [" + argument + "]";
    log.push_back(entry);
    if (startWorks && !windowThatComes.empty())
      titles.push_back(windowThatComes);
    return startWorks;
  }
  void MoveMousePointer(int, int) override {}
  ScreenSize Screen() override { return {1024, 768}; }
  bool PreviousInstanceRunning() override { return false; }

  std::vector<std::string> titles{"Quorva", "Program Manager"};
  std::string active = "Quorva";
  std::string windowThatComes = "NEWPROJ - Microsoft Visual Basic [design]";
  bool startWorks = true;
  bool tellsActiveWindow = true;  // false: no display, no windows to see
  std::vector<std::string> log;
};

class CountingClock : public Clock {
 public:
  void Sleep(int milliseconds) override { slept += milliseconds; }
  long slept = 0;
};

class FixedWindow : public HostWindow {
 public:
  ScreenPlacement Placement() override { return placement; }
  void SetPlacement(const ScreenPlacement& p) override { placement = p; }
  ScreenSize CompactSize() override { return {300, 200}; }
  ScreenPlacement placement{100, 50, 500, 250};
};

// A Wine prefix in a temporary directory: drive C: is its drive_c, the new project in C:\P.
struct StartFixture {
  TempDir dir;
  testing::TestPlatform t;
  NoMainWindow w;
  Application app{t.platform, w};
  RecordingDesktop desktop;
  CountingClock clock;
  FixedWindow window;
  VisualBasicHost host{desktop, clock, window};

  explicit StartFixture(const VisualBasicVersion& version) {
    fs::create_directories(dir.Path() + "drive_c/P");
    t.drives.Set('C', dir.Path() + "drive_c");
    app.project.version = &version;
  }
  std::string Program(const std::string& relativePath) {
    return dir.Write("drive_c/" + relativePath, "MZ");
  }
  std::string Project() const { return dir.Path() + "drive_c/P/NEWPROJ.vbp"; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const RecordedMessage& message : t.dialogs.Messages())
      texts.push_back(message.text);
    return texts;
  }
};

const std::string kVb6Home = "Program Files/Microsoft Visual Studio/VB98/VB6.EXE";
const std::string kVb5Home = "Program Files/DevStudio/VB/VB5.EXE";

// Each version's program, wherever it was found, is started with the project's DOS path as its
// one argument; nothing is typed; Quorva is brought back once the new window is there; the
// program found is remembered in the version's own setting.
TEST(StartWithProjectOnCommandLine, StartsTheVersionsProgramWithTheProject) {
  const struct {
    const char* what;
    const VisualBasicVersion& version;
    std::vector<std::string> programs;  // installed under drive C:
    std::string setting;                // the version's path in the settings
    std::string started;                // under drive C:
    std::string remembered;
  } cases[] = {
      {"Visual Basic 6 in its usual home",
       VisualBasic6(),
       {kVb6Home},
       "",
       kVb6Home,
       "C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE"},
      {"Visual Basic 6 beside 5: 6 is preferred",
       VisualBasic6(),
       {kVb5Home, kVb6Home},
       "",
       kVb6Home,
       "C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE"},
      {"only Visual Basic 5",
       VisualBasic6(),
       {kVb5Home},
       "",
       kVb5Home,
       "C:\\Program Files\\DevStudio\\VB\\VB5.EXE"},
      {"the settings' program first",
       VisualBasic6(),
       {kVb6Home, "Tools/VB6/VB6.EXE"},
       "C:\\TOOLS\\VB6\\VB6.EXE",
       "Tools/VB6/VB6.EXE",
       "C:\\TOOLS\\VB6\\VB6.EXE"},
      {"a settings' program that is gone: the usual home",
       VisualBasic6(),
       {kVb6Home},
       "C:\\GONE\\VB6.EXE",
       kVb6Home,
       "C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE"},
      {"found by a search of drive C:",
       VisualBasic6(),
       {"Dev/Studio6/VB6.EXE"},
       "",
       "Dev/Studio6/VB6.EXE",
       "C:\\Dev\\Studio6\\VB6.EXE"},
      {"Visual Basic 4",
       VisualBasic4(),
       {kVb6Home, "VB4/VB32.EXE"},
       "",
       "VB4/VB32.EXE",
       "C:\\VB4\\VB32.EXE"},
  };
  for (const auto& c : cases) {
    StartFixture f(c.version);
    for (const std::string& program : c.programs)
      f.Program(program);
    ProgramPathSetting(f.app.settings, c.version) = c.setting;
    ConnectVisualBasicHost(f.app, f.host);
    EXPECT_TRUE(f.app.startVisualBasic(f.app, f.Project())) << c.what;
    EXPECT_EQ(f.desktop.log, (std::vector<std::string>{"start " + f.dir.Path() + "drive_c/" +
                                                           c.started + " [C:\\P\\NEWPROJ.vbp]",
                                                       "activate Quorva"}))
        << c.what;
    EXPECT_EQ(ProgramPathSetting(f.app.settings, c.version), c.remembered) << c.what;
    EXPECT_EQ(f.app.settings.visualBasicPath, "C:\\VB\\VB.EXE") << c.what;  // untouched
    EXPECT_TRUE(f.t.dialogs.Messages().empty()) << c.what;
    EXPECT_EQ(f.window.placement, (ScreenPlacement{100, 50, 300, 200})) << c.what;
  }
}

// A Visual Basic that runs already is neither asked about nor closed: another copy opens the
// new project, and its window is the one waited for.
TEST(StartWithProjectOnCommandLine, ARunningCopyIsLeftAloneAndTheNewWindowIsWaitedFor) {
  StartFixture f(VisualBasic6());
  f.Program(kVb6Home);
  f.desktop.titles.push_back("OLDPROJ - Microsoft Visual Basic [design]");
  f.desktop.windowThatComes = "";
  EXPECT_FALSE(StartVisualBasic(f.app, f.host, f.Project()));
  EXPECT_EQ(f.desktop.log.size(), 1u);  // started, and nothing more
  EXPECT_TRUE(f.t.dialogs.Messages().empty());
  EXPECT_EQ(f.clock.slept, 30000);

  StartFixture g(VisualBasic6());
  g.Program(kVb6Home);
  g.desktop.titles.push_back("OLDPROJ - Microsoft Visual Basic [run]");
  g.desktop.windowThatComes = "NEWPROJ - Microsoft Visual Basic [design]";
  EXPECT_TRUE(StartVisualBasic(g.app, g.host, g.Project()));
  EXPECT_EQ(g.desktop.log.back(), "activate Quorva");
  EXPECT_TRUE(g.t.dialogs.Messages().empty());
}

// Without a display to see its window come, the start is no success, and nothing is waited for.
TEST(StartWithProjectOnCommandLine, WithoutADisplayItIsStartedButNotWaitedFor) {
  StartFixture f(VisualBasic6());
  f.Program(kVb6Home);
  f.desktop.tellsActiveWindow = false;
  EXPECT_FALSE(StartVisualBasic(f.app, f.host, f.Project()));
  EXPECT_EQ(f.desktop.log, (std::vector<std::string>{"start " + f.dir.Path() + "drive_c/" +
                                                     kVb6Home + " [C:\\P\\NEWPROJ.vbp]"}));
  EXPECT_EQ(f.clock.slept, 0);
  EXPECT_TRUE(f.t.dialogs.Messages().empty());
}

TEST(StartWithProjectOnCommandLine, NoProgramOnDiskIsSaidAndNothingStarts) {
  StartFixture f(VisualBasic6());
  f.Program("VB/VB.EXE");  // Visual Basic 3 is no stand-in
  EXPECT_FALSE(StartVisualBasic(f.app, f.host, f.Project()));
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{
                           "Quorva can't find VB6.EXE or VB5.EXE, the program of Visual Basic 5 "
                           "and 6." +
                           std::string(LB) + std::string(LB) +
                           "Give its place under Options, Visual Basic."}));
  EXPECT_TRUE(f.desktop.log.empty());
  EXPECT_EQ(f.app.settings.visualBasic6Path, "");

  StartFixture g(VisualBasic4());
  g.Program(kVb6Home);  // nor is Visual Basic 6 for a Visual Basic 4 project
  EXPECT_FALSE(StartVisualBasic(g.app, g.host, g.Project()));
  EXPECT_EQ(g.Texts(),
            (std::vector<std::string>{"Quorva can't find VB32.EXE, the program of Visual Basic 4." +
                                      std::string(LB) + std::string(LB) +
                                      "Give its place under Options, Visual Basic."}));
  EXPECT_TRUE(g.desktop.log.empty());
}

TEST(StartWithProjectOnCommandLine, AProgramThatCannotBeStartedIsReportedWithTheStopIcon) {
  StartFixture f(VisualBasic6());
  f.Program(kVb6Home);
  f.desktop.startWorks = false;
  EXPECT_FALSE(StartVisualBasic(f.app, f.host, f.Project()));
  ASSERT_EQ(f.t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(f.t.dialogs.Messages()[0].text, "File not found" + std::string(LB) + std::string(LB) +
                                                "Error trying to start VB in order to load new "
                                                "project");
  EXPECT_EQ(f.t.dialogs.Messages()[0].icon, Icon::Stop);
  EXPECT_EQ(f.desktop.log.size(), 1u);
}

// Visual Basic 3 is started through its own setting and File menu, whatever the others hold.
TEST(StartWithProjectOnCommandLine, VisualBasic3KeepsItsKeystrokes) {
  StartFixture f(VisualBasic3());
  const std::string vb = f.Program("VB/VB.EXE");
  f.Program(kVb6Home);
  f.app.settings.visualBasic6Path = "C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE";
  f.desktop.windowThatComes = "Microsoft Visual Basic [design]";
  f.desktop.active = "Microsoft Visual Basic [design]";
  StartVisualBasic(f.app, f.host, f.dir.Path() + "drive_c/P/NEW.MAK");
  ASSERT_GE(f.desktop.log.size(), 2u);
  EXPECT_EQ(f.desktop.log[0], "start " + vb);
  EXPECT_EQ(f.desktop.log[1], "keys %(FO)");
}

TEST(ProgramPathSetting, EachVersionHasItsOwn) {
  Settings settings;
  ProgramPathSetting(settings, VisualBasic3()) = "3";
  ProgramPathSetting(settings, VisualBasic4()) = "4";
  ProgramPathSetting(settings, VisualBasic6()) = "6";
  EXPECT_EQ(settings.visualBasicPath, "3");
  EXPECT_EQ(settings.visualBasic4Path, "4");
  EXPECT_EQ(settings.visualBasic6Path, "6");
}

}  // namespace
}  // namespace quorva
