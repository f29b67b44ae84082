// quorva-convert on a .vbp project: where --save-code may not write (a file its member lines
// name), and the controls the string-space limit leaves over converted on a form in a subfolder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "basic/text.h"
#include "batch/batch_run.h"
#include "batch/save_target.h"
#include "formfile/project_file.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using Files = std::map<std::string, std::string>;

Files Snapshot(const std::string& dir) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), dir).string()] = TempDir::ReadPath(entry.path().string());
  }
  return files;
}

// A form with count labels of long captions: more than one paint routine's string space.
std::string ManyLabels(int count) {
  std::string form = "VERSION 5.00\r\nBegin VB.Form frmBig\r\n";
  for (int i = 1; i <= count; ++i) {
    form += "   Begin VB.Label Label" + std::to_string(i) + "\r\n";
    form += "      Caption         =   \"" + std::string(200, 'a' + i % 26) + "\"\r\n";
    form += "      Height          =   255\r\n      Top             =   " + std::to_string(20 * i) +
            "\r\n      Width           =   1200\r\n   End\r\n";
  }
  return form + "End\r\nAttribute VB_Name = \"frmBig\"\r\n";
}

TEST(VbpUntilDone, TheFormInASubfolderIsConvertedIntoOneNewFormBesideIt) {
  TempDir dir;
  dir.Write("P/P.vbp", "Type=Exe\r\nForm=Forms\\Big.frm\r\nName=\"P\"\r\n");
  dir.Write("P/Forms/Big.frm", ManyLabels(300));
  const Files before = Snapshot(dir.Path());
  ::setenv("WINEPREFIX", "/nonexistent/quorva-test-prefix", 1);
  std::ostringstream out, err;

  ASSERT_EQ(RunBatch({dir.Path() + "P/P.vbp", "--new-project", "--until-done"}, out, err), 0)
      << err.str();

  EXPECT_NE(err.str().find("Convert the remaining controls now\n-> Yes\n"), std::string::npos);
  Files after = Snapshot(dir.Path());
  for (const auto& [path, bytes] : before)
    EXPECT_EQ(after[path], bytes) << path;
  std::set<std::string> names;
  for (const auto& [path, bytes] : after)
    names.insert(path);
  EXPECT_EQ(names, (std::set<std::string>{"P/P.vbp", "P/Forms/Big.frm", "P/P0.vbp",
                                          "P/Forms/Big0.frm", "P/quorvapi.bas"}));
  EXPECT_EQ(after["P/P0.vbp"],
            "Type=Exe\r\nForm=Forms\\Big0.frm\r\nModule=QuorvaAPI; quorvapi.bas\r\nName=\"P\"\r\n");
  EXPECT_EQ(after["P/Forms/Big0.frm"].find("Begin VB.Label"), std::string::npos);
}

TEST(VbpSaveTarget, TheFilesOfTheMemberLinesAreTheProjects) {
  testing::TempDir dir;
  testing::TestPlatform t;
  dir.Write("P/Project1.vbp",
            "Type=Exe\nForm=Forms\\frmAbout.frm\nModule=Globals; Globals.bas\n"
            "Class=CPlayer; Classes/CPlayer.cls\nUserControl=Controls\\ctlDial.ctl\n"
            "Name=\"Project1\"\n");
  NoMainWindow window;
  Application app(t.platform, window);
  std::vector<std::string> forms;
  ASSERT_TRUE(ReadProjectFile(t.platform, app.project, forms, dir.Path() + "P/Project1.vbp",
                              "Project1.vbp"));
  const std::string p = dir.Path() + "P/";
  for (const std::string listed :
       {"Forms/frmAbout.frm", "Forms/frmAbout.frx", "Globals.bas", "Classes/CPlayer.cls",
        "Project1.vbw", "PROJECT1.VBW", "Controls/ctlDial.ctl", "Controls/ctlDial.ctx"}) {
    // Named as the project names it: a data file with the X of its name, a user control's
    // binary companion beside it, the window positions beside the project named like it
    // (existing or not).
    const std::optional<std::string> refused = ProjectFileAt(app, p + listed);
    ASSERT_TRUE(refused.has_value()) << listed;
    EXPECT_TRUE(EqualsIgnoreCase(*refused, p + listed)) << *refused;
  }
  // A setting's value is no file of the project.
  EXPECT_EQ(ProjectFileAt(app, p + "Project1\""), std::nullopt);
  EXPECT_EQ(ProjectFileAt(app, p + "code.txt"), std::nullopt);
}

}  // namespace
}  // namespace quorva
