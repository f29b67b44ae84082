#include "rewrite/caption_references.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "basic/text.h"
#include "platform/string_output.h"
#include "rewrite/caption_line_rewrite.h"
#include "rewrite/caption_passes.h"
#include "rewrite/new_form.h"
#include "support/conversion_fixture.h"
#include "versions/visual_basic_version.h"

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
      // A type suffix makes another identifier.
      {"\tDim Label1$", "\tDim Label1$", false},
      {"\tLabel1% = 3", "\tLabel1% = 3", false},
      {"\tx = Label1& + Label1 + Label1!", "\tx = Label1& + " + r1 + " + Label1!", false},
      {"\tf Label1#, (Label1@)", "\tf Label1#, (Label1@)", false},
      // Other properties, methods and qualified names cannot become caption calls: such a line
      // stays as it is, also where it holds a caption reference too.
      {"\tLabel1.Left = List1.Left + 60", "\tLabel1.Left = List1.Left + 60", false},
      {"\tLabel1.Visible = False", "\tLabel1.Visible = False", false},
      {"\tLabel1.Move 0, 0", "\tLabel1.Move 0, 0", false},
      {"\tlabel1.FontBold = True", "\tlabel1.FontBold = True", false},
      {"\tLabel1.Captions = 1", "\tLabel1.Captions = 1", false},
      {"\tLabel2(3).Top = 0", "\tLabel2(3).Top = 0", false},
      {"\tLabel1.Caption = \"a\": Label1.Visible = True",
       "\tLabel1.Caption = \"a\": Label1.Visible = True", false},
      {"\tx = Label10.Caption + Label1.Width", "\tx = Label10.Caption + Label1.Width", false},
      {"\tMe!Label1.Caption = \"x\"", "\tMe!Label1.Caption = \"x\"", false},
      {"\tForm1.Label1 = Label1", "\tForm1.Label1 = Label1", false},
      {"\tx = Data1.Recordset!Label1", "\tx = Data1.Recordset!Label1", false},
      // Mentioned only in a string or a comment, another property is no obstacle.
      {"\tLabel1 = \"Label1.Left\" 'Label1.Top",
       "\tdi$ = qVLabel1_Caption$(\"Label1.Left\") 'Label1.Top", true},
      // An assignment is one whatever the blanks around "=", and ".Caption$" is the caption.
      {"\tLabel1.Caption=\"x\"", "\tdi$ = qVLabel1_Caption$(\"x\")", true},
      {"\tLabel1=\"x\"", "\tdi$ = qVLabel1_Caption$(\"x\")", true},
      {"\tLabel1.Caption  =  s$ 'set", "\tdi$ = qVLabel1_Caption$(s$) 'set", true},
      {"\tLabel1.Caption$ = \"s\"", "\tdi$ = qVLabel1_Caption$(\"s\")", true},
      {"\tx=Label1.Caption$", "\tx=" + r1, false},
      {"\tx=Label1", "\tx=" + r1, false},
      // A bare name whose value is plainly meant reads the caption.
      {"\tMsgBox Label1", "\tMsgBox " + r1, false},
      {"\tDebug.Print Label1", "\tDebug.Print " + r1, false},
      {"\tPrint a; Label1", "\tPrint a; " + r1, false},
      {"\tn = Len(Label1)", "\tn = Len(" + r1 + ")", false},
      {"\ts = Mid$(Label1, 2)", "\ts = Mid$(" + r1 + ", 2)", false},
      {"\tFoo Label1 & \"!\"", "\tFoo " + r1 + " & \"!\"", false},
      {"\tMsgBox \"Name: \" & Label1", "\tMsgBox \"Name: \" & " + r1, false},
      {"\tx = \"a\"&Label1 & (b)& Label1", "\tx = \"a\"&" + r1 + " & (b)& " + r1, false},
      {"\tLabel1.Caption = \"Name: \" & Label1",
       "\tdi$ = qVLabel1_Caption$(\"Name: \" & " + r1 + ")", true},
      {"\tx = Foo(Label1 + a)", "\tx = Foo(" + r1 + " + a)", false},
      {"\tFoo Label1.Caption", "\tFoo " + r1, false},
      {"\tSelect Case Label1", "\tSelect Case " + r1, false},
      // The label as an object, or passed whole where it may be taken as a control: the line
      // stays as it was, never half changed.
      {"\tSet c = Label1", "\tSet c = Label1", false},
      {"\tIf TypeOf Label1 Is Label Then", "\tIf TypeOf Label1 Is Label Then", false},
      {"\tIf Label1 Is c Then", "\tIf Label1 Is c Then", false},
      {"\tCall Foo(Label1)", "\tCall Foo(Label1)", false},
      {"\tFoo Label1", "\tFoo Label1", false},
      {"\tFoo 1, Label1", "\tFoo 1, Label1", false},
      {"\tx = Foo(a, Label1)", "\tx = Foo(a, Label1)", false},
      {"\tx = Label1(0)", "\tx = Label1(0)", false},
      {"\tLabel1 =", "\tLabel1 =", false},
      {"\tFoo Label1: Label1.Caption = \"x\"", "\tFoo Label1: Label1.Caption = \"x\"", false},
      {"\tSet c = Label1: Label1 = \"x\"", "\tSet c = Label1: Label1 = \"x\"", false},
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

