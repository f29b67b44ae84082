// A Visual Basic 4 to 6 project (.vbp) through the whole run: its forms converted where they
// lie, subfolders too, the new project that lists each new form in place of its form and the
// API module once, every other line kept in its place, the lines of its modules and classes
// that still name a removed control, the backup copy with the window positions file, and the
// user's files left as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "conversion/picking.h"
#include "pipeline/execute_conversion.h"
#include "rewrite/all_forms.h"
#include "rewrite/backup_copy.h"
#include "rewrite/new_project.h"
#include "support/conversion_fixture.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::FormText;
using testing::TempDir;
using Names = std::vector<std::string>;
using Tree = std::map<std::string, std::string>;

// Joins lines with the line ending, each line followed by it.
std::string Lines(const Names& lines, const std::string& ending = "\r\n") {
  std::string text;
  for (const std::string& line : lines)
    text += line + ending;
  return text;
}

const Names kProjectLines = {
    "Type=Exe",
    "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#..\\..\\WINDOWS\\SYSTEM\\"
    "STDOLE2.TLB#OLE Automation",
    "Object={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX",
    "Form=frmMain.frm",
    "Form=Forms\\frmAbout.frm",
    "Form=Forms/Sub/frmOpts.frm",
    "Module=Globals; Globals.bas",
    "Class=CPlayer; Classes\\CPlayer.cls",
    "UserControl=ctlDial.ctl",
    "Startup=\"frmMain\"",
    "Name=\"Project1\"",
    "ExeName32=\"Project1.exe\"",
    "[MS Transaction Server]",
    "AutoRefresh=1",
};

// The project's version is told by frmMain, which has no control to convert.
const std::string kMainForm = FormText({
    "VERSION 5.00",
    "Begin VB.Form frmMain",
    "   Caption         =   \"Main\"",
    "End",
    "Attribute VB_Name = \"frmMain\"",
    "Option Explicit",
});

// Forms as Visual Basic 6 writes them, one label each, whose code reads the label's caption.
std::string LabelForm(const std::string& form, const std::string& label) {
  return FormText({
      "VERSION 5.00",
      "Begin VB.Form " + form,
      "   Caption         =   \"" + form + "\"",
      "   Begin VB.Label " + label,
      "      Caption         =   \"Title\"",
      "      Height          =   255",
      "      Left            =   120",
      "      TabIndex        =   0",
      "      Top             =   240",
      "      Width           =   1200",
      "   End",
      "End",
      "Attribute VB_Name = \"" + form + "\"",
      "Attribute VB_PredeclaredId = True",
      "Option Explicit",
      "Private Sub Form_Click()",
      "   " + label + ".Caption = \"Clicked\"",
      "End Sub",
  });
}

const std::string kGlobals = FormText({
    "Attribute VB_Name = \"Globals\"",
    "Public Sub HideTitle()",
    "    frmAbout.lblTitle.Visible = False",
    "End Sub",
});

const std::string kPlayer = FormText({
    "VERSION 1.0 CLASS",
    "BEGIN",
    "  MultiUse = -1  'True",
    "END",
    "Attribute VB_Name = \"CPlayer\"",
    "Option Explicit",
    "Public Sub Play()",
    "    frmAbout.lblTitle.Caption = \"Playing\"",
    "    lblTitle.Caption = \"not the form's\"",
    "End Sub",
});

// The project Project1.vbp in VB/P of a temporary directory.
struct VbpFolder {
  explicit VbpFolder(const std::string& projectText = Lines(kProjectLines)) {
    dir.Write("VB/P/Project1.vbp", projectText);
    dir.Write("VB/P/Project1.vbw", "frmMain = 22, 29, 740, 496, , 0, 0, 740, 496, C\r\n");
    dir.Write("VB/P/frmMain.frm", kMainForm);
    dir.Write("VB/P/Forms/frmAbout.frm", LabelForm("frmAbout", "lblTitle"));
    dir.Write("VB/P/Forms/frmAbout.frx", std::string("\x04\0\0\0Note", 8));
    dir.Write("VB/P/Forms/Sub/frmOpts.frm", LabelForm("frmOpts", "lblOpts"));
    dir.Write("VB/P/Globals.bas", kGlobals);
    dir.Write("VB/P/Classes/CPlayer.cls", kPlayer);
    dir.Write("VB/P/ctlDial.ctl", "VERSION 5.00\r\nBegin VB.UserControl ctlDial\r\nEnd\r\n");
    original = Files();
  }

