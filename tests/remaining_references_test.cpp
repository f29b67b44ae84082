// The lines of the new project left for the user to re-work: those that still name a control
// the conversion removed, and the message that tells of them.
#include "rewrite/remaining_references.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "support/conversion_fixture.h"

namespace quorva {
namespace {

using testing::ConversionFixture;
using testing::FormText;
using Records = std::vector<std::string>;

const std::string kLB(LB);

// A project in PROJ/ whose new form FORM11.FRM and new project FORM1A.MAK were made from
// FORM1.FRM after converting Label1, Picture1.Label4, the element Label3(1), Line1 and Shape1.
struct NewProject : ConversionFixture {
  NewProject() {
    app.project.projectDir = dir.Path() + "PROJ/";
    app.project.formFile = "FORM1.FRM";
    app.conversion.formPrefix = "Form1.";
    app.conversion.selectedControls = {"Label Label1", "Label Label3(1)", "Label Picture1.Label4",
                                       "Line Line1", "Shape Shape1"};
    dir.Write("PROJ/FORM1.FRM", FormText({"Sub A ()", "\tForm1.Label1 = 1", "End Sub"}));
    dir.Write("PROJ/FORM11.FRM", FormText({
                                     "VERSION 2.00",
                                     "Begin Form Form1 ",
                                     "   Caption         =   \"Label1\"",
                                     "   Begin Label Label3 ",
                                     "      Index           =   2",
                                     "   End",
                                     "   Begin PictureBox Picture1 ",
                                     "   End",
                                     "End",
                                     "Sub Command1_Click ()",
                                     "\tLabel1.Left = List1.Left + 60  ",
                                     "\tMe!Label1.Caption = \"x\"",
                                     "\tForm2.Label1.Caption = \"x\"",
                                     "\t' Label1.Left = 0",
                                     "\tMsgBox \"Label1 is gone\": Rem Line1",
                                     "\tLabel1$ = \"\"",
                                     "\tLabel3(2).Caption = \"kept\"",
                                     "    Line1.Visible = False",
                                     "\tFORM1!label4.Top = 0",
                                     "\tx = Label10 + Label4x + qVLabel1_Caption$(\"Read_only!\")",
                                     "End Sub",
                                 }));
    dir.Write("PROJ/FORM2.FRM", FormText({
                                    "VERSION 2.00",
                                    "Begin Form Form2 ",
                                    "   Begin Label Label1 ",
                                    "   End",
                                    "End",
                                    "Sub Form_Load ()",
                                    "\tLabel1.Caption = \"own\"",
                                    "\tForm1.Label1.Caption = \"x\"",
                                    "End Sub",
                                }));
    dir.Write("PROJ/MOD1.BAS", FormText({
                                   "Sub Update ()",
                                   "\tForm1!Shape1.Visible = 0",
                                   "\tLabel1 = 5",
                                   "\tForm1.Label1x = 1",
                                   "End Sub",
                               }));
    dir.Write("PROJ/quorvapi.bas", FormText({"Declare Sub Form1 Lib \"x\" (Label1 As Any)"}));
    dir.Write("SHARED/MOD3.BAS", FormText({"Sub B ()", "\tForm1.Line1.Visible = 0", "End Sub"}));
    dir.Write("PROJ/FORM1A.MAK", FormText({"quorvapi.bas", "FORM11.FRM", "form2.frm", "MOD1.BAS",
                                           "..\\SHARED\\MOD3.BAS", "MISSING.BAS", "FORM1.FRM",
                                           "ProjWinSize=152,402,248,215"}));
  }
  Records Find(const CopiedLines* copied) {
    return FindRemainingReferences(app, app.project.projectDir + "FORM11.FRM", copied,
                                   app.project.projectDir + "FORM1A.MAK");
  }
};

TEST(RemainingReferences, ListsTheLinesThatStillNameARemovedControl) {
  NewProject p;
  EXPECT_EQ(p.Find(nullptr), (Records{
                                 "FORM11.FRM:11: Label1.Left = List1.Left + 60",
                                 "FORM11.FRM:12: Me!Label1.Caption = \"x\"",
                                 "FORM11.FRM:18: Line1.Visible = False",
                                 "FORM11.FRM:19: FORM1!label4.Top = 0",
                                 "FORM2.FRM:8: Form1.Label1.Caption = \"x\"",
                                 "MOD1.BAS:2: Form1!Shape1.Visible = 0",
                                 p.dir.Path() + "SHARED/MOD3.BAS:2: Form1.Line1.Visible = 0",
                             }));
  EXPECT_TRUE(p.t.dialogs.Messages().empty());
}

TEST(RemainingReferences, GeneratedLinesAndANewFormAloneAreLookedAtAsTold) {
  NewProject p;
  // Lines 11 and 12 (0-based 10 and 11) generated, the rest copied.
  CopiedLines copied;
  copied.Append(true, 10);
  copied.Append(false, 2);
  copied.Append(true, 10);
  EXPECT_EQ(
      FindRemainingReferences(p.app, p.app.project.projectDir + "FORM11.FRM", &copied, ""),
      (Records{"FORM11.FRM:18: Line1.Visible = False", "FORM11.FRM:19: FORM1!label4.Top = 0"}));
}

TEST(RemainingReferences, NothingIsListedWhenNoLineNamesARemovedControl) {
  NewProject p;
  p.app.conversion.selectedControls = {"Label Label3(2)", "Label Label9"};
  EXPECT_EQ(p.Find(nullptr), Records{});
  p.app.conversion.selectedControls = {"Label Label7"};
  EXPECT_EQ(p.Find(nullptr), Records{});
}

TEST(RemainingReferences, TheMessageGivesTheCountAndTheFirstTwenty) {
  EXPECT_EQ(RemainingReferencesMessage({}), "");
  EXPECT_EQ(RemainingReferencesMessage({"FORM11.FRM:3: Label1.Left = 0"}),
            "1 line of the new project still names a control that was converted into code and "
            "removed." +
                kLB + "Re-work them before you run the new project:" + kLB + kLB +
                "FORM11.FRM:3: Label1.Left = 0");

  Records many;
  std::string shown;
  for (int i = 1; i <= 21; ++i) {
    many.push_back("F.FRM:" + std::to_string(i) + ": Label1.Top = 0");
    if (i <= 20)
      shown += kLB + many.back();
  }
  EXPECT_EQ(RemainingReferencesMessage(many),
            "21 lines of the new project still name controls that were converted into code and "
            "removed." +
                kLB + "Re-work them before you run the new project:" + kLB + shown + kLB + kLB +
                "(the first 20 of 21 are shown)");

  ScriptedDialogs dialogs;
  ShowRemainingReferences(dialogs, {});
  EXPECT_TRUE(dialogs.Messages().empty());
  ShowRemainingReferences(dialogs, many);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text, RemainingReferencesMessage(many));
  EXPECT_EQ(dialogs.Messages()[0].icon, Icon::Information);
}

// A form of Visual Basic 4 to 6: its property blocks end with EndProperty, which closes no
// control, so that the controls after a block are still on the form and its lines no code.
TEST(RemainingReferences, AnEndPropertyLineEndsNoBlockOfTheForm) {
  ConversionFixture f;
  f.app.project.projectDir = f.dir.Path();
  f.app.project.formFile = "frmMain.frm";
  f.app.conversion.formPrefix = "frmMain.";
  f.app.conversion.selectedControls = {"Label lblA", "Label lblB"};
  f.dir.Write("frmMain0.frm", FormText({
                                  "VERSION 5.00",
                                  "Begin VB.Form frmMain",
                                  "   Begin VB.PictureBox picA",
                                  "      BeginProperty Font",
                                  "         Name            =   \"Arial\"",
                                  "      EndProperty",
                                  "   End",
                                  "   Begin VB.Label lblB",
                                  "      Caption         =   \"lblA\"",
                                  "   End",
                                  "End",
                                  "Attribute VB_Name = \"frmMain\"",
                                  "Private Sub Form_Click()",
                                  "    lblA.Visible = False",
                                  "    lblB.Visible = False",
                                  "End Sub",
                              }));
  EXPECT_EQ(FindRemainingReferences(f.app, f.dir.Path() + "frmMain0.frm", nullptr, ""),
            Records{"frmMain0.frm:14: lblA.Visible = False"});
}

}  // namespace
}  // namespace quorva
