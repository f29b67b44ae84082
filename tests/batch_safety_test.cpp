// quorva-convert never loses or changes a user's file: runs on small projects where every
// original file is compared byte for byte before and after, and no file is left beside them
// but the ones the run is meant to make.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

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

// Every file below a directory with its bytes, by path relative to it.
Files Snapshot(const std::string& dir) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), dir).string()] = TempDir::ReadPath(entry.path().string());
  }
  return files;
}

// The form A/FORM2.FRM, with a label and its icon in FORM2.FRX (named as dataFile).
std::string SharedForm(const std::string& dataFile) {
  return FormText({
      "VERSION 2.00",
      "Begin Form Form2 ",
      "   Caption         =   \"Two\"",
      "   ClientHeight    =   3000",
      "   Icon            =   " + dataFile + ":0000",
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
      "Sub Form_Load ()",
      "    Label1.Caption = \"Hello\"",
      "End Sub",
  });
}

const std::string kOtherForm =
    FormText({"VERSION 2.00", "Begin Form Other ", "   Icon            =   FORM2.FRX:0000", "End"});

const std::string kSixForm =
    FormText({"VERSION 5.00", "Begin VB.Form Six", "   Begin VB.Label Label1",
              "      Caption         =   \"Hi\"", "   End", "End", "Attribute VB_Name = \"Six\""});

struct Case {
  const char* title;
  Files files;                    // the project's files, by path below the temporary root
  std::vector<std::string> args;  // "@" stands for the root
  int status;
  Files changed;                 // originals the run is meant to change, with their new bytes
  Files made;                    // files the run is meant to make ("*": any bytes)
  std::vector<std::string> err;  // texts standard error must hold, "@" for the root
  std::set<std::string> readOnly = {};  // originals made read-only (mode 444) first
  std::string out = "*";                // standard output ("*": anything)
};

std::string At(std::string text, const std::string& root) {
  for (std::size_t mark = text.find('@'); mark != std::string::npos; mark = text.find('@'))
    text.replace(mark, 1, root);
  return text;
}