  // Every file below the project's folder, by its relative path.
  Tree Files() const {
    Tree files;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
      if (entry.is_regular_file())
        files[fs::relative(entry.path(), path).string()] = TempDir::ReadPath(entry.path().string());
    }
    return files;
  }
  // The original files as they are now.
  Tree OriginalsNow() const {
    Tree now;
    for (const auto& [name, bytes] : original)
      now[name] = TempDir::ReadPath(path + name);
    return now;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : Files())
      names.push_back(name);
    return names;
  }
  std::string Read(const std::string& name) const { return TempDir::ReadPath(path + name); }

  TempDir dir;
  std::string path = dir.Path() + "VB/P/";
  Tree original;
};

// The picking dialogs answered with the project, one of its forms and every control.
struct Picking : PickingDialogs {
  Picking(Application& app, std::string projectPath, std::string form)
      : app(app), projectPath(std::move(projectPath)), form(std::move(form)) {}
  std::optional<ChosenProject> ChooseProject() override {
    return ChosenProject{projectPath, fs::path(projectPath).filename().string()};
  }
  std::string ChooseForm(const std::vector<std::string>& forms) override {
    offered = forms;
    return form;
  }
  void ChooseControls(SelectionLists& lists) override {
    AddAllToSelection(app.platform.dialogs, lists);
    AcceptSelection(app, lists);
  }
  Application& app;
  std::string projectPath;
  std::string form;
  std::vector<std::string> offered;
};

struct ProgramRun {
  explicit ProgramRun(const std::string& projectPath,
                      const std::string& form = "Forms\\frmAbout.frm")
      : picking(app, projectPath, form) {}

  // Picks the project, the form and every control, converts, and makes the new project; true
  // when the program ended there.
  bool PickConvertAndCreate() {
    SelectionLists lists;
    EXPECT_TRUE(PickProject(app, picking, lists));
    EXPECT_TRUE(PickForm(app, picking, lists));
    EXPECT_TRUE(PickControls(app, picking, lists));
    t.dialogs.QueueAnswer(Answer::No);
    ExecuteConversion(app);
    try {
      CreateNewFormAndProject(app);
    } catch (const ProgramEnd& end) {
      return end.done;
    }
    return false;
  }

  testing::TestPlatform t;
  NoMainWindow window;
  Application app{t.platform, window};
  Picking picking;
};

TEST(VbpProject, TheNewProjectListsTheNewFormInItsSubfolderAndTheApiModuleOnce) {
  for (const std::string ending : {"\r\n", "\n"}) {
    SCOPED_TRACE(ending == "\n" ? "LF only" : "CR LF");
    VbpFolder p(Lines(kProjectLines, ending));
    ProgramRun run(p.path + "Project1.vbp");

    EXPECT_TRUE(run.PickConvertAndCreate());

    EXPECT_EQ(run.picking.offered,
              (Names{"frmMain.frm", "Forms\\frmAbout.frm", "Forms/Sub/frmOpts.frm"}));
    EXPECT_EQ(run.app.project.version, &VisualBasic6());
    EXPECT_EQ(run.app.project.formFile, "Forms/frmAbout.frm");
    // Every line in its place, the form's line naming the new form by the form's own path, the
    // module's line after the last member line.
    EXPECT_EQ(p.Read("Project0.vbp"), Lines({
                                          kProjectLines[0],
                                          kProjectLines[1],
                                          kProjectLines[2],
                                          "Form=frmMain.frm",
                                          "Form=Forms\\frmAbou0.frm",
                                          "Form=Forms/Sub/frmOpts.frm",
                                          "Module=Globals; Globals.bas",
                                          "Class=CPlayer; Classes\\CPlayer.cls",
                                          "Module=QuorvaAPI; quorvapi.bas",
                                          "UserControl=ctlDial.ctl",
                                          "Startup=\"frmMain\"",
                                          "Name=\"Project1\"",
                                          "ExeName32=\"Project1.exe\"",
                                          "[MS Transaction Server]",
                                          "AutoRefresh=1",
                                      }));
    // The new form beside its form, which it keeps sharing the data file with; no .vbw.
    std::vector<std::string> names;
    for (const auto& [name, bytes] : p.original)
      names.push_back(name);
    names.push_back("Forms/frmAbou0.frm");
    names.push_back("Project0.vbp");
    names.push_back("quorvapi.bas");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(p.Names(), names);
    EXPECT_NE(p.Read("Forms/frmAbou0.frm").find("Begin VB.Form frmAbout"), std::string::npos);
    EXPECT_EQ(p.Read("Forms/frmAbou0.frm").find("Begin VB.Label lblTitle"), std::string::npos);
    EXPECT_EQ(p.OriginalsNow(), p.original);

    // The module's and the class's lines that reach the removed label through the form;
    // the class's own unqualified name is none of the form's.
    EXPECT_EQ(run.app.conversion.remainingReferences,
              (Names{"Globals.bas:3: frmAbout.lblTitle.Visible = False",
                     "Classes/CPlayer.cls:8: frmAbout.lblTitle.Caption = \"Playing\""}));
  }
}