// A name after "." or "!" is the label itself only through Me or the form's name; through any
// other object it is that object's member, and the line's references are rewritten around it.
TEST(CaptionReferencesTest, OtherObjectsMembersAreNoReferences) {
  const std::string r1 = "qVLabel1_Caption$(\"Read_only!\")";
  struct Case {
    std::string line;
    std::string expected;
    bool assigns;
  };
  const Case cases[] = {
      {"\tLabel1 = App.Label1", "\tdi$ = qVLabel1_Caption$(App.Label1)", true},
      {"\tLabel1.Caption = Form2.Label1.Caption", "\tdi$ = qVLabel1_Caption$(Form2.Label1.Caption)",
       true},
      {"\tLabel1 = Data1.Recordset!Label1", "\tdi$ = qVLabel1_Caption$(Data1.Recordset!Label1)",
       true},
      {"\tForm2.Label1 = Label1", "\tForm2.Label1 = " + r1, false},
      {"\tx = Label1 & frmOther!Label1", "\tx = " + r1 + " & frmOther!Label1", false},
      // The form's own controls: the line is left for the user.
      {"\tform1.Label1 = Label1", "\tform1.Label1 = Label1", false},
      {"\tMe!Label1.Caption = Label1", "\tMe!Label1.Caption = Label1", false},
  };
  ScriptedDialogs dialogs;
  const std::vector<CaptionLabel> labels = Labels();
  for (const Case& c : cases) {
    const RewrittenLine rewritten = RewriteCaptionLine(dialogs, c.line, labels, nullptr, "Form1");
    EXPECT_EQ(rewritten.text, c.expected) << c.line;
    EXPECT_EQ(rewritten.assignsDi, c.assigns) << c.line;
  }
  // Without the form's name any object may be the form.
  EXPECT_EQ(RewriteCaptionLine(dialogs, "\tLabel1 = Form2.Label1", labels).text,
            "\tLabel1 = Form2.Label1");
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
  EXPECT_TRUE(IsRoutineHeader("Static Sub Baz ()"));
  EXPECT_TRUE(IsRoutineHeader("  static  function Qux (A As Integer) As Integer"));
  EXPECT_FALSE(IsRoutineHeader("Static x As Integer"));
  EXPECT_FALSE(IsRoutineHeader("StaticSub Foo ()"));
  EXPECT_FALSE(IsRoutineHeader("End Sub"));
  EXPECT_FALSE(IsRoutineHeader("\tSub X ()"));
  // Visual Basic 4 to 6 procedures: a scope word, Static after it, and Property procedures.
  EXPECT_TRUE(IsRoutineHeader("Private Sub Form_Load()"));
  EXPECT_TRUE(IsRoutineHeader("Public Function Total() As Long"));
  EXPECT_TRUE(IsRoutineHeader("Friend Static Sub Baz()"));
  EXPECT_TRUE(IsRoutineHeader("Private Static Function Qux() As Integer"));
  EXPECT_TRUE(IsRoutineHeader("Public Property Let Title(ByVal Text As String)"));
  EXPECT_TRUE(IsRoutineHeader("Property Get Title() As String"));
  EXPECT_FALSE(IsRoutineHeader("Private x As Integer"));
  EXPECT_FALSE(IsRoutineHeader("Public Const A = 1"));
  EXPECT_FALSE(
      IsRoutineHeader("Private Declare Function GetTickCount Lib \"kernel32\" () As Long"));
  EXPECT_FALSE(IsRoutineHeader("PrivateSub Foo ()"));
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

// Under Option Explicit every di$ must be declared: the routines of Visual Basic 4 to 6, Private,
// Public or Property procedures, get their Dim line as Visual Basic 3's do.
TEST(CaptionReferencesTest, DeclaresDiInPrivateAndPropertyProcedures) {
  RewriteFixture f;
  const std::string description = FormText({
      "VERSION 5.00",
      "Begin VB.Form Form1",
      "   Caption         =   \"Main\"",
      "End",
      "Attribute VB_Name = \"Form1\"",
      "Option Explicit",
  });
  f.dir.Write("FORM11.FRM", description + FormText({
                                              "Private Sub Form_Load()",
                                              "    Label1.Caption = \"a\"",
                                              "End Sub",
                                              "Public Property Let Title(ByVal Text As String)",
                                              "    Label1 = Text",
                                              "End Property",
                                              "Private Static Sub Baz()",
                                              "    Label2(3).Caption = \"c\"",
                                              "End Sub",
                                          }));
  ASSERT_TRUE(RewriteCaptionReferences(f.app, f.newForm));

  EXPECT_EQ(f.dir.Read("FORM11.FRM"),
            description + FormText({
                              "Private Sub Form_Load()",
                              "\tDim di$",
                              "    di$ = qVLabel1_Caption$(\"a\")",
                              "End Sub",
                              "Public Property Let Title(ByVal Text As String)",
                              "\tDim di$",
                              "    di$ = qVLabel1_Caption$(Text)",
                              "End Property",
                              "Private Static Sub Baz()",
                              "\tDim di$",
                              "    di$ = qVLabel23_Caption$(\"c\")",
                              "End Sub",
                          }));
}

// Visual Basic 4 to 6 continue a statement after " _": a continued statement is rewritten as
// one, its call closed on its last line, and a continued header gets its Dim after its last
// line. Both ways of running the passes (over the file, over the text) give the same.
TEST(CaptionReferencesTest, ContinuedStatementsAreRewrittenAsOne) {
  const std::string description = FormText({
      "VERSION 5.00",
      "Begin VB.Form Form1",
      "   Caption         =   \"Main\"",
      "End",
      "Attribute VB_Name = \"Form1\"",
      "Option Explicit",
  });
  const std::string code = FormText({
      "Private Sub Foo(ByVal a As Integer, _",
      "        ByVal b As String)",
      "    Label1 = b",
      "End Sub",
      "Private Sub Form_Load()",
      "    Label1.Caption = \"a\" & _",
      "        \"b\" 'two lines",
      "    Label1.Caption = _",
      "        \"c\"",
      "    MsgBox Label1.Caption + _",
      "        Label1",
      "    If a And _",
      "        Label1.Caption = \"x\" Then Beep",
      "    Label1.Caption _",
      "        = \"d\"",
      "End Sub",
  });
  const std::string expected =
      description + FormText({
                        "Private Sub Foo(ByVal a As Integer, _",
                        "        ByVal b As String)",
                        "\tDim di$",
                        "    di$ = qVLabel1_Caption$(b)",
                        "End Sub",
                        "Private Sub Form_Load()",
                        "\tDim di$",
                        "    di$ = qVLabel1_Caption$(\"a\" & _",
                        "        \"b\") 'two lines",
                        "    di$ = qVLabel1_Caption$( _",
                        "        \"c\")",
                        "    MsgBox qVLabel1_Caption$(\"Read_only!\") + _",
                        "        qVLabel1_Caption$(\"Read_only!\")",
                        "    If a And _",
                        "        qVLabel1_Caption$(\"Read_only!\") = \"x\" Then Beep",
                        "    Label1.Caption _",
                        "        = \"d\"",
                        "End Sub",
                    });
  {
    RewriteFixture f;
    f.app.project.version = &VisualBasic6();
    f.dir.Write("FORM11.FRM", description + code);
    ASSERT_TRUE(RewriteCaptionReferences(f.app, f.newForm));
    EXPECT_EQ(f.dir.Read("FORM11.FRM"), expected);
  }
  {
    RewriteFixture f;
    f.app.project.version = &VisualBasic6();
    std::string text = description + code;
    ASSERT_TRUE(RewriteCaptionReferencesIn(f.app, text, f.newForm, nullptr));
    EXPECT_EQ(text, expected);
  }
}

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
                                               "Static Sub Baz ()",
                                               "\tLabel1 = \"d\"",
                                               "End Sub",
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
                                                         "Static Sub Baz ()",
                                                         "\tDim di$",
                                                         "\tdi$ = qVLabel1_Caption$(\"d\")",
                                                         "End Sub",
                                                     }));
  EXPECT_EQ(f.Files(), (std::vector<std::string>{"FORM1.FRM", "FORM11.FRM"}));
  EXPECT_EQ(f.app.conversion.convertedLabelNames, "");
  EXPECT_TRUE(f.t.dialogs.Messages().empty());
}

