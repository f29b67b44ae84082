// quorva-convert --preview as a program: the PNG, the figure on standard error, the exit
// status when the code cannot be interpreted, and no Qt loaded without it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>

#include "support/preview_forms.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

using testing::Block;
using testing::SmallForm;
using testing::TempDir;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs quorva-convert on a project of one form in a temporary directory.
struct Project {
  TempDir dir;

  explicit Project(const std::string& form) {
    dir.Write("FORM1.FRM", form);
    dir.Write("PROJECT.MAK", "FORM1.FRM\r\n");
  }

  Outcome Convert(const std::string& arguments) const {
    const std::string command = std::string(QUORVA_CONVERT_PATH) + " '" + dir.Path() +
                                "PROJECT.MAK' --controls all " + arguments + " >'" + dir.Path() +
                                "out.txt' 2>'" + dir.Path() + "err.txt'";
    Outcome run;
    run.status = WEXITSTATUS(std::system(command.c_str()));
    run.out = dir.Read("out.txt");
    run.err = dir.Read("err.txt");
    return run;
  }
};

const std::string kPng = "\x89PNG\r\n\x1a\n";

TEST(PreviewBatch, WritesThePictureAndPrintsTheDifference) {
  Project project(SmallForm(
      {"ClientHeight = 900", "ClientWidth = 3000"},
      {Block("Label Label1",
             {"Caption = \"Hi\"", "Height = 255", "Left = 120", "Top = 120", "Width = 1200"}),
       Block("Line Line1", {"X1 = 120", "X2 = 2800", "Y1 = 720", "Y2 = 720"})}));
  const Outcome run = project.Convert("--preview '" + project.dir.Path() + "sheet.png'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(
      std::regex_search(run.err, std::regex("(^|\n)pixel difference: [0-9]+\\.[0-9][0-9]%\n")))
      << run.err;
  // The code is printed as without --preview.
  EXPECT_NE(run.out.find("\tForm1.Print \"Hi\" 'display design-time caption\n"), std::string::npos);
  EXPECT_EQ(project.dir.Read("sheet.png").substr(0, 8), kPng);
  // After the form's figure, the worst controls (here both, fewer than three).
  EXPECT_TRUE(std::regex_search(
      run.err,
      std::regex("pixel difference: [0-9.]+%\n"
                 "  (Label1 \\(Label, Print\\)|Line1 \\(Line, line\\)): [0-9]+\\.[0-9][0-9]% "
                 "of [0-9]+x[0-9]+ pixels at [0-9]+,[0-9]+\n"
                 "  (Label1 \\(Label, Print\\)|Line1 \\(Line, line\\)): ")))
      << run.err;
}

TEST(PreviewBatch, TheReportHoldsEveryControlAndReplacesOnlyAReport) {
  Project project(SmallForm({"ClientHeight = 900", "ClientWidth = 3000"},
                            {Block("Label Label1", {"Caption = \"Hi\"", "Height = 255",
                                                    "Left = 120", "Top = 120", "Width = 1200"}),
                             Block("Shape Shape1", {"Height = 300", "Left = 1500", "Shape = 3",
                                                    "Top = 120", "Width = 300"})}));
  // The report alone: no picture is asked for.
  const std::string report = project.dir.Path() + "report.tsv";
  Outcome run = project.Convert("--preview-report '" + report + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string table = project.dir.Read("report.tsv");
  EXPECT_TRUE(std::regex_match(
      table,
      std::regex("name\tkind\tstyle\tdifference %\tdiffering pixels\tleft\ttop\twidth\theight\n"
                 "(Label1\tLabel\tPrint|Shape1\tShape\tcircle)(\t[0-9.]+){6}\n"
                 "(Label1\tLabel\tPrint|Shape1\tShape\tcircle)(\t[0-9.]+){6}\n")))
      << table;
  EXPECT_NE(run.err.find("pixel difference: "), std::string::npos);
  // A report is replaced; any other file is not.
  run = project.Convert("--preview-report '" + report + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  project.dir.Write("notes.tsv", "my own table\n");
  run = project.Convert("--preview-report '" + project.dir.Path() + "notes.tsv'");
  // Refused with the other arguments, before anything is done.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("quorva-convert: --preview-report would write over " +
                         project.dir.Path() + "notes.tsv, which is not a report of the preview\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(project.dir.Read("notes.tsv"), "my own table\n");
}

TEST(PreviewBatch, AnMdiFormIsPreviewed) {
  Project project(
      "VERSION 2.00\r\nBegin MDIForm MDIForm1 \r\n"
      "   Begin PictureBox Picture1 \r\n      Align           =   1  'Align Top\r\n"
      "      Height          =   600\r\n      TabIndex        =   0\r\n"
      "      Width           =   4800\r\n" +
      Block("Label Label1",
            {"Caption = \"Tools\"", "Height = 255", "Left = 120", "Top = 120", "Width = 1200"}) +
      "   End\r\nEnd\r\n");
  const Outcome run = project.Convert("--preview '" + project.dir.Path() + "sheet.png'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("could not be interpreted"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("  Picture1.Label1 (Label, Print): "), std::string::npos) << run.err;
}

TEST(PreviewBatch, CodeThatCannotRunEndsWithItsLineAndNoPicture) {
  // 40,000 pixels across: the paint routine's Pixels% cannot hold the form's width.
  Project project(
      SmallForm({"ClientHeight = 15", "ClientWidth = 600000"},
                {Block("Label Label1", {"Caption = \"Wrapped\"", "Height = 15", "Left = 0",
                                        "Top = 0", "Width = 1200", "WordWrap = -1 'True"})}));
  const Outcome run = project.Convert("--preview '" + project.dir.Path() + "sheet.png'");
  EXPECT_EQ(run.status, 1);
  // The line as the printed code numbers it.
  const std::string statement =
      "Pixels% = Form1.ScaleWidth 'get total number of Pixels in usable width of Form";
  const std::size_t at = run.out.find("\t" + statement);
  ASSERT_NE(at, std::string::npos) << run.out;
  const auto line = std::count(run.out.begin(), run.out.begin() + static_cast<long>(at), '\n') + 1;
  EXPECT_NE(
      run.err.find("quorva-convert: the generated code could not be interpreted: line " +
                   std::to_string(line) + " of the generated code: " + statement + ": Overflow\n"),
      std::string::npos)
      << run.err;
  EXPECT_EQ(project.dir.Read("sheet.png"), "");
}

TEST(PreviewBatch, NeverWritesOverAFileThatIsNotAPicture) {
  Project project(
      SmallForm({}, {Block("Line Line1", {"X1 = 120", "X2 = 960", "Y1 = 600", "Y2 = 600"})}));
  const std::string form = project.dir.Read("FORM1.FRM");
  const Outcome run = project.Convert("--preview '" + project.dir.Path() + "FORM1.FRM'");
  // Refused with the other arguments, before anything is done.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("quorva-convert: --preview would write over " + project.dir.Path() +
                         "FORM1.FRM, which is not a PNG picture\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(project.dir.Read("FORM1.FRM"), form);
}

TEST(PreviewBatch, QuorvaConvertLinksNoQt) {
  // The drawing is in a library opened for --preview only.
  FILE* pipe = ::popen(("ldd " + std::string(QUORVA_CONVERT_PATH)).c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string libraries;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
    libraries.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0);
  EXPECT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
  EXPECT_EQ(libraries.find("libQt6"), std::string::npos) << libraries;
}

}  // namespace
}  // namespace quorva
