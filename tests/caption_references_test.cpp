#include "rewrite/caption_references.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "basic/text.h"
#include "rewrite/caption_line_rewrite.h"
#include "rewrite/caption_passes.h"
#include "support/conversion_fixture.h"

namespace quorva {
namespace {

using testing::ConversionFixture;
using testing::FormText;

const std::string kLB(LB);

// Label1 and Label10 with recorded caption functions (Label10 shares its stem with an
// earlier label), Label2(3) without a record.
std::vector<CaptionLabel> Labels() {
  ConversionState state;
  state.convertedLabelNames = "Label1,Label2(3),Label10,ignored";
  state.captionFunctionNames = {{"Label1", "qVLabel1_Caption"}, {"Label10", "qVLabel10_Caption1"}};
  return CaptionLabels(state);
}

TEST(CaptionReferencesTest, LabelTableTakesRecordedFunctionsElseTheStem) {
  const std::vector<CaptionLabel> labels = Labels();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].name, "Label1");
  EXPECT_EQ(labels[0].function, "qVLabel1_Caption$");
  EXPECT_EQ(labels[1].name, "Label2(3)");
  EXPECT_EQ(labels[1].function, "qVLabel23_Caption$");
  EXPECT_EQ(labels[2].name, "Label10");
  EXPECT_EQ(labels[2].function, "qVLabel10_Caption1$");
}

