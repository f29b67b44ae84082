#include "formfile/project_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

using testing::TempDir;
using testing::TestPlatform;
using Forms = std::vector<std::string>;

// The lines of a project file, joined by the given line ending.
std::string ProjectText(const std::vector<std::string>& lines, const std::string& ending) {
  std::string text;
  for (const std::string& line : lines)
    text += line + ending;
  return text;
}

const std::vector<std::string> kProjectLines = {
    "  FORM1.FRM  ", "..\\SHARED\\form2.frm",       "C:\\COMMON\\QuorvApi.Bas", "MODULE1.BAS",
    "THREED.VBX",    "ProjWinSize=152,402,248,215", "Title=\"Sample\"",
};

TEST(ReadProjectFile, ListsTrimmedFormsWhateverTheLineEnding) {
  for (const std::string ending : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(::testing::PrintToString(ending));
    TempDir dir;
    TestPlatform test;
    const std::string path = dir.Write("VB/PROJ.MAK", ProjectText(kProjectLines, ending));
    ProjectContext project;
    project.formFile = "OLD.FRM";
    Forms forms = {"stale entry"};

    ASSERT_TRUE(ReadProjectFile(test.platform, project, forms, "  " + path + " ", " PROJ.MAK "));
    EXPECT_EQ(forms, (Forms{"FORM1.FRM", "..\\SHARED\\form2.frm"}));
    EXPECT_TRUE(project.apiModuleInProject);
    EXPECT_EQ(project.projectPath, path);
    EXPECT_EQ(project.projectFile, "PROJ.MAK");
    EXPECT_EQ(project.projectDir, dir.Path() + "VB/");
    EXPECT_EQ(project.formFile, "");
    EXPECT_TRUE(test.dialogs.Messages().empty());
  }
}

TEST(ReadProjectFile, ApiModuleFlagDescribesTheProjectReadLast) {
  TempDir dir;
  TestPlatform test;
  const std::string withApi = dir.Write("a.mak", "quorvapi.bas\r\nFORM1.FRM\r\n");
  const std::string without = dir.Write("b.mak", "FORM1.FRM\r\nQUORVAPI.TXT\r\n");
  ProjectContext project;
  Forms forms;
  ASSERT_TRUE(ReadProjectFile(test.platform, project, forms, withApi, "a.mak"));
  EXPECT_TRUE(project.apiModuleInProject);
  ASSERT_TRUE(ReadProjectFile(test.platform, project, forms, without, "b.mak"));
  EXPECT_FALSE(project.apiModuleInProject);
  EXPECT_EQ(forms, (Forms{"FORM1.FRM"}));
}

TEST(ReadProjectFile, RefusesANameWithoutTheMakExtension) {
  TempDir dir;
  for (const std::string name : {"PROJ.TXT", "PROJ.MAKE", "PROJMAK"}) {
    SCOPED_TRACE(name);
    TestPlatform test;
    const std::string path = dir.Write(name, "FORM1.FRM\r\n");
    ProjectContext project;
    project.projectPath = "/old/OLD.MAK";
    Forms forms = {"FORM9.FRM"};

    EXPECT_FALSE(ReadProjectFile(test.platform, project, forms, path, name));
    ASSERT_EQ(test.dialogs.Messages().size(), 1u);
    EXPECT_EQ(test.dialogs.Messages()[0].text,
              "Project files must have this file extension:\n\r\n\r                       .MAK");
    EXPECT_EQ(test.dialogs.Messages()[0].icon, Icon::Information);
    EXPECT_EQ(project.projectPath, "");
    EXPECT_TRUE(forms.empty());
  }
}

TEST(ReadProjectFile, ReportsAProjectFileThatCannotBeOpened) {
  TempDir dir;
  TestPlatform test;
  const std::string path = dir.Path() + "GONE.MAK";
  ProjectContext project;
  project.apiModuleInProject = true;
  Forms forms = {"FORM9.FRM"};

  EXPECT_FALSE(ReadProjectFile(test.platform, project, forms, path, "GONE.MAK"));
  ASSERT_EQ(test.dialogs.Messages().size(), 1u);
  EXPECT_EQ(test.dialogs.Messages()[0].text,
            "File not found\n\r\n\rQuorva can't open this project file:\n\r\n\r" + path);
  // The names stay, for the status lines that name the picked project.
  EXPECT_EQ(project.projectPath, path);
  EXPECT_EQ(project.projectDir, dir.Path());
  EXPECT_FALSE(project.apiModuleInProject);
  EXPECT_TRUE(forms.empty());
}

TEST(ReadProjectFile, FindsTheFileWhateverItsLetterCaseOnDisk) {
  TempDir dir;
  TestPlatform test;
  dir.Write("proj.mak", "form1.frm\r\n");
  ProjectContext project;
  Forms forms;
  ASSERT_TRUE(ReadProjectFile(test.platform, project, forms, dir.Path() + "PROJ.MAK", "PROJ.MAK"));
  EXPECT_EQ(forms, (Forms{"form1.frm"}));
}

}  // namespace
}  // namespace quorva