TEST(VbpProject, AProjectThatListsTheApiModuleGetsNoSecondLine) {
  Names lines = kProjectLines;
  lines.insert(lines.begin() + 4, "Module=QuorvaAPI; quorvapi.bas");
  VbpFolder p(Lines(lines));
  p.dir.Write("VB/P/quorvapi.bas", "Attribute VB_Name = \"QuorvaAPI\"\r\n' the user's own\r\n");
  p.original = p.Files();
  ProgramRun run(p.path + "Project1.vbp", "Forms/Sub/frmOpts.frm");

  EXPECT_TRUE(run.PickConvertAndCreate());

  Names expected = lines;
  expected[6] = "Form=Forms/Sub/frmOpts0.frm";
  EXPECT_EQ(p.Read("Project0.vbp"), Lines(expected));
  EXPECT_TRUE(fs::exists(p.path + "Forms/Sub/frmOpts0.frm"));
  EXPECT_EQ(p.OriginalsNow(), p.original);
}

TEST(VbpProject, ASecondRunTakesTheNextFreeNames) {
  VbpFolder p;
  {
    ProgramRun run(p.path + "Project1.vbp");
    EXPECT_TRUE(run.PickConvertAndCreate());
  }
  ProgramRun run(p.path + "Project1.vbp");
  EXPECT_TRUE(run.PickConvertAndCreate());
  EXPECT_EQ(p.Read("Project1.vbp"), p.original.at("Project1.vbp"));
  EXPECT_NE(p.Read("Project2.vbp").find("\r\nForm=Forms\\frmAbou1.frm\r\n"), std::string::npos);
  EXPECT_EQ(p.Read("Project2.vbp").find("Module=QuorvaAPI; quorvapi.bas\r\nModule=QuorvaAPI"),
            std::string::npos);
  EXPECT_TRUE(fs::exists(p.path + "Forms/frmAbou1.frm"));
}

TEST(VbpProject, AFormAloneMakesAProjectNamedAfterItsNewForm) {
  TempDir dir;
  const std::string form = FormText({
      "VERSION 5.00",
      "Begin VB.Form frmSolo",
      "   Begin VB.Label lblA",
      "      Caption         =   \"A\"",
      "      Height          =   255",
      "      Width           =   1200",
      "   End",
      "End",
  });
  // Not named after its form, whose work copy takes frmSolo0.FRM while the conversion runs.
  dir.Write("Solo.frm", form);
  ProgramRun run(dir.Path() + "Solo.frm", "Solo.frm");

  EXPECT_TRUE(run.PickConvertAndCreate());

  EXPECT_EQ(run.app.project.version, &VisualBasic6());
  EXPECT_EQ(dir.Read("Solo0.vbp"),
            Lines({"Type=Exe", "Form=Solo0.frm", "Module=QuorvaAPI; quorvapi.bas",
                   "Startup=\"frmSolo\""}));
  EXPECT_TRUE(fs::exists(dir.Path() + "Solo0.frm"));
  EXPECT_EQ(dir.Read("Solo.frm"), form);
}

