// quorva-convert over more than one conversion in a run: the controls the string-space limit
// leaves over (--until-done), every form of a project (--form all), and a form without a
// project. Every original file is compared byte for byte afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "support/conversion_fixture.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::FormText;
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

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome Convert(const std::vector<std::string>& args) {
  ::setenv("WINEPREFIX", "/nonexistent/quorva-test-prefix", 1);
  std::ostringstream out, err;
  const int status = RunBatch(args, out, err);
  return {status, out.str(), err.str()};
}

std::string OnDriveZ(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Z:" + path;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A form named Form1 with count Print-style labels, each with a long caption, and code that
// sets the first and the last label's caption.
std::string LabelForm(int count) {
  std::string form =
      "VERSION 2.00\r\nBegin Form Form1 \r\n   ClientHeight    =   9000\r\n"
      "   ScaleHeight     =   9000\r\n   ScaleWidth      =   9000\r\n";
  for (int i = 1; i <= count; ++i) {
    form += "   Begin Label Label" + std::to_string(i) + " \r\n";
    form += "      Caption         =   \"" + std::string(200, 'a' + i % 26) + "\"\r\n";
    form += "      Height          =   255\r\n      Left            =   " + std::to_string(10 * i) +
            "\r\n";
    form += "      TabIndex        =   " + std::to_string(i) + "\r\n";
    form += "      Top             =   " + std::to_string(20 * i) + "\r\n";
    form += "      Width           =   1200\r\n   End\r\n";
  }
  form += "End\r\nSub Form_Load ()\r\n    Label1.Caption = \"first\"\r\n    Label" +
          std::to_string(count) + ".Caption = \"last\"\r\nEnd Sub\r\n";
  return form;
}

// The names of the procedures a form's code defines, in order.
std::vector<std::string> Procedures(const std::string& form) {
  std::vector<std::string> names;
  for (const std::string& line : LinesOf(form)) {
    for (const char* head : {"Sub ", "Function ", "SUB "}) {
      if (line.starts_with(head)) {
        const std::string rest = line.substr(std::string(head).size());
        names.push_back(rest.substr(0, rest.find_first_of(" ($")));
      }
    }
  }
  return names;
}

TEST(BatchUntilDone, ThreeHundredLabelsAreConvertedInOneRunIntoOneNewForm) {
  TempDir dir;
  dir.Write("P/P.MAK", "FORM1.FRM\r\nProjWinSize=152,402,248,215\r\n");
  dir.Write("P/FORM1.FRM", LabelForm(300));
  const Files before = Snapshot(dir.Path());

  const Outcome run = Convert({dir.Path() + "P/P.MAK", "--new-project", "--until-done"});

  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("Convert the remaining controls now\n-> Yes\n"), std::string::npos);
  Files after = Snapshot(dir.Path());
  for (const auto& [path, bytes] : before)
    EXPECT_EQ(after[path], bytes) << path;
  // One new form (under the first pass's name) and one new project, nothing in between left.
  std::set<std::string> names;
  for (const auto& [path, bytes] : after)
    names.insert(path);
  EXPECT_EQ(names, (std::set<std::string>{"P/P.MAK", "P/FORM1.FRM", "P/P0.MAK", "P/FORM11.FRM",
                                          "P/quorvapi.bas"}));
  EXPECT_EQ(after["P/P0.MAK"], "quorvapi.bas\r\n" + OnDriveZ(dir.Path() + "P/FORM11.FRM") +
                                   "\r\nProjWinSize=152,402,248,215\r\n");

  const std::string& form = after["P/FORM11.FRM"];
  EXPECT_EQ(form.find("Begin Label"), std::string::npos);
  const std::vector<std::string> procedures = Procedures(form);
  const std::set<std::string> unique(procedures.begin(), procedures.end());
  EXPECT_EQ(unique.size(), procedures.size());
  // A caption function for every label, and more than one paint routine, each called.
  for (int i = 1; i <= 300; ++i)
    EXPECT_TRUE(unique.contains("qVLabel" + std::to_string(i) + "_Caption")) << i;
  std::vector<std::string> paints;
  for (const std::string& name : procedures) {
    if (name.starts_with("QUORVA_PAINT"))
      paints.push_back(name);
  }
  EXPECT_GE(paints.size(), 2u);
  const std::vector<std::string> lines = LinesOf(form);
  const auto paint = std::find(lines.begin(), lines.end(), "Sub Form_Paint ()");
  ASSERT_NE(paint, lines.end());
  for (const std::string& name : paints) {
    EXPECT_NE(std::find(paint, lines.end(), "\tCall " + name + " 'call code generated by Quorva"),
              lines.end())
        << name;
  }
  // The captions set in Form_Load, converted in different passes, and one Dim di$.
  const auto load = std::find(lines.begin(), lines.end(), "Sub Form_Load ()");
  ASSERT_NE(load, lines.end());
  EXPECT_EQ(std::vector<std::string>(load, load + 5),
            (std::vector<std::string>{"Sub Form_Load ()", "\tDim di$",
                                      "    di$ = qVLabel1_Caption$(\"first\")",
                                      "    di$ = qVLabel300_Caption$(\"last\")", "End Sub"}));
}