TEST(CaptionReferencesTest, RewritesLines) {
  const std::string r1 = "qVLabel1_Caption$(\"Read_only!\")";
  struct Case {
    std::string line;
    std::string expected;
    bool assigns;
  };
  const Case cases[] = {
      // Assignments, with and without ".Caption".
      {"\tLabel1 = Msg$", "\tdi$ = qVLabel1_Caption$(Msg$)", true},
      {"Label1.Caption = Text1.Text", "di$ = qVLabel1_Caption$(Text1.Text)", true},
      {"Let Label1 = x", "Let di$ = qVLabel1_Caption$(x)", true},
      {"    Label1.Caption = Label1.Caption + \"!\"",
       "    di$ = qVLabel1_Caption$(" + r1 + " + \"!\")", true},
      // The closing parenthesis ends the value, not the line.
      {"\tLabel1.Caption = \"Hi\" 'greet", "\tdi$ = qVLabel1_Caption$(\"Hi\") 'greet", true},
      {"\tLabel1 = \"a:b\": x = 1", "\tdi$ = qVLabel1_Caption$(\"a:b\"): x = 1", true},
      {"\tIf a Then Label1 = \"y\" Else Label1 = \"n\"",
       "\tIf a Then di$ = qVLabel1_Caption$(\"y\") Else di$ = qVLabel1_Caption$(\"n\")", true},
      // Comparisons and other reads.
      {"\tIf Label1.Caption = Text1.Text Then", "\tIf " + r1 + " = Text1.Text Then", false},
      {"\tIf Label1 = \"x\" Then", "\tIf " + r1 + " = \"x\" Then", false},
      {"\tIf Label1.Caption <> Text1.Text Then", "\tIf " + r1 + " <> Text1.Text Then", false},
      {"\tIf Label1 = \"\" Then Label1 = \"x\"",
       "\tIf " + r1 + " = \"\" Then di$ = qVLabel1_Caption$(\"x\")", true},
      {"\tMsgBox Label1.Caption & Label1.Caption", "\tMsgBox " + r1 + " & " + r1, false},
      {"\tn = Len(Label1.Caption)", "\tn = Len(" + r1 + ")", false},
      {"\tMsgBox (Label1)", "\tMsgBox (" + r1 + ")", false},
      // Arrays, shared stems and two labels on one line.
      {"\tLabel2(3).Caption = \"z\"", "\tdi$ = qVLabel23_Caption$(\"z\")", true},
      {"\tx = Label2(3).Caption", "\tx = qVLabel23_Caption$(\"Read_only!\")", false},
      {"\tLabel10.Caption = s", "\tdi$ = qVLabel10_Caption1$(s)", true},
      {"\tLabel1 = Label2(3).Caption",
       "\tdi$ = qVLabel1_Caption$(qVLabel23_Caption$(\"Read_only!\"))", true},
      // Names that merely contain a label's name.
      {"\tx = Label10.Caption", "\tx = qVLabel10_Caption1$(\"Read_only!\")", false},
      {"\tx = Label1 + MyLabel1.Caption", "\tx = " + r1 + " + MyLabel1.Caption", false},
      {"\tx = MyLabel1", "\tx = MyLabel1", false},
      // Strings and comments.
      {"\tMsgBox \" Label1.Caption\" & Label1.Caption", "\tMsgBox \" Label1.Caption\" & " + r1,
       false},
      {"\tx = 1 ' Label1.Caption = y", "\tx = 1 ' Label1.Caption = y", false},
      {"\t\t\t' Label1.Caption = x", "\t\t\t' Label1.Caption = x", false},
      {"\tx = 1: Rem Label1 = y", "\tx = 1: Rem Label1 = y", false},
      {"\tx = Label3.Caption", "\tx = Label3.Caption", false},
  };
  ScriptedDialogs dialogs;
  const std::vector<CaptionLabel> labels = Labels();
  for (const Case& c : cases) {
    const RewrittenLine rewritten = RewriteCaptionLine(dialogs, c.line, labels);
    EXPECT_EQ(rewritten.text, c.expected) << c.line;
    EXPECT_EQ(rewritten.assignsDi, c.assigns) << c.line;
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(CaptionReferencesTest, FindLabelReferenceGivesTheSearchStart) {
  struct Case {
    std::string line;
    std::size_t expected;
  };
  const Case cases[] = {
      {"label1 = x", 1},
      {"\tLabel1 = x", 1},
      {"x = Label1 + 1", 4},
      {"\tLABEL1.caption = x", 2},
      {"f(Label1)", 3},
      {"x = a + Label1", 9},
      {"x = Label10", 0},
      {"x = \"a Label1 b\"", 0},
      {"x = Label1x + 1", 0},
      {"Label1.Caption = 1", 1},
      {"f(x, Label1.Caption)", 6},
      {"x = 1 'Label1", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindLabelReference(c.line, "Label1"), c.expected) << c.line;
}

TEST(CaptionReferencesTest, ReplaceFirstFromReplacesTheFirstMatchAtOrAfterStart) {
  ScriptedDialogs dialogs;
  EXPECT_EQ(ReplaceFirstFrom(dialogs, 1, "ab AB ab", "Ab", "x"), "x AB ab");
  EXPECT_EQ(ReplaceFirstFrom(dialogs, 2, "ab AB ab", "Ab", "x"), "ab x ab");
  EXPECT_EQ(ReplaceFirstFrom(dialogs, 8, "ab AB ab", "Ab", "x"), "ab AB ab");
  EXPECT_TRUE(dialogs.Messages().empty());

  EXPECT_EQ(ReplaceFirstFrom(dialogs, 0, "x = 1", "x", "y"),
            "x = 1' *****+++++ Find/Replace Error occurred here");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text,
            "Illegal function call" + kLB + kLB +
                "Error while trying to replace old code references to controls that no longer "
                "exist.");
}

TEST(CaptionReferencesTest, RecognisesHeadersAndCommentLines) {
  EXPECT_TRUE(IsRoutineHeader("  sub Foo (A As Integer, B As String)"));
  EXPECT_TRUE(IsRoutineHeader("Function Bar () As String"));
  EXPECT_FALSE(IsRoutineHeader("End Sub"));
  EXPECT_FALSE(IsRoutineHeader("\tSub X ()"));
  for (const char* line : {"'x", "   ' x", "\t'x", "  \t\t'x"})
    EXPECT_TRUE(IsCommentLine(line)) << line;
  for (const char* line : {"\t\t\t'x", "\t 'x", "x 'y"})
    EXPECT_FALSE(IsCommentLine(line)) << line;
}

const std::string kDescription = FormText({
    "VERSION 2.00",
    "Begin Form Form1",
    "   Caption         =   \"Label1 = x\"",
    "   Begin CommandButton Command1",
    "      Caption         =   \"Sub Label1 \"",
    "   End",
    "End",
});

struct RewriteFixture : ConversionFixture {
  RewriteFixture() {
    app.project.formFile = "FORM1.FRM";
    dir.Write("FORM1.FRM", "original");
    app.conversion.convertedLabelNames = "Label1,Label2(3),";
    app.conversion.captionFunctionNames = {{"Label1", "qVLabel1_Caption"},
                                           {"Label2(3)", "qVLabel23_Caption"}};
    newForm = dir.Path() + "FORM11.FRM";
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
      names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
  }
  std::string newForm;
};

TEST(CaptionReferencesTest, RewritesTheNewFormsCodeAndDeclaresDi) {
  RewriteFixture f;
  f.dir.Write("FORM11.FRM", kDescription + FormText({
                                               "Dim x As Integer",
                                               "Sub Command1_Click ()",
                                               "\tLabel1 = Msg$",
                                               "\tLabel1.Caption = \"b\"",
                                               "End Sub",
                                               "",
                                               "Sub Foo (A As Integer, B As String)",
                                               "\t' Label1.Caption = x",
                                               "\tIf A Then Label1 = B",
                                               "End Sub",
                                               "",
                                               "Sub Form_Load ()",
                                               "\tx = Label1.Caption",
                                               "End Sub",
                                               "Function Bar () As String",
                                               "    Label2(3).Caption = \"c\" 'set",
                                               "End Function",
                                           }));
  ASSERT_TRUE(RewriteCaptionReferences(f.app, f.newForm));

  EXPECT_EQ(f.dir.Read("FORM11.FRM"), kDescription + FormText({
                                                         "Dim x As Integer",
                                                         "Sub Command1_Click ()",
                                                         "\tDim di$",
                                                         "\tdi$ = qVLabel1_Caption$(Msg$)",
                                                         "\tdi$ = qVLabel1_Caption$(\"b\")",
                                                         "End Sub",
                                                         "",
                                                         "Sub Foo (A As Integer, B As String)",
                                                         "\tDim di$",
                                                         "\t' Label1.Caption = x",
                                                         "\tIf A Then di$ = qVLabel1_Caption$(B)",
                                                         "End Sub",
                                                         "",
                                                         "Sub Form_Load ()",
                                                         "\tx = qVLabel1_Caption$(\"Read_only!\")",
                                                         "End Sub",
                                                         "Function Bar () As String",
                                                         "\tDim di$",
                                                         "    di$ = qVLabel23_Caption$(\"c\") 'set",
                                                         "End Function",
                                                     }));
  EXPECT_EQ(f.Files(), (std::vector<std::string>{"FORM1.FRM", "FORM11.FRM"}));
  EXPECT_EQ(f.app.conversion.convertedLabelNames, "");
  EXPECT_TRUE(f.t.dialogs.Messages().empty());
}

TEST(CaptionReferencesTest, UnopenableFormIsReported) {
  RewriteFixture f;
  EXPECT_FALSE(RewriteCaptionReferences(f.app, f.newForm));
  ASSERT_EQ(f.t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(f.t.dialogs.Messages()[0].text,
            "File not found" + kLB + kLB + "Unable to Open the Form File " + f.newForm +
                " in order to perform Search/Replace operation on old code references to "
                "controls that no longer exist.");
}

TEST(CaptionReferencesTest, UnwritableWorkFileIsReportedAndTheFormKept) {
  RewriteFixture f;
  const std::string form = kDescription + FormText({"Sub A ()", "\tLabel1 = 1", "End Sub"});
  f.dir.Write("FORM11.FRM", form);
  // A work file in a directory that does not exist.
  f.app.project.projectDir = f.dir.Path() + "gone/";
  EXPECT_FALSE(RewriteCaptionReferences(f.app, f.newForm));
  ASSERT_EQ(f.t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(f.t.dialogs.Messages()[0].text,
            "Path not found" + kLB + kLB + kLB +
                "Encountered problem while trying to convert label.caption code for labels that "
                "no longer exist.");
  EXPECT_EQ(f.dir.Read("FORM11.FRM"), form);
}

// An output whose every write fails as on a full disk.
class FullDisk : public OutputFile {
 public:
  FileError Write(std::string_view) override { return FileError::DiskFull; }
  FileError Close() override { return FileError::None; }
};

TEST(CaptionReferencesTest, PassesReportWriteFailures) {
  ConversionFixture f;
  f.app.conversion.convertedLabelNames = "Label1,";
  LineReader code(Lines{"Sub A ()", "\tLabel1 = 1", "End Sub"});
  FullDisk disk;
  DiRoutines routines;
  EXPECT_FALSE(ReplaceCaptionReferences(f.app, code, disk, routines));
  code.Rewind();
  EXPECT_FALSE(AddDimDi(f.t.dialogs, code, disk, routines));
  const auto& messages = f.t.dialogs.Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "Disk full" + kLB + kLB + kLB +
                                  "Problem encountered while trying to convert old code "
                                  "references to labels that no longer exist");
  EXPECT_EQ(messages[1].text, "Disk full" + kLB + kLB + kLB +
                                  "Problem encountered while trying to add 'Dim di$' statement "
                                  "to routines that require this new statement.");
}

}  // namespace
}  // namespace quorva