TEST(VbpProject, EveryFormInOneNewProject) {
  VbpFolder p;
  testing::TestPlatform t;
  NoMainWindow window;
  Application app{t.platform, window};
  Picking picking(app, p.path + "Project1.vbp", "");
  SelectionLists lists;
  ASSERT_TRUE(PickProject(app, picking, lists));
  struct Quiet : FormsProgress {
    void Started(std::size_t, std::size_t, const std::string&) override {}
    void Done(std::size_t, std::size_t, const std::string&, std::size_t, bool) override {}
  } progress;
  FormControlsChoice all;
  FormsSummary summary;
  EXPECT_THROW(ConvertAllForms(app, all, progress, summary), ProgramEnd);

  EXPECT_EQ(summary.converted, (Names{"Forms\\frmAbout.frm: 1 control converted",
                                      "Forms/Sub/frmOpts.frm: 1 control converted"}));
  EXPECT_EQ(summary.unchanged, Names{"frmMain.frm"});
  Names expected = kProjectLines;
  expected[4] = "Form=Forms\\frmAbou0.frm";
  expected[5] = "Form=Forms/Sub/frmOpts0.frm";
  expected.insert(expected.begin() + 8, "Module=QuorvaAPI; quorvapi.bas");
  EXPECT_EQ(p.Read("Project0.vbp"), Lines(expected));
  EXPECT_EQ(p.OriginalsNow(), p.original);
}

TEST(VbpProject, TheBackupKeepsTheFoldersAndCopiesTheWindowPositions) {
  VbpFolder p;
  p.dir.Write("VB/Shared/frmShared.frm", LabelForm("frmShared", "lblS"));
  p.dir.Write("VB/Shared/frmShared.frx", "shared data");
  // The related files and their binary companions: a user control's, a property page's from
  // elsewhere, the resource file.
  p.dir.Write("VB/P/ctlDial.ctx", "dial data");
  p.dir.Write("VB/P/Project1.RES", "resources");
  p.dir.Write("VB/Shared/ppgDial.pag", "VERSION 5.00\r\nBegin VB.PropertyPage ppgDial\r\nEnd\r\n");
  p.dir.Write("VB/Shared/ppgDial.pgx", "page data");
  Names lines = kProjectLines;
  lines.insert(lines.begin() + 6, "Form=..\\Shared\\frmShared.frm");
  lines.insert(lines.begin() + 10, "PropertyPage=..\\Shared\\ppgDial.pag");
  lines.insert(lines.begin() + 11, "ResFile32=\"Project1.RES\"");
  p.dir.Write("VB/P/Project1.vbp", Lines(lines));
  p.original = p.Files();
  ProgramRun run(p.path + "Project1.vbp");
  SelectionLists lists;
  ASSERT_TRUE(PickProject(run.app, run.picking, lists));
  const std::string backup = p.path + "probakup/";

  std::vector<std::string> copied;
  ASSERT_TRUE(MakeBackupCopy(run.app, backup, copied));

  EXPECT_EQ(copied, (Names{"Project1.vbp", "Project1.vbw", "frmMain.frm", "Forms\\frmAbout.frm",
                           "Forms/Sub/frmOpts.frm", "..\\Shared\\frmShared.frm", "Globals.bas",
                           "Classes\\CPlayer.cls", "ctlDial.ctl", "..\\Shared\\ppgDial.pag",
                           "Project1.RES"}));
  // The form and the property page from elsewhere come into the backup's folder, which lists
  // them there.
  Names backupLines = lines;
  backupLines[6] = "Form=frmShared.frm";
  backupLines[10] = "PropertyPage=ppgDial.pag";
  EXPECT_EQ(p.Read("probakup/Project1.vbp"), Lines(backupLines));
  for (const std::string name :
       {"Project1.vbw", "frmMain.frm", "Forms/frmAbout.frm", "Forms/frmAbout.frx",
        "Forms/Sub/frmOpts.frm", "Globals.bas", "Classes/CPlayer.cls", "ctlDial.ctl", "ctlDial.ctx",
        "Project1.RES"}) {
    EXPECT_EQ(p.Read("probakup/" + std::string(name)), p.original.at(name)) << name;
  }
  EXPECT_EQ(p.Read("probakup/frmShared.frm"), LabelForm("frmShared", "lblS"));
  EXPECT_EQ(p.Read("probakup/FRMSHARED.FRX"), "shared data");
  EXPECT_EQ(p.Read("probakup/ppgDial.pgx"), "page data");
  EXPECT_TRUE(run.t.dialogs.Messages().empty());
  EXPECT_EQ(p.OriginalsNow(), p.original);
}

}  // namespace
}  // namespace quorva
