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

// A .vbp project as Visual Basic 6 writes it: forms in the folder and in subfolders, code
// modules and classes, and the lines that are neither.
const std::vector<std::string> kVbpLines = {
    "Type=Exe",
    "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#..\\STDOLE2.TLB#OLE Automation",
    "Object={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX",
    "Form=frmMain.frm",
    "Form=Forms\\frmAbout.frm",
    "Form=Forms/Sub/frmOpts.frm",
    "Module=Globals; Globals.bas",
    "Class=CPlayer; Classes\\CPlayer.cls",
    "UserControl=ctlDial.ctl",
    "Startup=\"frmMain\"",
    "Name=\"Project1\"",
};

TEST(ReadProjectFile, AVbpProjectListsTheFilesOfItsFormLines) {
  for (const std::string ending : {"\r\n", "\n"}) {
    SCOPED_TRACE(::testing::PrintToString(ending));
    TempDir dir;
    TestPlatform test;
    const std::string path = dir.Write("P/Project1.vbp", ProjectText(kVbpLines, ending));
    ProjectContext project;
    Forms forms;

    ASSERT_TRUE(ReadProjectFile(test.platform, project, forms, path, "Project1.vbp"));
    EXPECT_EQ(forms, (Forms{"frmMain.frm", "Forms\\frmAbout.frm", "Forms/Sub/frmOpts.frm"}));
    EXPECT_FALSE(project.apiModuleInProject);
    EXPECT_EQ(project.projectDir, dir.Path() + "P/");
    EXPECT_FALSE(project.formOnly);
    // No form to tell: Visual Basic 6.
    EXPECT_EQ(project.version, &VisualBasic6());
    EXPECT_TRUE(test.dialogs.Messages().empty());
  }
}

TEST(ReadProjectFile, AVbpProjectTakesTheVersionItsFormsTell) {
  const std::string vb3Form = "VERSION 2.00\r\nBegin Form Main\r\nEnd\r\n";
  const std::string vb4Form = "VERSION 4.00\r\nBegin VB.Form Main\r\nEnd\r\n";
  const std::string vb6Form = "VERSION 5.00\nBegin VB.Form Main\nEnd\n";
  const struct {
    std::string first;   // frmMain.frm, or none when empty
    std::string second;  // Forms\frmAbout.frm
    const VisualBasicVersion* version;
  } cases[] = {
      {vb4Form, vb6Form, &VisualBasic4()},
      {vb6Form, vb4Form, &VisualBasic6()},
      // A form that tells nothing, or is missing, leaves the next to tell.
      {vb3Form, vb4Form, &VisualBasic4()},
      {"", vb4Form, &VisualBasic4()},
      {vb3Form, vb3Form, &VisualBasic6()},
  };
  for (const auto& c : cases) {
    TempDir dir;
    TestPlatform test;
    const std::string path = dir.Write("Project1.VBP", ProjectText(kVbpLines, "\r\n"));
    if (!c.first.empty())
      dir.Write("frmMain.frm", c.first);
    dir.Write("Forms/frmAbout.frm", c.second);
    ProjectContext project;
    Forms forms;
    ASSERT_TRUE(ReadProjectFile(test.platform, project, forms, path, "Project1.VBP"));
    EXPECT_EQ(project.version, c.version) << c.first << c.second;
  }
}

TEST(ReadProjectFile, AVbpProjectListsTheApiModuleByItsModuleLine) {
  TempDir dir;
  TestPlatform test;
  const std::string with =
      dir.Write("a.vbp", "Form=frmMain.frm\r\nModule=QuorvaAPI; quorvapi.bas\r\n");
  const std::string without = dir.Write("b.vbp", "Form=frmMain.frm\r\nRelatedDoc=quorvapi.bas\r\n");
  ProjectContext project;
  Forms forms;
  ASSERT_TRUE(ReadProjectFile(test.platform, project, forms, with, "a.vbp"));
  EXPECT_TRUE(project.apiModuleInProject);
  ASSERT_TRUE(ReadProjectFile(test.platform, project, forms, without, "b.vbp"));
  EXPECT_FALSE(project.apiModuleInProject);
  // A .MAK project is Visual Basic 3's, whatever it read before.
  const std::string mak = dir.Write("c.mak", "FORM1.FRM\r\n");
  ASSERT_TRUE(ReadProjectFile(test.platform, project, forms, mak, "c.mak"));
  EXPECT_EQ(project.version, &VisualBasic3());
}

TEST(ReadProjectFile, AFormAloneTakesTheVersionOfItsFirstLine) {
  const struct {
    const char* text;
    const VisualBasicVersion* version;
  } cases[] = {
      {"VERSION 5.00\nBegin VB.Form Main\nEnd\n", &VisualBasic6()},
      {"VERSION 4.00\r\nBegin VB.Form Main\r\nEnd\r\n", &VisualBasic4()},
      {"VERSION 2.00\r\nBegin Form Main\r\nEnd\r\n", &VisualBasic3()},
      // A version Quorva does not know is refused when the form is read.
      {"VERSION 9.00\r\nBegin VB.Form Main\r\nEnd\r\n", &VisualBasic3()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir dir;
    TestPlatform test;
    const std::string path = dir.Write("frmMain.frm", c.text);
    ProjectContext project;
    Forms forms;
    ASSERT_TRUE(ReadProjectFile(test.platform, project, forms, path, "frmMain.frm"));
    EXPECT_TRUE(project.formOnly);
    EXPECT_EQ(forms, (Forms{"frmMain.frm"}));
    EXPECT_EQ(project.version, c.version);
  }
}

}  // namespace
}  // namespace quorva
