// Where --save-code may write in a .vbp project: never over a file its member lines name.
#include <gtest/gtest.h>

#include "basic/text.h"
#include "batch/save_target.h"
#include "formfile/project_file.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

TEST(VbpSaveTarget, TheFilesOfTheMemberLinesAreTheProjects) {
  testing::TempDir dir;
  testing::TestPlatform t;
  dir.Write("P/Project1.vbp",
            "Type=Exe\nForm=Forms\\frmAbout.frm\nModule=Globals; Globals.bas\n"
            "Class=CPlayer; Classes/CPlayer.cls\nName=\"Project1\"\n");
  NoMainWindow window;
  Application app(t.platform, window);
  std::vector<std::string> forms;
  ASSERT_TRUE(ReadProjectFile(t.platform, app.project, forms, dir.Path() + "P/Project1.vbp",
                              "Project1.vbp"));
  const std::string p = dir.Path() + "P/";
  for (const std::string listed :
       {"Forms/frmAbout.frm", "Forms/frmAbout.frx", "Globals.bas", "Classes/CPlayer.cls"}) {
    // Named as the project names it: a data file with the X of its name.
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