// The caption functions take their text by reference: a variable that is certainly not a
// String (a numeric type suffix, or declared in the form with another type) goes in as a copy,
// in parentheses, or the new form would not compile. A String variable, a name whose type is
// not known here, an expression or a call goes in as it is written.
TEST(CaptionReferencesTest, AVariableOfAnotherTypeGoesInAsACopy) {
  const std::string code = FormText({
      "Dim Count As Integer, Title As String",
      "Dim Totals(1 To 5) As Double",
      "Sub Show (n As Long)",
      "	Label1 = n",
      "	Label1 = Count",
      "	Label1.Caption = i%",
      "	Label1 = Totals#(2)",
      "	Label1 = Title",
      "	Label1 = Unknown",
      "	Label1 = Msg$",
      "	Label1 = Count + 1",
      "	Label1 = Now",
      "	Label1 = Label2(3)",
      "End Sub",
  });
  const std::string expected =
      kDescription + FormText({
                         "Dim Count As Integer, Title As String",
                         "Dim Totals(1 To 5) As Double",
                         "Sub Show (n As Long)",
                         "\tDim di$",
                         "\tdi$ = qVLabel1_Caption$((n))",
                         "\tdi$ = qVLabel1_Caption$((Count))",
                         "\tdi$ = qVLabel1_Caption$((i%))",
                         "\tdi$ = qVLabel1_Caption$((Totals#(2)))",
                         "\tdi$ = qVLabel1_Caption$(Title)",
                         "\tdi$ = qVLabel1_Caption$(Unknown)",
                         "\tdi$ = qVLabel1_Caption$(Msg$)",
                         "\tdi$ = qVLabel1_Caption$(Count + 1)",
                         "\tdi$ = qVLabel1_Caption$(Now)",
                         "\tdi$ = qVLabel1_Caption$(qVLabel23_Caption$(\"Read_only!\"))",
                         "End Sub",
                     });
  {
    RewriteFixture f;
    f.dir.Write("FORM11.FRM", kDescription + code);
    ASSERT_TRUE(RewriteCaptionReferences(f.app, f.newForm));
    EXPECT_EQ(f.dir.Read("FORM11.FRM"), expected);
  }
  {
    RewriteFixture f;
    std::string text = kDescription + code;
    ASSERT_TRUE(RewriteCaptionReferencesIn(f.app, text, f.newForm, nullptr));
    EXPECT_EQ(text, expected);
  }
}

