// quorva-convert end to end on projects in temporary directories: what it prints, what it
// writes, its exit status, and that the original project is left as it was.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "batch/batch_run.h"
#include "support/conversion_fixture.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

using testing::FormText;
using testing::TempDir;

namespace fs = std::filesystem;

const std::string kTinyForm = FormText({
    "VERSION 2.00",
    "Begin Form Form1 ",
    "   Caption         =   \"Tiny\"",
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
    "   Begin Line Line1 ",
    "      X1              =   120",
    "      X2              =   960",
    "      Y1              =   600",
    "      Y2              =   600",
    "   End",
    "End",
    "Sub Form_Load ()",
    "    Label1.Caption = \"Hello\"",
    "End Sub",
});

// Every file below a directory with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), dir).string()] = TempDir::ReadPath(entry.path().string());
    }
  }
  return files;
}

// The DOS path Visual Basic is given for a native path when no Wine prefix maps a drive.
std::string OnDriveZ(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Z:" + path;
}

struct BatchRun {
  int status = 0;
  std::string out;
  std::string err;
};

BatchRun Convert(std::vector<std::string> args) {
  // No Wine prefix, so that a user's own does not decide the DOS paths written.
  ::setenv("WINEPREFIX", "/nonexistent/quorva-test-prefix", 1);
  std::ostringstream out, err;
  BatchRun run;
  run.status = RunBatch(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

struct TinyProject {
  TinyProject() {
    dir.Write("TINY.MAK", "TINY.FRM\r\nTINY.BAS\r\nProjWinSize=152,402,248,215\r\n");
    dir.Write("TINY.FRM", kTinyForm);
    dir.Write("TINY.BAS", "Option Explicit\r\n");
    before = Snapshot(dir.Path());
  }
  std::string Mak() const { return dir.Path() + "TINY.MAK"; }
  TempDir dir;
  std::map<std::string, std::string> before;
};

const std::string kQuestion =
    "Your original project and form(s) will NEVER\nbe modified.\n\nHowever, if you wish, Quorva "
    "can create\na NEW form, based on the original, but\nwithout the control(s) you just selected "
    "and with\nthe replacement code called from the\nForm_Paint event.\n\nA new project will also "
    "be created to hold the\nnew form (along with all the other forms in\nthe original "
    "project).\n\nChoose NO to simply view replacement code on\nthe screen.\n\n\n    Do you wish "
    "to create these new files?\n";

TEST(Batch, PrintsTheGeneratedCodeAndLeavesTheProjectAsItWas) {
  TinyProject project;
  const BatchRun run = Convert({project.Mak()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Sub QUORVA_PAINT\n"
            "\n"
            "'***** REMEMBER TO SET Form1.AutoRedraw TO FALSE, SO THIS PROCEDURE\n"
            "'***** WILL BE CALLED WHEN THE Form_Paint EVENT FIRES. IF YOU NEED AutoRedraw\n"
            "'***** SET TO TRUE FOR OTHER REASONS, THEN CALL THIS PROCEDURE FROM\n"
            "'***** Form_Activate INSTEAD.\n"
            "\n"
            "\n"
            "\n"
            "'This code replaces Label1\n"
            "\tForm1.CurrentX =  120\n"
            "\tForm1.CurrentY =  240 'put caption at top of label\n"
            "\tForm1.Print \"Hi\" 'display design-time caption\n"
            "\n"
            "'This code replaces Line1\n"
            "\tForm1.Line (120, 600)-(960, 600), &H80000008&\n"
            "End Sub\n");
  EXPECT_EQ(run.err, kQuestion + "-> No\n\n");
  // The temporary files are gone and nothing else changed.
  EXPECT_EQ(Snapshot(project.dir.Path()), project.before);
}

TEST(Batch, ListsFormsAndControls) {
  TinyProject project;
  BatchRun run = Convert({project.Mak(), "--list"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "TINY.FRM\n");
  run = Convert({project.Mak(), "--list", "--form", "TINY.FRM"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Label Label1\nLine Line1\n");
  EXPECT_EQ(Snapshot(project.dir.Path()), project.before);
}

TEST(Batch, ConvertsTheChosenControlsOnly) {
  TinyProject project;
  const BatchRun run = Convert({project.Mak(), "--controls=Line Line1"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.find("Label1"), std::string::npos);
  EXPECT_NE(run.out.find("'This code replaces Line1\n"), std::string::npos);
}

// Blanks after the commas of the list, as people write lists, are not part of an entry.
TEST(Batch, ControlListTakesBlanksAroundItsCommas) {
  TinyProject project;
  const BatchRun run = Convert({project.Mak(), "--controls", "Line Line1, Label Label1 "});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("'This code replaces Label1\n"), std::string::npos);
  EXPECT_NE(run.out.find("'This code replaces Line1\n"), std::string::npos);
  EXPECT_EQ(Snapshot(project.dir.Path()), project.before);
}

TEST(Batch, SavesTheCodeToAFile) {
  TinyProject project;
  TempDir out;
  const std::string saved = out.Path() + "CODE.BAS";
  const BatchRun run = Convert({project.Mak(), "--save-code", saved});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  const std::string text = TempDir::ReadPath(saved);
  EXPECT_EQ(
      text.rfind("\r\n\r\n'  ********** The following is the paint subroutine code. **********\r\n",
                 0),
      0u);
  EXPECT_NE(text.find("Function qVLabel1_Caption (NewCaption As String) As String\r\n"),
            std::string::npos);
  EXPECT_NE(run.err.find("All labels-in-code have caption functions\n"), std::string::npos);
  EXPECT_EQ(Snapshot(project.dir.Path()), project.before);
}

TEST(Batch, CreatesTheNewProjectBesideTheOriginal) {
  TinyProject project;
  const BatchRun run = Convert({project.Mak(), "--new-project"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(kQuestion + "-> Yes\n\n"), std::string::npos);
  // No Visual Basic was named, so the user is told what to load.
  EXPECT_NE(run.err.find("The new project: " + project.dir.Path() + "TINY0.MAK (" +
                         OnDriveZ(project.dir.Path() + "TINY0.MAK") +
                         " in Visual Basic) is what you need to load."),
            std::string::npos)
      << run.err;
  std::map<std::string, std::string> after = Snapshot(project.dir.Path());
  for (const auto& [name, bytes] : project.before)
    EXPECT_EQ(after[name], bytes) << name;
  ASSERT_TRUE(after.contains("TINY0.MAK"));
  ASSERT_TRUE(after.contains("TINY0.FRM"));
  ASSERT_TRUE(after.contains("quorvapi.bas"));
  EXPECT_EQ(
      after["TINY0.MAK"], "quorvapi.bas\r\nZ:" + [&] {
        std::string dos = project.dir.Path() + "TINY0.FRM";
        for (char& c : dos)
          c = c == '/' ? '\\' : c;
        return dos;
      }() + "\r\nTINY.BAS\r\nProjWinSize=152,402,248,215\r\n");
  // The new form keeps the form's code, calls the paint routine and reads the caption through
  // the label's caption function.
  const std::string form = after["TINY0.FRM"];
  EXPECT_EQ(form.find("Begin Label Label1"), std::string::npos);
  EXPECT_NE(form.find("    di$ = qVLabel1_Caption$(\"Hello\")\r\n"), std::string::npos);
  EXPECT_NE(form.find("\tCall QUORVA_PAINT 'call code generated by Quorva\r\n"), std::string::npos);
  // Only the new project's files are left: no temporary file stays.
  EXPECT_EQ(after.size(), project.before.size() + 3);
}

// Whether the lines stand in the text as whole lines, each after the one before it.
bool HasLinesInOrder(const std::string& text, const std::vector<std::string>& lines) {
  const std::string padded = "\n" + text;
  std::size_t from = 0;
  for (const std::string& line : lines) {
    const std::size_t at = padded.find("\n" + line + "\n", from);
    if (at == std::string::npos)
      return false;
    from = at + line.size() + 1;
  }
  return true;
}

// A project in P/ whose lines name a form (with its .FRX file, in lower case on disk), a
// module beside it, one in a subdirectory and one above it.
struct ProjectWithFiles {
  ProjectWithFiles() {
    dir.Write("P/TINY.MAK",
              "TINY.FRM\r\nTINY.BAS\r\nLIB\\UTIL.BAS\r\n..\\SHARED\\COMMON.BAS\r\n"
              "ProjWinSize=152,402,248,215\r\n");
    dir.Write("P/TINY.FRM", kTinyForm);
    dir.Write("P/tiny.frx", std::string("\x01\x02", 2));
    dir.Write("P/TINY.BAS", "Option Explicit\r\n");
    dir.Write("P/lib/util.bas", "Option Explicit\r\n");
    dir.Write("shared/common.bas", "Option Explicit\r\n");
    dir.Write("P/NOTES.TXT", "the user's notes\r\n");
    fs::create_symlink("TINY.BAS", dir.Path() + "P/LINK.BAS");
    before = Snapshot(dir.Path());
  }
  TempDir dir;
  std::map<std::string, std::string> before;
};

const std::string kSavedStart =
    "\r\n\r\n'  ********** The following is the paint subroutine code. **********\r\n";

// --save-code never writes over the project, reports a save that failed as a failure, says
// the caption functions are saved only once they are, and saves before the new project ends
// the run.
TEST(Batch, SaveCodeCases) {
  struct Case {
    const char* title;
    std::string saveTo;  // below the temporary directory, or absolute
    std::vector<std::string> more;
    int status;
    std::string refused;             // the project's file a usage error names, if any
    std::vector<std::string> lines;  // whole lines standard error holds, in this order
    bool codeSaved;
    bool newProject;
  };
  const std::vector<Case> cases = {
      {"the project file", "P/TINY.MAK", {}, 2, "P/TINY.MAK", {}, false, false},
      {"a listed form in another letter case", "P/tiny.Frm", {}, 2, "P/TINY.FRM", {}, false, false},
      {"the form's .FRX file", "P/TINY.FRX", {}, 2, "P/tiny.frx", {}, false, false},
      {"a module in a subdirectory", "P/LIB/Util.bas", {}, 2, "P/lib/util.bas", {}, false, false},
      {"a module above the project",
       "shared/COMMON.BAS",
       {},
       2,
       "shared/common.bas",
       {},
       false,
       false},
      {"a link to a listed module", "P/LINK.BAS", {}, 2, "P/TINY.BAS", {}, false, false},
      {"refused before the new project is made",
       "P/TINY.FRM",
       {"--new-project"},
       2,
       "P/TINY.FRM",
       {},
       false,
       false},
      {"another existing file is replaced",
       "P/NOTES.TXT",
       {},
       0,
       "",
       {"quorva-convert: replacing the existing file @P/NOTES.TXT"},
       true,
       false},
      {"a new file", "CODE.BAS", {}, 0, "", {}, true, false},
      {"the code, then the new project",
       "CODE.BAS",
       {"--new-project"},
       0,
       "",
       {"-> Yes", "These caption functions have been saved to", "this file.",
        "The new project: @P/TINY0.MAK (%P\\TINY0.MAK in Visual Basic) is what you need to load."},
       true,
       true},
      {"a full disk",
       "/dev/full",
       {},
       1,
       "",
       {"Disk full", "", "Unable to save code to file successfully.", "",
        "Code has not been saved to a file."},
       false,
       false},
      {"a full disk before the new project",
       "/dev/full",
       {"--new-project"},
       1,
       "",
       {"Code has not been saved to a file.",
        "quorva-convert: the code was not saved, so the new project is not made"},
       false,
       false},
      {"a missing folder",
       "MISSING/CODE.BAS",
       {},
       1,
       "",
       {"Path not found", "", "Not able to open the save code file.", "", "@MISSING/CODE.BAS"},
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ProjectWithFiles project;
    const std::string root = project.dir.Path();
    // "@" in an expected line stands for the temporary directory, "%" for its DOS path.
    const auto at = [&](std::string text) {
      if (const std::size_t mark = text.find('@'); mark != std::string::npos)
        text.replace(mark, 1, root);
      if (const std::size_t mark = text.find('%'); mark != std::string::npos)
        text.replace(mark, 1, OnDriveZ(root));
      return text;
    };
    const std::string saveTo = c.saveTo.starts_with("/") ? c.saveTo : root + c.saveTo;
    std::vector<std::string> args = {root + "P/TINY.MAK", "--save-code", saveTo};
    args.insert(args.end(), c.more.begin(), c.more.end());
    const BatchRun run = Convert(args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    std::map<std::string, std::string> after = Snapshot(root);
    if (!c.refused.empty()) {
      EXPECT_EQ(run.err, "quorva-convert: --save-code would write over the project's file " + root +
                             c.refused + "\n");
      EXPECT_EQ(after, project.before);
      continue;
    }
    std::vector<std::string> lines;
    for (const std::string& line : c.lines)
      lines.push_back(at(line));
    EXPECT_TRUE(HasLinesInOrder(run.err, lines)) << run.err;
    EXPECT_EQ(HasLinesInOrder(run.err, {"These caption functions have been saved to"}), c.codeSaved)
        << run.err;
    if (c.codeSaved) {
      const std::string saved = TempDir::ReadPath(saveTo);
      EXPECT_EQ(saved.rfind(kSavedStart, 0), 0u);
      EXPECT_NE(saved.find("\r\nFunction qVLabel1_Caption (NewCaption As String) As String\r\n"),
                std::string::npos);
    }
    EXPECT_EQ(after.contains("P/TINY0.MAK"), c.newProject);
    // The project's own files are as they were, whatever else was made.
    for (const auto& [name, bytes] : project.before) {
      if (name != "P/NOTES.TXT" || !c.codeSaved) {
        EXPECT_EQ(after[name], bytes) << name;
      }
    }
  }
}

// A label tagged 3D whose 3D file cannot be made (a directory has its name): the conversion
// goes on without frames, and the new form calls no 3D routine.
TEST(Batch, NoThreeDCallWithoutAThreeDRoutine) {
  TinyProject project;
  std::string form = kTinyForm;
  const std::string tagLine = "      TabIndex        =   0\r\n";
  form.insert(form.find(tagLine), "      Tag             =   \"3D\"\r\n");
  project.dir.Write("TINY.FRM", form);
  project.dir.Write("qv3d0.TMP/keep", "");
  const BatchRun run = Convert({project.Mak(), "--new-project"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(HasLinesInOrder(run.err, {"Code for 3D effects will not be created."})) << run.err;
  const std::string newForm = project.dir.Read("TINY0.FRM");
  ASSERT_NE(newForm.find("\tCall QUORVA_PAINT 'call code generated by Quorva\r\nEnd Sub\r\n"),
            std::string::npos);
  EXPECT_EQ(newForm.find("3D lines"), std::string::npos);
  EXPECT_EQ(newForm.find("Sub ThreeD_Paint"), std::string::npos);
}

// Inside a picture box, a Begin line with two blanks before the name is offered as
// "Label Picture1.Label1" and converted under that entry: code, caption function, and no
// label in the new form. So is an element of a control array there.
TEST(Batch, BlanksInABeginLineDoNotHideTheControl) {
  TempDir dir;
  dir.Write("BOX.MAK", "BOX.FRM\r\n");
  dir.Write("BOX.FRM", FormText({
                           "VERSION 2.00",
                           "Begin Form Form1 ",
                           "   ScaleHeight     =   3000",
                           "   ScaleWidth      =   4000",
                           "   Begin PictureBox Picture1 ",
                           "      Height          =   1500",
                           "      Left            =   120",
                           "      ScaleHeight     =   1470",
                           "      ScaleWidth      =   3000",
                           "      Top             =   120",
                           "      Width           =   3030",
                           "      Begin Label  Label1 ",
                           "         Caption         =   \"One\"",
                           "         Height          =   255",
                           "         Left            =   120",
                           "         Top             =   120",
                           "         Width           =   1200",
                           "      End",
                           "      Begin Label   Label2 ",
                           "         Caption         =   \"Two\"",
                           "         Height          =   255",
                           "         Index           =   0",
                           "         Left            =   120",
                           "         Top             =   600",
                           "         Width           =   1200",
                           "      End",
                           "   End",
                           "End",
                       }));
  BatchRun run = Convert({dir.Path() + "BOX.MAK", "--list", "--form", "BOX.FRM"});
  EXPECT_EQ(run.out, "Label Picture1.Label1\nLabel Picture1.Label2(0)\n");
  run = Convert({dir.Path() + "BOX.MAK", "--new-project"});
  EXPECT_EQ(run.status, 0);
  const std::string newForm = dir.Read("BOX0.FRM");
  EXPECT_NE(newForm.find("'This code replaces Picture1.Label1\r\n"), std::string::npos);
  EXPECT_NE(newForm.find("'This code replaces Picture1.Label2(0)\r\n"), std::string::npos);
  EXPECT_NE(newForm.find("Function qVLabel1_Caption (NewCaption As String) As String\r\n"),
            std::string::npos);
  EXPECT_EQ(newForm.find("Begin Label"), std::string::npos) << newForm;
}

// The lines the rewriting could not turn into calls follow the new project's messages, one a
// line; without the rewriting the caption assignment is among them.
TEST(Batch, ListsTheLinesLeftToReworkAfterTheNewProjectsMessages) {
  struct Case {
    std::vector<std::string> flags;
    std::string listing;
  };
  const Case cases[] = {
      {{}, "TINY0.FRM:13: Label1.Visible = False\nTINY.BAS:2: Form1.Line1.Visible = 0\n"},
      {{"--no-caption-rewrite"},
       "TINY0.FRM:9: Label1.Caption = \"Hello\"\nTINY0.FRM:12: Label1.Visible = False\n"
       "TINY.BAS:2: Form1.Line1.Visible = 0\n"},
  };
  for (const Case& c : cases) {
    TinyProject project;
    project.dir.Write("TINY.FRM", kTinyForm + FormText({"Sub Form_Click ()",
                                                        "    Label1.Visible = False", "End Sub"}));
    project.dir.Write("TINY.BAS",
                      FormText({"Sub Show ()", "\tForm1.Line1.Visible = 0", "End Sub"}));
    std::vector<std::string> args = {project.Mak(), "--new-project"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    const BatchRun run = Convert(args);
    EXPECT_EQ(run.status, 0);
    ASSERT_GE(run.err.size(), c.listing.size());
    EXPECT_EQ(run.err.substr(run.err.size() - c.listing.size()), c.listing);
    std::string messages = run.err.substr(0, run.err.size() - c.listing.size());
    while (messages.ends_with('\n'))
      messages.pop_back();
    EXPECT_TRUE(messages.ends_with("TINY0.MAK in Visual Basic) is what you need to load."))
        << run.err;
  }
}

TEST(Batch, UsageErrors) {
  TinyProject project;
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{}, "quorva-convert: no project file given\n"},
      {{project.Mak(), "--bogus"}, "quorva-convert: unknown option --bogus\n"},
      {{project.Mak(), "--form"}, "quorva-convert: --form needs a value\n"},
      {{project.Mak(), "--twips-per-pixel", "zero"},
       "quorva-convert: --twips-per-pixel needs a positive number, not \"zero\"\n"},
      {{project.Mak(), "--form", "OTHER.FRM"},
       "quorva-convert: the project lists no form line \"OTHER.FRM\"\n"},
      {{project.Mak(), "--controls", "Label Label1,Shape Shape9"},
       "quorva-convert: the form offers no control \"Shape Shape9\"\n"},
      {{project.Mak(), "--list", "--new-project"},
       "quorva-convert: --list only lists, so it does not go with --new-project\n"},
      {{project.Mak(), "--form", "TINY.FRM", "--list", "--save-code", "CODE.BAS"},
       "quorva-convert: --list only lists, so it does not go with --save-code\n"},
      {{project.Mak(), "--form", "all", "--list", "--preview", "P.png"},
       "quorva-convert: --list only lists, so it does not go with --preview\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const BatchRun run = Convert(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
  }
  EXPECT_EQ(Snapshot(project.dir.Path()), project.before);
}

TEST(Batch, HelpAndVersion) {
  BatchRun run = Convert({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("usage: quorva-convert PROJECT.MAK", 0), 0u);
  run = Convert({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("quorva-convert ", 0), 0u);
}

TEST(Batch, AProjectThatCannotBeReadEndsWithItsMessage) {
  TempDir dir;
  const std::string missing = dir.Path() + "GONE.MAK";
  BatchRun run = Convert({missing});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "File not found\n\nQuorva can't open this project file:\n\n" + missing + "\n\n");
  run = Convert({dir.Write("NOTES.TXT", "x")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "Project files must have this file extension:\n\n                       .MAK\n\n");
}

TEST(Batch, ABinaryFormIsRefused) {
  TempDir dir;
  dir.Write("BIN.MAK", "BIN.FRM\r\n");
  dir.Write("BIN.FRM", std::string("\xFC\x03\x00\x01", 4));
  const BatchRun run = Convert({dir.Path() + "BIN.MAK"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("BIN.FRM isn't a valid VB text File.\n\nMake sure this Form is saved in "
                          "text format.\n\nUse Visual Basic to save this file as text\nand try "
                          "again.\n\n",
                          0),
            0u);
}

TEST(Batch, TheProgramRunsFromTheCommandLine) {
  TinyProject project;
  const std::string command = std::string(QUORVA_CONVERT_PATH) + " '" + project.Mak() +
                              "' --controls 'Label Label1' 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
    out.append(buffer, n);
  const int status = ::pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(out.find("\tForm1.Print \"Hi\" 'display design-time caption\nEnd Sub\n"),
            std::string::npos);
  EXPECT_EQ(Snapshot(project.dir.Path()), project.before);
}

TEST(Batch, AConversionLoadsNoDesktopLibrary) {
  // The X11 desktop is opened for --vb only: the loader's own account of the files it maps
  // (glibc's LD_DEBUG) names neither Xlib nor libxdo for a conversion.
  TinyProject project;
  const std::string command = "LD_DEBUG=files " + std::string(QUORVA_CONVERT_PATH) + " '" +
                              project.Mak() + "' --controls 'Label Label1' 2>&1 >/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string loaded;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
    loaded.append(buffer, n);
  EXPECT_EQ(WEXITSTATUS(::pclose(pipe)), 0);
  EXPECT_NE(loaded.find("libc.so"), std::string::npos) << loaded;
  EXPECT_EQ(loaded.find("libX11"), std::string::npos) << loaded;
  EXPECT_EQ(loaded.find("libxdo"), std::string::npos) << loaded;
}

}  // namespace
}  // namespace quorva