TEST(BatchSafety, OriginalsStayAsTheyWereAndNothingIsLeftBehind) {
  const std::string form2 = SharedForm("FORM2.FRX");
  const Files outside = {{"A/FORM2.FRM", form2}, {"A/FORM2.FRX", "shared pictures"}};
  const auto with = [&](Files files) {
    files.insert(outside.begin(), outside.end());
    return files;
  };
  const std::string otherProject = "OTHER.FRM\r\n..\\A\\FORM2.FRM\r\nMOD2.BAS\r\n";
  const Files otherFiles = with({{"P/P.MAK", otherProject},
                                 {"P/OTHER.FRM", kOtherForm},
                                 {"P/FORM2.FRX", "other's pictures"}});
  const std::string copiedProject = "OTHER.FRM\r\nFORM2.FRM\r\nMOD2.BAS\r\n";
  const std::string ownProject = "FORM2.FRM\r\n";
  const Case cases[] = {
      // The form's data file name is another form's: the copy's data file takes a free one.
      {"a data file of another form",
       otherFiles,
       {"@P/P.MAK", "--form", "..\\A\\FORM2.FRM"},
       0,
       {{"P/P.MAK", copiedProject}},
       {{"P/FORM2.FRM", SharedForm("FORM20.FRX")},
        {"P/FORM20.FRX", "shared pictures"},
        {"P/P.BAK", otherProject}},
       {"has copied this Form file to your project directory"}},
      // The copy under a free name meets an orphan data file of that name.
      {"an orphan data file of the free name",
       with({{"P/P.MAK", "FORM2.FRM\r\n..\\A\\FORM2.FRM\r\n"},
             {"P/FORM2.FRM", kOtherForm},
             {"P/FORM2.FRX", "own pictures"},
             {"P/FORM20.FRX", "orphan"}}),
       {"@P/P.MAK", "--form", "..\\A\\FORM2.FRM", "--list"},
       0,
       {},
       {},
       {},
       {},
       "Label Label1\n"},
      {"an orphan data file of the free name, converted",
       with({{"P/P.MAK", "FORM2.FRM\r\n..\\A\\FORM2.FRM\r\n"},
             {"P/FORM2.FRM", kOtherForm},
             {"P/FORM2.FRX", "own pictures"},
             {"P/FORM20.FRX", "orphan"}}),
       {"@P/P.MAK", "--form", "..\\A\\FORM2.FRM"},
       0,
       {{"P/P.MAK", "FORM2.FRM\r\nFORM20.FRM\r\n"}},
       {{"P/FORM20.FRM", SharedForm("FORM200.FRX")},
        {"P/FORM200.FRX", "shared pictures"},
        {"P/P.BAK", "FORM2.FRM\r\n..\\A\\FORM2.FRM\r\n"}},
       {}},
      // Arguments that are refused change nothing, localising included.
      {"saving over where the form goes",
       otherFiles,
       {"@P/P.MAK", "--form", "..\\A\\FORM2.FRM", "--save-code", "@P/form2.frm"},
       2,
       {},
       {},
       {"quorva-convert: --save-code would write over the project's file @P/FORM2.FRM"}},
      {"saving over where its data file goes",
       otherFiles,
       {"@P/P.MAK", "--form", "..\\A\\FORM2.FRM", "--save-code", "@P/FORM20.FRX"},
       2,
       {},
       {},
       {"would write over the project's file @P/FORM20.FRX"}},
      {"saving over a listed module that is not there yet",
       otherFiles,
       {"@P/P.MAK", "--form", "OTHER.FRM", "--save-code", "@P/mod2.bas"},
       2,
       {},
       {},
       {"would write over the project's file @P/MOD2.BAS"}},
      {"saving over a temporary file of the conversion",
       otherFiles,
       {"@P/P.MAK", "--form", "OTHER.FRM", "--save-code", "@P/Caption0.TMP"},
       2,
       {},
       {},
       {"would write over the project's file @P/Caption0.TMP"}},
      {"saving over the work copy's name",
       otherFiles,
       {"@P/P.MAK", "--form", "OTHER.FRM", "--save-code", "@P/OTHER0.FRM"},
       2,
       {},
       {},
       {"would write over the project's file @P/OTHER0.FRM"}},
      {"saving over the API module",
       otherFiles,
       {"@P/P.MAK", "--form", "OTHER.FRM", "--save-code", "@P/QUORVAPI.BAS"},
       2,
       {},
       {},
       {"would write over the project's file @P/quorvapi.bas"}},
      {"a control the form does not offer",
       otherFiles,
       {"@P/P.MAK", "--form", "..\\A\\FORM2.FRM", "--controls", "Label Label9"},
       2,
       {},
       {},
       {"quorva-convert: the form offers no control \"Label Label9\""}},
      {"listing the controls of a form elsewhere",
       otherFiles,
       {"@P/P.MAK", "--form", "..\\A\\FORM2.FRM", "--list"},
       0,
       {},
       {},
       {},
       {},
       "Label Label1\n"},
      // A form of another version is refused where it lies: neither copied nor listed.
      {"a Visual Basic 6 form elsewhere, in a Visual Basic 3 project",
       with({{"P/P.MAK", "..\\A\\SIX.FRM\r\n"}, {"A/SIX.FRM", kSixForm}}),
       {"@P/P.MAK", "--form", "..\\A\\SIX.FRM", "--save-code", "@P/CODE.TXT"},
       1,
       {},
       {},
       {"SIX.FRM, line 1: a Visual Basic 6 form (VERSION 5.00) in a Visual Basic 3 project."}},
      {"its controls",
       with({{"P/P.MAK", "..\\A\\SIX.FRM\r\n"}, {"A/SIX.FRM", kSixForm}}),
       {"@P/P.MAK", "--form", "..\\A\\SIX.FRM", "--list"},
       1,
       {},
       {},
       {"SIX.FRM, line 1: a Visual Basic 6 form (VERSION 5.00) in a Visual Basic 3 project."},
       {},
       ""},
      // A read-only project file is not rewritten, and keeps its mode.
      {"a read-only project file",
       otherFiles,
       {"@P/P.MAK", "--form", "..\\A\\FORM2.FRM"},
       1,
       {},
       {},
       {"Permission denied", "@P/P.MAK is read-only, so Quorva leaves it as it is."},
       {"P/P.MAK"}},
      // The new project is a copy of it, which the run may edit.
      {"a new project beside a read-only project file",
       with({{"P/P.MAK", ownProject}, {"P/FORM2.FRM", form2}}),
       {"@P/P.MAK", "--new-project"},
       0,
       {},
       {{"P/P0.MAK", "*"}, {"P/FORM21.FRM", "*"}, {"P/quorvapi.bas", "*"}},
       {"The new project: @P/P0.MAK ("},
       {"P/P.MAK"}},
      // Typed in another letter case, the project's new files are named as they are on disk.
      // (The new form is FORM21.FRM: the work copy of the form Form2 is Form20.FRM.)
      {"a project path typed in other letters",
       with({{"P/P.MAK", ownProject}, {"P/FORM2.FRM", form2}}),
       {"@p/p.mak", "--new-project"},
       0,
       {},
       {{"P/P0.MAK", "*"}, {"P/FORM21.FRM", "*"}, {"P/quorvapi.bas", "*"}},
       {"The new project: @P/P0.MAK ("}},
      // The help opens only in the window.
      {"no help promised by the batch",
       with({{"P/P.MAK", ownProject}, {"P/FORM2.FRM", form2}}),
       {"@P/P.MAK", "--new-project", "--vb", "/nonexistent/VB.EXE"},
       0,
       {},
       {{"P/P0.MAK", "*"}, {"P/FORM21.FRM", "*"}, {"P/quorvapi.bas", "*"}},
       {}},
  };
  // No Wine prefix, so that a user's own does not decide the DOS paths written.
  ::setenv("WINEPREFIX", "/nonexistent/quorva-test-prefix", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    const std::string root = dir.Path();
    for (const auto& [path, bytes] : c.files)
      dir.Write(path, bytes);
    for (const std::string& path : c.readOnly)
      ::chmod((root + path).c_str(), 0444);
    std::vector<std::string> args;
    for (const std::string& arg : c.args)
      args.push_back(At(arg, root));
    std::ostringstream out, err;
    const int status = RunBatch(args, out, err);

    EXPECT_EQ(status, c.status) << err.str();
    if (c.out != "*") {
      EXPECT_EQ(out.str(), c.out);
    }
    for (const std::string& text : c.err)
      EXPECT_NE(err.str().find(At(text, root)), std::string::npos) << text << "\n" << err.str();
    EXPECT_EQ(err.str().find("The help file will open"), std::string::npos);
    const Files after = Snapshot(root);
    std::set<std::string> expectedNames;
    for (const auto& [path, bytes] : c.files) {
      expectedNames.insert(path);
      const auto changed = c.changed.find(path);
      EXPECT_EQ(after.contains(path) ? after.at(path) : "<gone>",
                changed == c.changed.end() ? bytes : changed->second)
          << path;
    }
    for (const auto& [path, bytes] : c.made) {
      expectedNames.insert(path);
      if (bytes != "*") {
        EXPECT_EQ(after.contains(path) ? after.at(path) : "<missing>", bytes) << path;
      }
    }
    std::set<std::string> names;
    for (const auto& [path, bytes] : after)
      names.insert(path);
    EXPECT_EQ(names, expectedNames);
    for (const std::string& path : c.readOnly) {
      struct stat info {};
      ASSERT_EQ(::stat((root + path).c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 0777, 0444u) << path;
    }
  }
}

}  // namespace
}  // namespace quorva
