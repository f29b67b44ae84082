// The DOS paths Visual Basic is given: from the canonical path through the drive table, 8.3
// where Wine gives the short form, and running the helper program that asks Wine.
#include "platform/visual_basic_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/disk_files.h"
#include "platform/run_program.h"
#include "platform/scripted_dialogs.h"
#include "platform/wine_short_path_names.h"
#include "support/scripted_short_names.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedShortNames;
using testing::TempDir;
using Paths = std::vector<std::string>;

// The rows stand on both sides of each limit: eight characters before the dot pass and nine fail,
// three after it pass and four fail. A dot needs something on both sides, lower case is accepted,
// and a byte above 127 is refused.
TEST(IsDosName, Cases) {
  const struct {
    const char* name;
    bool dos;
  } cases[] = {
      {"FORM1.FRM", true}, {"VB", true},         {"ABCDEFGH.ABC", true}, {"a_b-c~1.x", true},
      {"$$TMP!.{}", true}, {"ABCDEFGHI", false}, {"FORM1.FRMX", false},  {"A B.FRM", false},
      {"A.B.C", false},    {".FRM", false},      {"FORM.", false},       {"", false},
      {"c:", false},       {"A+B.FRM", false},   {"A;B", false},         {"\xC9T\xC9.FRM", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsDosName(c.name), c.dos) << c.name;
}

// A doubled backslash leaves an empty component, and a drive link inside the path leaves one with
// a colon; either makes the whole path fail, as does a missing drive.
TEST(IsDosPath, EveryComponentAfterTheDrive) {
  EXPECT_TRUE(IsDosPath("C:\\"));
  EXPECT_TRUE(IsDosPath("C:\\VB\\PROJ\\FORM10.FRM"));
  EXPECT_FALSE(IsDosPath("C:\\VB\\Long Name\\FORM10.FRM"));
  EXPECT_FALSE(IsDosPath("Z:\\p\\dosdevices\\c:\\VB\\F.FRM"));
  EXPECT_FALSE(IsDosPath("C:\\VB\\\\F.FRM"));
  EXPECT_FALSE(IsDosPath("VB\\F.FRM"));
}

// A Wine prefix in a temporary directory: dosdevices/c: links to ../drive_c, z: to the root.
struct WinePrefix {
  WinePrefix() {
    dir.Write("prefix/drive_c/VB/PROJ/FORM1.FRM", "form");
    dir.Write("prefix/drive_c/VB/Long Project/Main Form.frm", "form");
    // create_directory makes one level only, so prefix has to exist already; the two writes above
    // made it.
    fs::create_directory(dir.Path() + "prefix/dosdevices");
    // The target is relative to dosdevices, where the link stands, so it leads to prefix/drive_c.
    fs::create_directory_symlink("../drive_c", dir.Path() + "prefix/dosdevices/c:");
    fs::create_directory_symlink("/", dir.Path() + "prefix/dosdevices/z:");
    // Read last, when both links exist for the table to find.
    drives = LoadDriveTable(dir.Path() + "prefix/dosdevices");
  }
  std::string Path(const std::string& below) const { return dir.Path() + "prefix/" + below; }

  TempDir dir;
  DriveTable drives;
  ScriptedDialogs dialogs;
  DiskFiles files;
  PlainProgramExit programExit;
  // Members are built in declaration order, so this follows what it is given. The drive table is
  // still empty here and is filled in the constructor body; the platform has to see that same
  // table, not an early copy.
  Platform platform{dialogs, files, drives, programExit};
};

TEST(VisualBasicPaths, APathReachedThroughADrivesLinkIsOnThatDrive) {
  WinePrefix wine;
  ScriptedShortNames shortNames;
  wine.platform.shortNames = &shortNames;
  // Both z: and c: cover these files, and the nearer C: has to win. The second path goes through
  // proj, which is never created in lower case, so on a case-sensitive file system the .. must be
  // resolved without that directory existing.
  EXPECT_EQ(VisualBasicPaths(wine.platform, {wine.Path("dosdevices/c:/VB/PROJ/FORM1.FRM"),
                                             wine.Path("drive_c/VB/proj/../PROJ/FORM1.FRM")}),
            (Paths{"C:\\VB\\PROJ\\FORM1.FRM", "C:\\VB\\PROJ\\FORM1.FRM"}));
  EXPECT_TRUE(shortNames.calls.empty());  // already 8.3: Wine is not asked
}

TEST(VisualBasicPaths, WineIsAskedOnceForTheLongOnes) {
  WinePrefix wine;
  const std::string longForm = "C:\\VB\\Long Project\\Main Form.frm";
  const std::string longDir = "C:\\VB\\Long Project";
  ScriptedShortNames shortNames({{longForm, "C:\\VB\\LONGPR~1\\MAINFO~1.FRM"}});
  wine.platform.shortNames = &shortNames;

  EXPECT_EQ(VisualBasicPaths(wine.platform, {wine.Path("drive_c/VB/Long Project/Main Form.frm"),
                                             wine.Path("drive_c/VB/PROJ/FORM1.FRM"),
                                             wine.Path("dosdevices/c:/VB/Long Project")}),
            // A path Wine has no short form for keeps its long one.
            (Paths{"C:\\VB\\LONGPR~1\\MAINFO~1.FRM", "C:\\VB\\PROJ\\FORM1.FRM", longDir}));
  // One call carrying both long paths: the path that is 8.3 already is left out of the question,
  // yet keeps its place in the answer.
  EXPECT_EQ(shortNames.calls, std::vector<Paths>{(Paths{longForm, longDir})});
}

TEST(VisualBasicPaths, WithoutWineTheLongFormStays) {
  WinePrefix wine;
  const std::string native = wine.Path("drive_c/VB/Long Project/Main Form.frm");
  const std::string longForm = "C:\\VB\\Long Project\\Main Form.frm";
  EXPECT_EQ(VisualBasicPath(wine.platform, native), longForm);  // none to ask

  ScriptedShortNames noWine({}, false);
  wine.platform.shortNames = &noWine;
  EXPECT_EQ(VisualBasicPath(wine.platform, native), longForm);
  // It was asked, and the lack of an answer is no error: the long form is the fallback.
  EXPECT_EQ(noWine.calls.size(), 1u);

  // No drive table, no prefix: nothing is asked (asking would make a prefix).
  ScriptedShortNames shortNames({{"Z:" + native, "Z:\\SHORT"}});
  const DriveTable none;
  Platform withoutPrefix{wine.dialogs, wine.files, none, wine.programExit, &shortNames};
  // The temporary directory may itself lie behind a link, so the expected text starts from the
  // canonical path, as the result does.
  std::string onZ = "Z:" + fs::canonical(native).string();
  std::replace(onZ.begin(), onZ.end(), '/', '\\');
  EXPECT_EQ(VisualBasicPath(withoutPrefix, native), onZ);
  EXPECT_TRUE(shortNames.calls.empty());
}

TEST(RunProgramOutput, GivesWhatTheProgramWroteOnlyWhenItSucceeded) {
  using std::chrono::milliseconds;
  EXPECT_EQ(RunProgramOutput("printf", {"%s\\0%s\\0", "a b", "$HOME;*"}, milliseconds(10000)),
            std::string("a b\0$HOME;*\0", 12));
  EXPECT_EQ(RunProgramOutput("false", {}, milliseconds(10000)), std::nullopt);
  EXPECT_EQ(RunProgramOutput("quorva-no-such-program", {}, milliseconds(10000)), std::nullopt);
  // A program that outlives its time is stopped.
  bool timedOut = false;
  EXPECT_EQ(RunProgramOutput("sleep", {"30"}, milliseconds(200), &timedOut), std::nullopt);
  EXPECT_TRUE(timedOut);
  EXPECT_EQ(RunProgramOutput("false", {}, milliseconds(10000), &timedOut), std::nullopt);
  EXPECT_FALSE(timedOut);
}

// True while the process runs (a process that has ended but is not yet reaped counts as ended).
bool Running(pid_t pid) {
  const std::string stat = TempDir::ReadPath("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

TEST(WineShortPathNames, AHungHelperIsStoppedWithWhatItStartedAndSaysSo) {
  TempDir dir;
  const std::string pidFile = dir.Path() + "grandchild.pid";
  // Like a winepath whose Wine hangs: a program it started holds standard output open.
  const std::string program =
      dir.Write("winepath", "#!/bin/sh\nsleep 300 &\necho $! > " + pidFile + "\nsleep 300\n");
  fs::permissions(program, fs::perms::owner_all);
  WineShortPathNames shortNames(program, std::chrono::milliseconds(1000));

  EXPECT_EQ(shortNames.ShortForms({"C:\\Long Name\\F.FRM"}), std::nullopt);

  EXPECT_EQ(shortNames.TakeFailureNotice(),
            program +
                " did not answer within 1 second and was stopped. The paths given to Visual "
                "Basic keep their long names.");
  EXPECT_EQ(shortNames.TakeFailureNotice(), "");  // told once
  const std::string pid = dir.Read("grandchild.pid");
  ASSERT_FALSE(pid.empty());
  // Killed at once; the system may take a moment to take it away.
  bool ended = false;
  for (int i = 0; i < 200 && !ended; ++i) {
    ended = !Running(std::stoi(pid));
    if (!ended)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(ended);
  // No second wait in the same run.
  EXPECT_EQ(shortNames.ShortForms({"C:\\Other Name\\F.FRM"}), std::nullopt);
  EXPECT_EQ(shortNames.Runs(), 1);
}

TEST(VisualBasicPaths, TheHelpersFailureIsToldAndTheLongFormsStay) {
  WinePrefix wine;
  ScriptedShortNames hung({}, false, "winepath did not answer.");
  wine.platform.shortNames = &hung;
  EXPECT_EQ(VisualBasicPath(wine.platform, wine.Path("drive_c/VB/Long Project/Main Form.frm")),
            "C:\\VB\\Long Project\\Main Form.frm");
  ASSERT_EQ(wine.dialogs.Messages().size(), 1u);
  EXPECT_EQ(wine.dialogs.Messages()[0].text, "winepath did not answer.");
}

}  // namespace
}  // namespace quorva