TEST(BatchUntilDone, WithoutItTheRestStaysOnTheNewForm) {
  TempDir dir;
  dir.Write("P/P.MAK", "FORM1.FRM\r\n");
  dir.Write("P/FORM1.FRM", LabelForm(300));
  const Outcome run = Convert({dir.Path() + "P/P.MAK", "--new-project"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("Convert the remaining controls now\n-> No\n"), std::string::npos);
  EXPECT_NE(TempDir::ReadPath(dir.Path() + "P/FORM11.FRM").find("Begin Label Label300"),
            std::string::npos);
  EXPECT_EQ(Convert({dir.Path() + "P/P.MAK", "--until-done"}).status, 2);
}

// Two labels and a line.
const std::string kFormA = FormText({
    "VERSION 2.00",
    "Begin Form FormA ",
    "   ScaleWidth      =   4000",
    "   Begin Label Label1 ",
    "      Caption         =   \"One\"",
    "      Height          =   255",
    "      Left            =   120",
    "      Top             =   240",
    "      Width           =   1200",
    "   End",
    "   Begin Label Label2 ",
    "      Caption         =   \"Two\"",
    "      Height          =   255",
    "      Left            =   120",
    "      Top             =   600",
    "      Width           =   1200",
    "   End",
    "End",
});
const std::string kFormC = FormText({
    "VERSION 2.00",
    "Begin Form FormC ",
    "   Begin CommandButton Command1 ",
    "      Caption         =   \"OK\"",
    "   End",
    "End",
});
const std::string kFormD = FormText({
    "VERSION 2.00",
    "Begin Form FormD ",
    "   Begin Line Line1 ",
    "      X1              =   120",
    "      X2              =   960",
    "      Y1              =   600",
    "      Y2              =   600",
    "   End",
    "End",
});

struct FourForms {
  FourForms() {
    dir.Write("P/P.MAK", kProject);
    dir.Write("P/A.FRM", kFormA);
    dir.Write("P/B.FRM", std::string("\xFC\x02\x00binary", 9));
    dir.Write("P/C.FRM", kFormC);
    dir.Write("OTHER/D.FRM", kFormD);
    before = Snapshot(dir.Path());
  }
  static constexpr const char* kProject = "A.FRM\r\nB.FRM\r\nC.FRM\r\n..\\OTHER\\D.FRM\r\n";
  TempDir dir;
  Files before;
};

TEST(BatchAllForms, ListsEachFormsControlsWhereItLies) {
  FourForms p;
  const Outcome run = Convert({p.dir.Path() + "P/P.MAK", "--form", "all", "--list"});
  EXPECT_EQ(run.status, 1);  // B.FRM is not a text form
  EXPECT_EQ(run.out,
            "FORM: A.FRM\nLabel Label1\nLabel Label2\n\nFORM: B.FRM\n\nFORM: C.FRM\n\n"
            "FORM: ..\\OTHER\\D.FRM\nLine Line1\n\n");
  EXPECT_EQ(Snapshot(p.dir.Path()), p.before);
}

TEST(BatchAllForms, EveryFormThatOffersControlsGoesIntoOneNewProject) {
  FourForms p;
  const std::string root = p.dir.Path();
  const Outcome run = Convert({root + "P/P.MAK", "--form", "all", "--new-project"});

  EXPECT_EQ(run.status, 1) << run.err;  // a form could not be converted
  for (const char* line :
       {"[1/4] A.FRM: 2 controls converted\n", "[2/4] B.FRM: not converted, left as it is\n",
        "[3/4] C.FRM: no control to convert\n", "[4/4] ..\\OTHER\\D.FRM: 1 control converted\n"}) {
    EXPECT_NE(run.err.find(line), std::string::npos) << line << run.err;
  }
  Files after = Snapshot(root);
  // The form kept elsewhere was brought into the project directory, the project file naming
  // it there (with a backup); nothing else of the user's changed.
  for (const auto& [path, bytes] : p.before) {
    if (path != "P/P.MAK") {
      EXPECT_EQ(after[path], bytes) << path;
    }
  }
  EXPECT_EQ(after["P/P.MAK"], "A.FRM\r\nB.FRM\r\nC.FRM\r\nD.FRM\r\n");
  EXPECT_EQ(after["P/P.BAK"], FourForms::kProject);
  EXPECT_EQ(after["P/D.FRM"], kFormD);
  // One new project with every new form in place of its form, and the API module once.
  EXPECT_EQ(after["P/P0.MAK"], "quorvapi.bas\r\n" + OnDriveZ(root + "P/A0.FRM") +
                                   "\r\nB.FRM\r\nC.FRM\r\n" + OnDriveZ(root + "P/D0.FRM") + "\r\n");
  EXPECT_EQ(after["P/A0.FRM"].find("Begin Label"), std::string::npos);
  EXPECT_EQ(after["P/D0.FRM"].find("Begin Line"), std::string::npos);
  std::set<std::string> names;
  for (const auto& [path, bytes] : after)
    names.insert(path);
  EXPECT_EQ(names, (std::set<std::string>{"P/P.MAK", "P/P.BAK", "P/A.FRM", "P/B.FRM", "P/C.FRM",
                                          "P/D.FRM", "OTHER/D.FRM", "P/P0.MAK", "P/A0.FRM",
                                          "P/D0.FRM", "P/quorvapi.bas"}));
}

// A form whose place is asked for and not given is left as it is, and the run goes on with
// the next form: the message says what became of the form, not that the program ends.
TEST(BatchAllForms, AFormWhosePlaceIsNotGivenIsLeftAndTheRunGoesOn) {
  TempDir dir;
  dir.Write("P/P.MAK", "..\\GONE\\E.FRM\r\nA.FRM\r\n");
  dir.Write("P/A.FRM", kFormA);
  const Outcome run = Convert({dir.Path() + "P/P.MAK", "--form", "all", "--new-project"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Quorva needs to know where ..\\GONE\\E.FRM is, and what it is called,\n"
                         "to bring it into the project directory. No answer was given, so Quorva "
                         "cannot convert\nthis form.\n\n"
                         "[1/2] ..\\GONE\\E.FRM: not converted, left as it is\n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("[2/2] A.FRM: 2 controls converted\n"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("ends now"), std::string::npos) << run.err;
}

TEST(BatchAllForms, QuietWritesTheMessagesOfTheFormThatFailedOnly) {
  FourForms p;
  const Outcome run =
      Convert({p.dir.Path() + "P/P.MAK", "--form", "all", "--new-project", "--quiet"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.find("[1/4]"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("has copied this Form file"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("B.FRM isn't a valid VB text File."), std::string::npos) << run.err;
}

TEST(BatchFormWithoutProject, TheFormsFolderIsTheProjectsAndItsProjectIsNamedAfterTheNewForm) {
  TempDir dir;
  dir.Write("F/FORM.FRM", kFormA);
  const Files before = Snapshot(dir.Path());

  // The code alone: printed, nothing written.
  const Outcome code = Convert({dir.Path() + "F/FORM.FRM"});
  EXPECT_EQ(code.status, 0) << code.err;
  EXPECT_NE(code.out.find("'This code replaces Label2"), std::string::npos);
  EXPECT_EQ(Snapshot(dir.Path()), before);

  const Outcome run = Convert({dir.Path() + "F/FORM.FRM", "--new-project"});
  ASSERT_EQ(run.status, 0) << run.err;
  Files after = Snapshot(dir.Path());
  EXPECT_EQ(after["F/FORM.FRM"], kFormA);
  EXPECT_EQ(after["F/FORM0.MAK"],
            "quorvapi.bas\r\n" + OnDriveZ(dir.Path() + "F/FORM0.FRM") + "\r\n");
  std::set<std::string> names;
  for (const auto& [path, bytes] : after)
    names.insert(path);
  EXPECT_EQ(names,
            (std::set<std::string>{"F/FORM.FRM", "F/FORM0.FRM", "F/FORM0.MAK", "F/quorvapi.bas"}));
}

}  // namespace
}  // namespace quorva