// Each Dim line added moves the lines after it: the origins follow them through every routine,
// and generated code between them is neither rewritten nor given a Dim line.
TEST(CaptionReferencesTest, TheOriginsOfTheLinesFollowEveryAddedDim) {
  RewriteFixture f;
  const std::vector<std::string> copiedCode = {"Sub A ()", "\tLabel1 = 1", "End Sub",
                                               "Sub B ()", "\tLabel1 = 2", "End Sub"};
  const std::vector<std::string> generatedCode = {"Sub Gen ()", "\tLabel1 = 3", "End Sub"};
  const std::vector<std::string> lastCode = {"Sub C ()", "\tLabel1 = 4", "End Sub"};
  std::string code;
  for (const auto* part : {&copiedCode, &generatedCode, &lastCode}) {
    for (const std::string& line : *part)
      code += line + "\r\n";
  }
  f.dir.Write("FORM11.FRM", kDescription + code);
  CopiedLines copied;
  copied.Append(true, 7 + copiedCode.size());  // the description and the first two routines
  copied.Append(false, generatedCode.size());
  copied.Append(true, lastCode.size());
  ASSERT_TRUE(RewriteCaptionReferences(f.app, f.newForm, &copied));

  struct Line {
    std::string text;
    bool copied;
  };
  const std::vector<Line> expected = {
      {"Sub A ()", true},
      {"\tDim di$", false},
      {"\tdi$ = qVLabel1_Caption$(1)", true},
      {"End Sub", true},
      {"Sub B ()", true},
      {"\tDim di$", false},
      {"\tdi$ = qVLabel1_Caption$(2)", true},
      {"End Sub", true},
      {"Sub Gen ()", false},
      {"\tLabel1 = 3", false},
      {"End Sub", false},
      {"Sub C ()", true},
      {"\tDim di$", false},
      {"\tdi$ = qVLabel1_Caption$(4)", true},
      {"End Sub", true},
  };
  std::string expectedText = kDescription;
  for (const Line& line : expected)
    expectedText += line.text + "\r\n";
  EXPECT_EQ(f.dir.Read("FORM11.FRM"), expectedText);
  ASSERT_EQ(copied.Size(), 7 + expected.size());
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_TRUE(copied.IsCopied(i)) << i;
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(copied.IsCopied(7 + i), expected[i].copied) << i << ": " << expected[i].text;
}

