// How each project format reads and writes the lines that list its members.
#include "versions/project_format.h"

#include <gtest/gtest.h>

#include "versions/visual_basic_version.h"

namespace quorva {
namespace {

TEST(ProjectFormat, AVbpLineListsItsFormModuleOrClass) {
  const struct {
    const char* line;
    MemberKind kind;
    const char* name;
    const char* file;
  } cases[] = {
      {"Form=frmMain.frm", MemberKind::Form, "", "frmMain.frm"},
      {"Form=Forms\\frmAbout.frm", MemberKind::Form, "", "Forms\\frmAbout.frm"},
      {"form = Forms/Sub/frmX.frm ", MemberKind::Form, "", "Forms/Sub/frmX.frm"},
      {"Module=Globals; Globals.bas", MemberKind::Module, "Globals", "Globals.bas"},
      {"Class=CPlayer; Classes\\CPlayer.cls", MemberKind::Class, "CPlayer", "Classes\\CPlayer.cls"},
      {"MODULE=NoName.bas", MemberKind::Module, "", "NoName.bas"},
      // Related files: the key kept as the member's name, the resource file's quotes dropped.
      {"UserControl=ctlDial.ctl", MemberKind::Related, "UserControl", "ctlDial.ctl"},
      {"PropertyPage=Pages\\ppgDial.pag", MemberKind::Related, "PropertyPage",
       "Pages\\ppgDial.pag"},
      {"ResFile32=\"Project1.RES\"", MemberKind::Related, "ResFile32", "Project1.RES"},
      {"Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#..\\STDOLE2.TLB#OLE Automation",
       MemberKind::Other, "", ""},
      {"Startup=\"frmMain\"", MemberKind::Other, "", ""},
      {"[MS Transaction Server]", MemberKind::Other, "", ""},
      {"frmMain.frm", MemberKind::Other, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectMember member = kVbpProject.readMember(c.line);
    EXPECT_EQ(member.kind, c.kind);
    EXPECT_EQ(member.name, c.name);
    EXPECT_EQ(member.file, c.file);
  }
  EXPECT_EQ(kVbpProject.writeMember({MemberKind::Form, "", "Forms\\frmAbou0.frm"}),
            "Form=Forms\\frmAbou0.frm");
  EXPECT_EQ(kVbpProject.writeMember({MemberKind::Module, "QuorvaAPI", "quorvapi.bas"}),
            "Module=QuorvaAPI; quorvapi.bas");
  EXPECT_EQ(kVbpProject.writeMember({MemberKind::Class, "CPlayer", "CPlayer.cls"}),
            "Class=CPlayer; CPlayer.cls");
  EXPECT_EQ(kVbpProject.writeMember({MemberKind::Related, "PropertyPage", "ppgDial.pag"}),
            "PropertyPage=ppgDial.pag");
  EXPECT_EQ(kVbpProject.writeMember({MemberKind::Related, "ResFile32", "Project1.RES"}),
            "ResFile32=\"Project1.RES\"");
}

TEST(ProjectFormat, AMakLineIsItsFileWhateverItsKind) {
  const struct {
    const char* line;
    MemberKind kind;
    const char* file;
  } cases[] = {
      {"  FORM1.FRM ", MemberKind::Form, "FORM1.FRM"},
      {"c:\\vb\\common\\about.frm", MemberKind::Form, "c:\\vb\\common\\about.frm"},
      {"MODULE1.BAS", MemberKind::Module, "MODULE1.BAS"},
      {"GRID.VBX", MemberKind::Other, "GRID.VBX"},
      {"ProjWinSize=152,402,248,215", MemberKind::Other, "ProjWinSize=152,402,248,215"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectMember member = kMakProject.readMember(c.line);
    EXPECT_EQ(member.kind, c.kind);
    EXPECT_EQ(member.file, c.file);
  }
  EXPECT_EQ(kMakProject.writeMember({MemberKind::Module, "", "quorvapi.bas"}), "quorvapi.bas");
}

TEST(ProjectFormat, TheApiModuleIsListedByItsLineOnly) {
  EXPECT_TRUE(kMakProject.listsApiModule("C:\\COMMON\\quorvapi.bas"));
  EXPECT_TRUE(kVbpProject.listsApiModule("Module=QuorvaAPI; quorvapi.bas"));
  EXPECT_TRUE(kVbpProject.listsApiModule("Module=Api; ..\\Shared\\QUORVAPI.BAS"));
  // Not a module line, or another file whose name holds the module's.
  EXPECT_FALSE(kVbpProject.listsApiModule("RelatedDoc=quorvapi.bas"));
  EXPECT_FALSE(kVbpProject.listsApiModule("Module=Old; old_quorvapi.bas"));
  EXPECT_EQ(&VisualBasic3().project, &kMakProject);
  EXPECT_EQ(&VisualBasic4().project, &kVbpProject);
  EXPECT_EQ(&VisualBasic6().project, &kVbpProject);
}

}  // namespace
}  // namespace quorva
