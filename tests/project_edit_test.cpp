#include "formfile/project_edit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

using testing::TempDir;
using testing::TestPlatform;
using Names = std::set<std::string>;

constexpr const char* kFailure =
    "\n\r\n\rProblem encountered while replacing an entry in a .MAK file";

Names FilesIn(const std::string& directory) {
  Names names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(InsertProjectLine, WritesTheNewFirstLineAndKeepsTheNextFreeBackup) {
  TempDir dir;
  TestPlatform test;
  const std::string original = "FORM1.FRM\r\n  MODULE1.BAS  \r\nProjWinSize=1,2,3,4";
  dir.Write("PROJ.MAK", original);
  dir.Write("PROJ.BAK", "older backup");

  EXPECT_EQ(InsertProjectLine(test.platform, dir.Path(), " PROJ.MAK ", " quorvapi.bas "),
            "PROJ0.BAK");
  EXPECT_EQ(dir.Read("PROJ.MAK"),
            "quorvapi.bas\r\nFORM1.FRM\r\n  MODULE1.BAS  \r\nProjWinSize=1,2,3,4\r\n");
  EXPECT_EQ(dir.Read("PROJ0.BAK"), original);
  EXPECT_EQ(dir.Read("PROJ.BAK"), "older backup");
  EXPECT_EQ(FilesIn(dir.Path()), (Names{"PROJ.MAK", "PROJ.BAK", "PROJ0.BAK"}));
  EXPECT_TRUE(test.dialogs.Messages().empty());
}

TEST(ReplaceProjectLine, OldLineMatchingNothingStillRewritesTrimmed) {
  TempDir dir;
  TestPlatform test;
  const std::string original = "  FORM1.FRM\r\nMODULE1.BAS   \r\n";
  dir.Write("PROJ.MAK", original);

  EXPECT_EQ(ReplaceProjectLine(test.platform, dir.Path(), "PROJ.MAK", "OTHER.FRM", "NEW.FRM"),
            "PROJ.BAK");
  EXPECT_EQ(dir.Read("PROJ.MAK"), "FORM1.FRM\r\nMODULE1.BAS\r\n");
  EXPECT_EQ(dir.Read("PROJ.BAK"), original);
}

TEST(ReplaceProjectLine, ReplacesEveryTrimmedLineEqualInLetterCase) {
  TempDir dir;
  TestPlatform test;
  dir.Write("PROJ.MAK", "..\\A\\FORM1.FRM\r\n ..\\A\\FORM1.FRM \r\n..\\a\\form1.frm\r\n");

  EXPECT_EQ(
      ReplaceProjectLine(test.platform, dir.Path(), "PROJ.MAK", " ..\\A\\FORM1.FRM", "FORM1.FRM "),
      "PROJ.BAK");
  EXPECT_EQ(dir.Read("PROJ.MAK"), "FORM1.FRM\r\nFORM1.FRM\r\n..\\a\\form1.frm\r\n");
}

TEST(ReplaceProjectLine, ReadsEveryLineEndingAndWritesCrLf) {
  for (const std::string ending : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(::testing::PrintToString(ending));
    TempDir dir;
    TestPlatform test;
    dir.Write("PROJ.MAK", "A.FRM" + ending + "B.BAS" + ending + "C=1" + ending);
    EXPECT_EQ(ReplaceProjectLine(test.platform, dir.Path(), "PROJ.MAK", "B.BAS", "D.BAS"),
              "PROJ.BAK");
    EXPECT_EQ(dir.Read("PROJ.MAK"), "A.FRM\r\nD.BAS\r\nC=1\r\n");
  }
}

TEST(ReplaceProjectLine, ProjectFileFoundWhateverItsLetterCase) {
  TempDir dir;
  TestPlatform test;
  dir.Write("proj.mak", "A.FRM\r\n");
  EXPECT_EQ(ReplaceProjectLine(test.platform, dir.Path(), "PROJ.MAK", "A.FRM", "B.FRM"),
            "PROJ.BAK");
  EXPECT_EQ(dir.Read("proj.mak"), "B.FRM\r\n");
  EXPECT_EQ(FilesIn(dir.Path()), (Names{"proj.mak", "PROJ.BAK"}));
}

TEST(ProjectEdit, NothingToEditReturnsEmptyWithoutAMessage) {
  TempDir dir;
  dir.Write("PROJ.MAK", "A.FRM\r\n");
  dir.Write("PROJECT", "A.FRM\r\n");
  const struct {
    const char* title;
    std::string directory;
    std::string file;
  } cases[] = {
      {"no directory", "  ", "PROJ.MAK"},
      {"no file name", dir.Path(), " "},
      {"missing file", dir.Path(), "OTHER.MAK"},
      {"name without a point", dir.Path(), "PROJECT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TestPlatform test;
    EXPECT_EQ(InsertProjectLine(test.platform, c.directory, c.file, "X.BAS"), "");
    EXPECT_EQ(ReplaceProjectLine(test.platform, c.directory, c.file, "A.FRM", "B.FRM"), "");
    EXPECT_TRUE(test.dialogs.Messages().empty());
  }
  EXPECT_EQ(FilesIn(dir.Path()), (Names{"PROJ.MAK", "PROJECT"}));
}

TEST(ProjectEdit, FailureWhileWritingLeavesTheProjectFileAsItWas) {
  TempDir dir;
  TestPlatform test;
  const std::string original = "  A.FRM\r\nB.BAS\n";
  dir.Write("PROJ.MAK", original);
  std::filesystem::create_directory(dir.Path() + "PROJ0.TMP");  // where the new text would go

  EXPECT_EQ(ReplaceProjectLine(test.platform, dir.Path(), "PROJ.MAK", "A.FRM", "C.FRM"), "");
  EXPECT_EQ(dir.Read("PROJ.MAK"), original);
  EXPECT_EQ(FilesIn(dir.Path()), (Names{"PROJ.MAK", "PROJ0.TMP"}));
  ASSERT_EQ(test.dialogs.Messages().size(), 1u);
  EXPECT_EQ(test.dialogs.Messages()[0].text, std::string("Path/File access error") + kFailure);
}

TEST(ProjectEdit, ReadOnlyDirectoryLeavesTheProjectFileAsItWas) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "permissions do not bind the superuser";
  TempDir dir;
  TestPlatform test;
  const std::string original = "A.FRM\r\n";
  dir.Write("P/PROJ.MAK", original);
  ASSERT_EQ(::chmod((dir.Path() + "P").c_str(), 0555), 0);

  EXPECT_EQ(InsertProjectLine(test.platform, dir.Path() + "P/", "PROJ.MAK", "X.BAS"), "");
  EXPECT_EQ(dir.Read("P/PROJ.MAK"), original);
  EXPECT_EQ(FilesIn(dir.Path() + "P"), (Names{"PROJ.MAK"}));
  ASSERT_EQ(test.dialogs.Messages().size(), 1u);
  EXPECT_EQ(test.dialogs.Messages()[0].text, std::string("Permission denied") + kFailure);
}

TEST(ProjectEdit, AReadOnlyProjectFileIsRefusedAndTheNewOneKeepsTheOldPermissions) {
  TempDir dir;
  TestPlatform test;
  const std::string path = dir.Write("PROJ.MAK", "FORM1.FRM\r\n");
  ::chmod(path.c_str(), 0444);
  EXPECT_EQ(ReplaceProjectLine(test.platform, dir.Path(), "PROJ.MAK", "FORM1.FRM", "FORM2.FRM"),
            "");
  EXPECT_EQ(dir.Read("PROJ.MAK"), "FORM1.FRM\r\n");
  EXPECT_EQ(FilesIn(dir.Path()), Names{"PROJ.MAK"});
  ASSERT_EQ(test.dialogs.Messages().size(), 1u);
  EXPECT_EQ(test.dialogs.Messages()[0].text,
            "Permission denied\n\r\n\r" + path +
                " is read-only, so Quorva leaves it as it is.\n\r\n\rMake it writable, then try "
                "again.");

  // A writable project file is replaced by one with its own permission bits.
  ::chmod(path.c_str(), 0640);
  EXPECT_EQ(InsertProjectLine(test.platform, dir.Path(), "PROJ.MAK", "quorvapi.bas"), "PROJ.BAK");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(dir.Read("PROJ.MAK"), "quorvapi.bas\r\nFORM1.FRM\r\n");
}

TEST(ReplaceProjectMember, AVbpFileRenamesTheMemberAndKeepsEveryOtherLineAsItWas) {
  TempDir dir;
  TestPlatform test;
  const std::string original =
      "Type=Exe\r\nForm=frmMain.frm\r\n Form=Forms\\frmAbout.frm \nForm=Other\\frmAbout.frm\r\n"
      "Module=About; Forms\\frmAbout.frm\r\nTitle=\"Forms\\frmAbout.frm\"  \r\n";
  dir.Write("Project1.vbp", original);

  EXPECT_EQ(ReplaceProjectMember(test.platform, kVbpProject, dir.Path(), "Project1.vbp",
                                 "Forms\\frmAbout.frm", "Forms\\frmAbou0.frm"),
            "Project1.BAK");
  // A member line that names the file is written anew, its kind and name kept; a setting that
  // holds the same text is no member and stays, blanks and all.
  EXPECT_EQ(dir.Read("Project1.vbp"),
            "Type=Exe\r\nForm=frmMain.frm\r\nForm=Forms\\frmAbou0.frm\r\n"
            "Form=Other\\frmAbout.frm\r\nModule=About; Forms\\frmAbou0.frm\r\n"
            "Title=\"Forms\\frmAbout.frm\"  \r\n");
  EXPECT_EQ(dir.Read("Project1.BAK"), original);
  EXPECT_TRUE(test.dialogs.Messages().empty());
}

TEST(AddProjectMember, TheApiModuleGoesWhereTheFormatPutsIt) {
  const ProjectMember api{MemberKind::Module, "QuorvaAPI", "quorvapi.bas"};
  const struct {
    const ProjectFormat* format;
    std::string original;
    std::string expected;
  } cases[] = {
      {&kVbpProject,
       "Type=Exe\r\nReference=*\\G{0}#2.0#0#stdole2.tlb#OLE\r\nForm=frmMain.frm\r\n"
       "Class=CPlayer; CPlayer.cls\r\nObject={1}#2.0#0; MSCOMCTL.OCX\r\nStartup=\"frmMain\"\n",
       "Type=Exe\r\nReference=*\\G{0}#2.0#0#stdole2.tlb#OLE\r\nForm=frmMain.frm\r\n"
       "Class=CPlayer; CPlayer.cls\r\nModule=QuorvaAPI; quorvapi.bas\r\n"
       "Object={1}#2.0#0; MSCOMCTL.OCX\r\nStartup=\"frmMain\"\r\n"},
      // No member: after the Type= line Visual Basic writes first, else first.
      {&kVbpProject, "Type=Exe\r\nName=\"P\"\r\n",
       "Type=Exe\r\nModule=QuorvaAPI; quorvapi.bas\r\nName=\"P\"\r\n"},
      {&kVbpProject, "Name=\"P\"\r\n", "Module=QuorvaAPI; quorvapi.bas\r\nName=\"P\"\r\n"},
      {&kMakProject, "FORM1.FRM\r\n  MODULE1.BAS\r\n",
       "quorvapi.bas\r\nFORM1.FRM\r\n  MODULE1.BAS\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.original);
    TempDir dir;
    TestPlatform test;
    dir.Write("P.vbp", c.original);
    EXPECT_EQ(AddProjectMember(test.platform, *c.format, dir.Path(), "P.vbp", api), "P.BAK");
    EXPECT_EQ(dir.Read("P.vbp"), c.expected);
    EXPECT_EQ(dir.Read("P.BAK"), c.original);
  }
}

TEST(ReplaceProjectMember, AFailedVbpEditNamesTheVbpFile) {
  TempDir dir;
  TestPlatform test;
  dir.Write("P.vbp", "Form=a.frm\r\n");
  std::filesystem::create_directory(dir.Path() + "P0.TMP");  // where the new text would go

  EXPECT_EQ(ReplaceProjectMember(test.platform, kVbpProject, dir.Path(), "P.vbp", "a.frm", "b.frm"),
            "");
  ASSERT_EQ(test.dialogs.Messages().size(), 1u);
  EXPECT_EQ(test.dialogs.Messages()[0].text,
            "Path/File access error\n\r\n\rProblem encountered while replacing an entry in a .vbp "
            "file");
  EXPECT_EQ(dir.Read("P.vbp"), "Form=a.frm\r\n");
  EXPECT_EQ(FilesIn(dir.Path()), (Names{"P.vbp", "P0.TMP"}));
}

}  // namespace
}  // namespace quorva
