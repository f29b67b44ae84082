// quorva-convert's arguments for Visual Basic 4 to 6: a .vbp project or a form given alone, in
// any letter case, with the options a .MAK project takes.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "support/conversion_fixture.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

using testing::FormText;
using testing::TempDir;

// A Visual Basic 6 form: a label with its own Font block and a line.
const std::string kMainForm = FormText({
    "VERSION 5.00",
    "Begin VB.Form frmMain ",
    "   Caption         =   \"Main\"",
    "   ClientHeight    =   3000",
    "   ScaleHeight     =   3000",
    "   ScaleWidth      =   4000",
    "   Begin VB.Label lblTitle ",
    "      Caption         =   \"Title\"",
    "      BeginProperty Font ",
    "         Name            =   \"Arial\"",
    "         Size            =   12",
    "         Charset         =   0",
    "         Weight          =   700",
    "         Underline       =   0   'False",
    "         Italic          =   0   'False",
    "         Strikethrough   =   0   'False",
    "      EndProperty",
    "      Height          =   375",
    "      Left            =   120",
    "      TabIndex        =   0",
    "      Top             =   60",
    "      Width           =   2175",
    "   End",
    "   Begin VB.Line linTop ",
    "      X1              =   120",
    "      X2              =   960",
    "      Y1              =   600",
    "      Y2              =   600",
    "   End",
    "End",
    "Attribute VB_Name = \"frmMain\"",
    "Attribute VB_GlobalNameSpace = False",
    "Attribute VB_Creatable = False",
    "Attribute VB_PredeclaredId = True",
    "Attribute VB_Exposed = False",
    "Option Explicit",
});

// A form in a subfolder: one shape.
const std::string kAboutForm = FormText({
    "VERSION 5.00",
    "Begin VB.Form frmAbout ",
    "   Caption         =   \"About\"",
    "   ClientHeight    =   2000",
    "   ScaleHeight     =   2000",
    "   ScaleWidth      =   3000",
    "   Begin VB.Shape shpBox ",
    "      Height          =   615",
    "      Left            =   240",
    "      Top             =   240",
    "      Width           =   1215",
    "   End",
    "End",
    "Attribute VB_Name = \"frmAbout\"",
    "Option Explicit",
});

// A Visual Basic 3 form, given alone.
const std::string kTinyForm = FormText({
    "VERSION 2.00",
    "Begin Form Form1 ",
    "   ClientHeight    =   3000",
    "   ScaleHeight     =   3000",
    "   ScaleWidth      =   4000",
    "   Begin Label Label1 ",
    "      Caption         =   \"Hi\"",
    "      Height          =   255",
    "      Left            =   120",
    "      TabIndex        =   0",
    "      Top             =   240",
    "      Width           =   1200",
    "   End",
    "End",
});

struct BatchRun {
  int status = 0;
  std::string out;
  std::string err;
};