// The text with each whole line from replaced by the lines to (CR LF line ends).
std::string ReplaceLine(const std::string& text, const std::string& from, const std::string& to) {
  const std::string line = "\r\n" + from + "\r\n";
  const std::size_t at = text.find(line);
  EXPECT_NE(at, std::string::npos) << from;
  if (at == std::string::npos)
    return text;
  return text.substr(0, at) + "\r\n" + to + "\r\n" + text.substr(at + line.size());
}

// Labels named like the generated code's variables: the generated paint routine, caption
// functions and Reposition code keep their own names; only the user's lines are rewritten.
TEST(CaptionReferencesTest, GeneratedCodeIsNotRewritten) {
  const auto label = [](const std::string& name, const std::string& top,
                        std::initializer_list<std::string_view> extra) {
    std::string block =
        FormText({"   Begin Label " + name + " ", "      Caption         =   \"" + name + "\"",
                  "      Height          =   255", "      Left            =   120",
                  "      Top             =   " + top, "      Width           =   900"});
    for (std::string_view line : extra)
      block += std::string(line) + "\r\n";
    return block + FormText({"      WordWrap        =   -1  'True", "   End"});
  };
  ConversionFixture f;
  f.PickForm(FormText({"VERSION 2.00", "Begin Form Form1 ", "   ClientHeight    =   3000",
                       "   ScaleHeight     =   3000", "   ScaleWidth      =   4000"}) +
             label("Temp", "120", {}) + label("Pixels", "480", {}) + label("LenTemp", "840", {}) +
             label("NullTest", "1200",
                   {"      DataField       =   \"Name\"", "      DataSource      =   \"Data1\""}) +
             FormText({
                 "End",
                 "Sub Command1_Click ()",
                 "\tTemp = \"t\"",
                 "\tDim s$: s$ = Temp$ + LenTemp",
                 "End Sub",
                 "Sub Data1_Reposition ()",
                 "",
                 "\tIf NullTest = \"\" Then Beep",
                 "End Sub",
             }));
  f.Convert({"Label LenTemp", "Label NullTest", "Label Pixels", "Label Temp"});
  const std::string name = "FORM11.FRM";
  const std::string path = f.dir.Path() + name;
  CopiedLines copied;
  ASSERT_TRUE(WriteNewFormFile(f.app, path, &copied));
  ASSERT_TRUE(SplitEmbeddedLineBreaks(f.app, name));
  const std::string written = f.dir.Read(name);
  // The generated code uses the names.
  for (const char* generated :
       {"\r\nDim Temp$ 'temporary", "\r\nDim Pixels% 'integer", "\r\n\tLenTemp% = Len(Temp$)\r\n",
        "\r\nDim NullTest As Variant, Temp$\r\n", "\r\n\tNullTest = Data1.Recordset!Name"}) {
    EXPECT_NE(written.find(generated), std::string::npos) << generated;
  }

  const std::size_t messagesBefore = f.t.dialogs.Messages().size();
  ASSERT_TRUE(RewriteCaptionReferences(f.app, path, &copied));
  std::string expected =
      ReplaceLine(written, "Sub Command1_Click ()", "Sub Command1_Click ()\r\n\tDim di$");
  expected = ReplaceLine(expected, "\tTemp = \"t\"", "\tdi$ = qVTemp_Caption$(\"t\")");
  expected = ReplaceLine(expected, "\tDim s$: s$ = Temp$ + LenTemp",
                         "\tDim s$: s$ = Temp$ + qVLenTemp_Caption$(\"Read_only!\")");
  expected = ReplaceLine(expected, "\tIf NullTest = \"\" Then Beep",
                         "\tIf qVNullTest_Caption$(\"Read_only!\") = \"\" Then Beep");
  EXPECT_EQ(f.dir.Read(name), expected);
  EXPECT_EQ(f.t.dialogs.Messages().size(), messagesBefore);
  // The added Dim line is Quorva's; the user's lines keep their origin.
  const Lines after = SplitLines(f.dir.Read(name));
  ASSERT_EQ(copied.Size(), after.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    const bool userLine = after[i] == "Sub Command1_Click ()" ||
                          after[i] == "\tdi$ = qVTemp_Caption$(\"t\")" || after[i] == "End";
    if (userLine) {
      EXPECT_TRUE(copied.IsCopied(i)) << after[i];
    }
    if (after[i] == "\tDim di$" || after[i] == "Dim NullTest As Variant, Temp$") {
      EXPECT_FALSE(copied.IsCopied(i)) << after[i];
    }
  }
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

// In place, the Dims go after the copied headers of the routines that need one, the lines
// before the code stay as they are, and the origins follow the lines added, as the pass over
// the text's lines gives them.
TEST(CaptionReferencesTest, AddsDimDiInPlaceAsThePassOverTheLines) {
  const std::string kCrLf = "\r\n";
  const std::string head = "VERSION 2.00\r\nBegin Form F\r\nSub A ()\r\nEnd\r\n";
  const Lines code = {"Sub A ()", "\tLabel1 = 1", "End Sub",  "Sub B ()", "End Sub",
                      "Sub C ()", "End Sub",      "Sub C ()", "End Sub"};
  std::string text = head;
  for (const std::string& line : code)
    text += line + kCrLf;
  // The second Sub C is generated code; one origin more than the lines, past the end.
  CopiedLines origins;
  origins.Append(true, 4 + 7);
  origins.Append(false, 1);
  origins.Append(true, 2);
  const DiRoutines needing = {"Sub A ()", "Sub C ()"};

  DiRoutines routines = needing;
  CopiedLines copied = origins;
  ASSERT_TRUE(AddDimDiInPlace(text, head.size(), 4, routines, &copied));
  EXPECT_EQ(text, head + "Sub A ()" + kCrLf + "\tDim di$" + kCrLf + "\tLabel1 = 1" + kCrLf +
                      "End Sub" + kCrLf + "Sub B ()" + kCrLf + "End Sub" + kCrLf + "Sub C ()" +
                      kCrLf + "\tDim di$" + kCrLf + "End Sub" + kCrLf + "Sub C ()" + kCrLf +
                      "End Sub" + kCrLf);
  EXPECT_TRUE(routines.empty());

  // The pass numbers the lines from the reader's start: the code after four lines of head.
  Lines all = {"", "", "", ""};
  all.insert(all.end(), code.begin(), code.end());
  LineReader reader(all);
  reader.Seek(4);
  std::string written;
  StringOutputFile output(written);
  DiRoutines passRoutines = needing;
  CopiedLines passCopied = origins;
  ConversionFixture f;
  ASSERT_TRUE(AddDimDi(f.t.dialogs, reader, output, passRoutines, &passCopied));
  EXPECT_EQ(text.substr(head.size()), written);
  ASSERT_EQ(copied.Size(), passCopied.Size());
  for (std::size_t i = 0; i < copied.Size(); ++i)
    EXPECT_EQ(copied.IsCopied(i), passCopied.IsCopied(i)) << i;

  // Lines not each ended by CR LF alone are left to the pass over the lines, untouched.
  for (const std::string& odd :
       {std::string("Sub A ()\nEnd Sub\r\n"), std::string("Sub A ()\r\nEnd\rSub\r\n"),
        std::string("Sub A ()\r\nEnd Sub"), std::string("\nSub A ()\r\n"),
        std::string("Sub A ()\r\r\n")}) {
    std::string unchanged = head + odd;
    DiRoutines kept = needing;
    CopiedLines keptCopied = origins;
    EXPECT_FALSE(AddDimDiInPlace(unchanged, head.size(), 4, kept, &keptCopied));
    EXPECT_EQ(unchanged, head + odd);
    EXPECT_EQ(kept, needing);
    EXPECT_EQ(keptCopied.Size(), origins.Size());
  }
  // A text that is all code, from its first byte.
  std::string lone = "\nSub A ()\r\n";
  DiRoutines kept = needing;
  EXPECT_FALSE(AddDimDiInPlace(lone, 0, 0, kept));
  EXPECT_EQ(lone, "\nSub A ()\r\n");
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
