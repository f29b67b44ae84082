// Visual Basic 4 to 6 forms chosen and converted: the version check against the project's,
// the inventory and the conversion reading the form through its Visual Basic 3 view.
#include <gtest/gtest.h>

#include "basic/text.h"
#include "conversion/form_version_check.h"
#include "conversion/inventory.h"
#include "conversion/picking.h"
#include "support/conversion_fixture.h"

namespace quorva {
namespace {

using testing::ConversionFixture;
using testing::FormText;
using Entries = std::vector<std::string>;

std::string Lb() {
  return std::string(LB);
}

TEST(CheckFormVersion, RefusesAnUnknownVersionAndOneTheProjectDoesNotRead) {
  struct Case {
    const char* firstLine;
    const VisualBasicVersion* project;
    std::string message;  // empty: accepted
  };
  const std::string reads = Lb() + Lb() + "Quorva reads the forms of Visual Basic 3 to 6.";
  const std::string own = Lb() + Lb() + "Quorva converts a form in a project of its own version.";
  const Case cases[] = {
      {"VERSION 7.00", &VisualBasic6(),
       "frmMain.frm, line 1: the form's version is unknown (VERSION 7.00)." + reads},
      {"  VERSION 5.00  ", &VisualBasic3(),
       "frmMain.frm, line 1: a Visual Basic 6 form (VERSION 5.00) in a Visual Basic 3 project." +
           own},
      {"VERSION 5.00", &VisualBasic4(),
       "frmMain.frm, line 1: a Visual Basic 6 form (VERSION 5.00) in a Visual Basic 4 project." +
           own},
      {"VERSION 2.00", &VisualBasic6(),
       "frmMain.frm, line 1: a Visual Basic 3 form (VERSION 2.00) in a Visual Basic 6 project." +
           own},
      {"VERSION 4.00", &VisualBasic6(), ""},
      {"VERSION 5.00", &VisualBasic6(), ""},
      {"VERSION 4.00", &VisualBasic4(), ""},
      {"VERSION 2.00", &VisualBasic3(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.firstLine) + " in " + std::string(c.project->name));
    ConversionFixture f;
    f.app.project.version = c.project;
    const std::string path =
        f.dir.Write("frmMain.frm", FormText({c.firstLine, "Begin VB.Form frmMain ", "End"}));
    EXPECT_EQ(CheckFormVersion(f.app, path), c.message.empty());
    const auto& messages = f.t.dialogs.Messages();
    if (c.message.empty()) {
      EXPECT_TRUE(messages.empty());
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, c.message);
    }
  }
}

// A Visual Basic 6 form with a Font block in a picture box, a caption in the .frx, an array
// element whose Index follows a Font block, an ActiveX container and an ActiveX control whose
// name reads like a label's.
const std::string kSixForm = FormText({
    "VERSION 5.00",
    "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"",
    "Object = \"{0BA686C6-F7D3-101A-993E-0000C0EF6F5E}#1.0#0\"; \"THREED32.OCX\"",
    "Begin VB.Form frmMain ",
    "   Caption         =   \"Main\"",
    "   ClientHeight    =   3195",
    "   ScaleHeight     =   3195",
    "   ScaleWidth      =   4680",
    "   Begin VB.PictureBox picHeader ",
    "      Height          =   735",
    "      ScaleHeight     =   675",
    "      ScaleWidth      =   4395",
    "      Begin VB.Label lblTitle ",
    "         BackStyle       =   0  'Transparent",
    "         Caption         =   \"Title\"",
    "         BeginProperty Font ",
    "            Name            =   \"Arial\"",
    "            Size            =   12",
    "            Charset         =   0",
    "            Weight          =   700",
    "            Underline       =   0   'False",
    "            Italic          =   0   'False",
    "            Strikethrough   =   0   'False",
    "         EndProperty",
    "         Height          =   375",
    "         Left            =   120",
    "         Top             =   60",
    "         Width           =   2175",
    "      End",
    "   End",
    "   Begin Threed.SSPanel pnlSide ",
    "      Height          =   500",
    "      Begin VB.Label lblInPanel ",
    "         Caption         =   \"Panel\"",
    "      End",
    "   End",
    "   Begin MSComctlLib.Label lblOther ",
    "      Height          =   200",
    "   End",
    "   Begin VB.Label lblNotes ",
    "      Caption         =   $\"frmMain.frx\":0000",
    "      Height          =   975",
    "      Left            =   120",
    "      Top             =   960",
    "      Width           =   4455",
    "   End",
    "   Begin VB.Label lblRow ",
    "      BeginProperty Font ",
    "         Name            =   \"Arial\"",
    "         Weight          =   400",
    "         Index           =   7",
    "      EndProperty",
    "      Caption         =   \"Row\"",
    "      Height          =   255",
    "      Index           =   0",
    "      Left            =   120",
    "      Top             =   2000",
    "      Width           =   1000",
    "   End",
    "   Begin VB.Line linTop ",
    "      X1              =   120",
    "      X2              =   4000",
    "      Y1              =   1900",
    "      Y2              =   1900",
    "   End",
    "End",
    "Attribute VB_Name = \"frmMain\"",
    "Attribute VB_GlobalNameSpace = False",
    "Attribute VB_Creatable = False",
    "Attribute VB_PredeclaredId = True",
    "Attribute VB_Exposed = False",
    "Option Explicit",
});

const std::string kNotesFrx = std::string("\x0b\0\0\0Notes\r\nhere", 15);

TEST(PrepareChosenForm, OffersAVisualBasic6FormsControlsQualifiedByTheirPictureBox) {
  ConversionFixture f;
  f.app.project.version = &VisualBasic6();
  f.app.project.formFile = "frmMain.frm";
  f.dir.Write("frmMain.frm", kSixForm);
  f.dir.Write("frmMain.frx", kNotesFrx);
  SelectionLists lists;
  ASSERT_TRUE(PrepareChosenForm(f.app, lists));
  EXPECT_TRUE(f.t.dialogs.Messages().empty());
  const ConversionState& state = f.app.conversion;
  EXPECT_EQ(state.offeredControls, (Entries{"Label lblNotes", "Label lblRow(0)",
                                            "Label picHeader.lblTitle", "Line linTop"}));
  EXPECT_EQ(lists.available, state.offeredControls);
  EXPECT_EQ(state.pictureAutoRedrawLines, "\tpicHeader.AutoRedraw = True" + Lb());
  EXPECT_TRUE(state.hasArrayedControls);
  // The arrayed controls file holds the element's block as the view has it.
  EXPECT_EQ(testing::TempDir::ReadPath(state.arrayedControlsFile),
            FormText({"Begin Label lblRow(0)", "      FontName        =   \"Arial\"",
                      "      FontBold        =   0   'False", "      Caption         =   \"Row\"",
                      "      Height          =   255", "      Index           =   0",
                      "      Left            =   120", "      Top             =   2000",
                      "      Width           =   1000", "   End"}));
  EXPECT_EQ(state.formPrefix, "frmMain.");
  // The form leaves its colours and font out: Visual Basic 6's defaults.
  EXPECT_EQ(state.formSurface.backColor, "&H8000000F&");
  EXPECT_EQ(state.formSurface.foreColor, "&H80000012&");
  EXPECT_EQ(state.formSurface.fontBold, "0 'False");
  EXPECT_EQ(state.formSurface.fontName, "\"MS Sans Serif\"");
  EXPECT_EQ(state.formSurface.fontCharset, "0");
}

TEST(PrepareChosenForm, RefusesAVisualBasic6FormInAVisualBasic3Project) {
  ConversionFixture f;
  f.app.project.formFile = "frmMain.frm";
  f.dir.Write("frmMain.frm", kSixForm);
  SelectionLists lists;
  EXPECT_FALSE(PrepareChosenForm(f.app, lists));
  ASSERT_EQ(f.t.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(f.t.dialogs.Messages()[0].text.starts_with(
      "frmMain.frm, line 1: a Visual Basic 6 form (VERSION 5.00) in a Visual Basic 3 project."));
  EXPECT_TRUE(f.app.conversion.offeredControls.empty());
  EXPECT_TRUE(f.app.conversion.workFormFile.empty());
}

// The lines a Visual Basic 3 form would hold for kSixForm's convertible controls, as its view
// gives them.
const std::string kThreeEquivalent = FormText({
    "VERSION 5.00",
    "Begin Form frmMain ",
    "   Caption         =   \"Main\"",
    "   ClientHeight    =   3195",
    "   ScaleHeight     =   3195",
    "   ScaleWidth      =   4680",
    "   Begin PictureBox picHeader ",
    "      Height          =   735",
    "      ScaleHeight     =   675",
    "      ScaleWidth      =   4395",
    "      Begin Label lblTitle ",
    "         BackStyle       =   0  'Transparent",
    "         Caption         =   \"Title\"",
    "         FontName        =   \"Arial\"",
    "         FontSize        =   12",
    "         FontBold        =   -1  'True",
    "         FontItalic      =   0   'False",
    "         FontUnderline   =   0   'False",
    "         FontStrikethru  =   0   'False",
    "         FontCharset     =   0",
    "         Height          =   375",
    "         Left            =   120",
    "         Top             =   60",
    "         Width           =   2175",
    "      End",
    "   End",
    "   Begin Label lblNotes ",
    "      Caption         =   \"Notes\" & Chr$(13) & Chr$(10) & \"here\"",
    "      Height          =   975",
    "      Left            =   120",
    "      Top             =   960",
    "      Width           =   4455",
    "   End",
    "   Begin Line linTop ",
    "      X1              =   120",
    "      X2              =   4000",
    "      Y1              =   1900",
    "      Y2              =   1900",
    "   End",
    "End",
    "Option Explicit",
});

TEST(ExecuteConversion, ConvertsAVisualBasic6FormAsTheVisualBasic3LinesOfItsView) {
  const Entries chosen = {"Label lblNotes", "Label picHeader.lblTitle", "Line linTop"};
  ConversionFixture six;
  six.app.project.version = &VisualBasic6();
  six.dir.Write("frmMain.frx", kNotesFrx);
  six.PickForm(kSixForm);
  six.Convert(chosen);
  ConversionFixture three;
  three.app.project.version = &VisualBasic6();
  three.PickForm(kThreeEquivalent);
  three.Convert(chosen);
  ASSERT_FALSE(three.app.conversion.generatedCode.empty());
  EXPECT_EQ(six.app.conversion.generatedCode, three.app.conversion.generatedCode);
  EXPECT_EQ(six.Captions(), three.Captions());
  EXPECT_NE(six.Captions().find("Chr$(13) & Chr$(10)"), std::string::npos);
  EXPECT_EQ(six.app.conversion.selectedControls, chosen);
}

}  // namespace
}  // namespace quorva