BatchRun Convert(const std::vector<std::string>& args) {
  // No Wine prefix, so that a user's own does not decide the DOS paths written.
  ::setenv("WINEPREFIX", "/nonexistent/quorva-test-prefix", 1);
  std::ostringstream out, err;
  BatchRun run;
  run.status = RunBatch(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

struct Vb6Project {
  Vb6Project() {
    dir.Write("Proj.vbp",
              FormText({"Type=Exe", "Form=frmMain.frm", "Form=Forms\\frmAbout.frm",
                        "Module=Globals; Globals.bas", "Startup=\"frmMain\"", "Name=\"Proj\""}));
    dir.Write("frmMain.frm", kMainForm);
    dir.Write("Forms/frmAbout.frm", kAboutForm);
    dir.Write("Globals.bas", "Attribute VB_Name = \"Globals\"\r\nOption Explicit\r\n");
    dir.Write("tiny.frm", kTinyForm);
  }
  TempDir dir;
};

struct ArgumentCase {
  const char* what;
  std::vector<std::string> args;  // "@" begins a file of the project's folder
  int status;
  std::string out;  // the whole of standard output
  std::string err;  // the beginning of standard error
};

void RunCases(const std::vector<ArgumentCase>& cases) {
  for (const ArgumentCase& c : cases) {
    Vb6Project project;
    std::vector<std::string> args;
    for (const std::string& arg : c.args)
      args.push_back(arg.starts_with("@") ? project.dir.Path() + arg.substr(1) : arg);
    const BatchRun run = Convert(args);
    EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << c.what;
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.what;
  }
}

// What the command line decides before any file is read, and a form given alone whatever the
// letter case of its extension.
TEST(BatchVersions, ArgumentsOfAVbpProjectOrAFormAlone) {
  RunCases({
      {"--until-done without --new-project",
       {"@Proj.vbp", "--until-done"},
       2,
       "",
       "quorva-convert: --until-done needs --new-project"},
      {"--form all without --new-project",
       {"@Proj.vbp", "--form", "all"},
       2,
       "",
       "quorva-convert: --form all needs --new-project"},
      {"--form all with --save-code",
       {"@PROJ.VBP", "--form", "all", "--new-project", "--save-code", "X.BAS"},
       2,
       "",
       "quorva-convert: --save-code takes one form, not --form all"},
      {"a Visual Basic 3 form alone, its extension in lower case",
       {"@tiny.frm", "--list"},
       0,
       "tiny.frm\n",
       ""},
      {"its controls", {"@tiny.frm", "--list", "--form", "tiny.frm"}, 0, "Label Label1\n", ""},
      {"not a project", {"@Globals.bas"}, 1, "", "Project files must have this file extension:"},
  });
}

// A .vbp project and a Visual Basic 6 form alone, end to end: the forms listed as --list prints
// them (subfolders too), each form's controls, the code printed and saved. These need the
// reading of .vbp projects and of Visual Basic 4 to 6 forms.
TEST(BatchVersions, VbpProjectsAndVisualBasic6FormsEndToEnd) {
  RunCases({
      {"the forms", {"@Proj.vbp", "--list"}, 0, "frmMain.frm\nForms\\frmAbout.frm\n", ""},
      {"the project's extension in upper case",
       {"@PROJ.VBP", "--list"},
       0,
       "frmMain.frm\nForms\\frmAbout.frm\n",
       ""},
      {"a form's controls",
       {"@Proj.vbp", "--list", "--form", "frmMain.frm"},
       0,
       "Label lblTitle\nLine linTop\n",
       ""},
      {"a subfolder form's controls",
       {"@Proj.vbp", "--list", "--form", "Forms\\frmAbout.frm"},
       0,
       "Shape shpBox\n",
       ""},
      {"a form named in other letters and with a slash",
       {"@Proj.vbp", "--list", "--form", "forms/FRMABOUT.FRM"},
       0,
       "Shape shpBox\n",
       ""},
      {"every form's controls",
       {"@Proj.vbp", "--list", "--form", "all"},
       0,
       "FORM: frmMain.frm\nLabel lblTitle\nLine linTop\n\nFORM: Forms\\frmAbout.frm\n"
       "Shape shpBox\n\n",
       ""},
      {"a form no line lists",
       {"@Proj.vbp", "--form", "About.frm"},
       2,
       "",
       "quorva-convert: the project lists no form line \"About.frm\""},
      {"a Visual Basic 6 form alone", {"@frmMain.frm", "--list"}, 0, "frmMain.frm\n", ""},
      {"named in other letters: the form as it is named on disk",
       {"@FRMMAIN.FRM", "--list"},
       0,
       "frmMain.frm\n",
       ""},
      {"its controls",
       {"@FRMMAIN.FRM", "--list", "--form", "frmMain.frm"},
       0,
       "Label lblTitle\nLine linTop\n",
       ""},
  });
}

}  // namespace
}  // namespace quorva
