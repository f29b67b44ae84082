// Label paint code in both drawing styles, converted through the pipeline: the paint routine,
// the caption functions and the bookkeeping that keeps the generated code sound.
#include <gtest/gtest.h>

#include <algorithm>

#include "basic/text.h"
#include "support/conversion_fixture.h"

namespace quorva {
namespace {

using testing::CodeText;
using testing::ConversionFixture;
using testing::FormHeader;
using testing::FormText;
using testing::PaintRoutine;

// A twips form in Arial 9.75, not bold, with one Print-style label.
const std::string kArialForm = FormText({
    "VERSION 2.00",
    "Begin Form Form1 ",
    "   Caption         =   \"Form1\"",
    "   ClientHeight    =   3000",
    "   ClientLeft      =   1000",
    "   ClientTop       =   1000",
    "   ClientWidth     =   4000",
    "   FontBold        =   0   'False",
    "   FontItalic      =   0   'False",
    "   FontName        =   \"Arial\"",
    "   FontSize        =   9.75",
    "   FontStrikethru  =   0   'False",
    "   FontUnderline   =   0   'False",
    "   Height          =   3400",
    "   Left            =   1000",
    "   LinkTopic       =   \"Form1\"",
    "   ScaleHeight     =   3000",
    "   ScaleWidth      =   4000",
    "   Top             =   1000",
    "   Width           =   4100",
    "   Begin Label Label1 ",
    "      Caption         =   \"Hello\"",
    "      Height          =   255",
    "      Left            =   120",
    "      TabIndex        =   0",
    "      Top             =   240",
    "      Width           =   1200",
    "   End",
    "End",
});

TEST(PrintStyleLabel, SetsTheLabelFontAndRestoresTheForms) {
  ConversionFixture f;
  f.PickForm(kArialForm);
  f.Convert({"Label Label1"});
  const std::string label = CodeText({
      "",
      "",
      "'This code replaces Label1",
      "\tForm1.FontBold = -1 'True",
      "\tForm1.FontName = \"MS Sans Serif\"",
      "\tForm1.FontSize = 8.25",
      "\tForm1.CurrentX =  120",
      "\tForm1.CurrentY =  240 'put caption at top of label",
      "\tForm1.Print \"Hello\" 'display design-time caption",
      "",
      "\t'Reset Form properties to previous values...",
      "\tForm1.FontBold = 0   'False",
      "\tForm1.FontName = \"Arial\"",
      "\tForm1.FontSize = 9.75",
  });
  EXPECT_EQ(f.app.conversion.generatedCode, PaintRoutine("Form1", label));
  EXPECT_EQ(f.app.conversion.convertedLabelNames, "Label1,");
  EXPECT_EQ(f.Captions(),
            FormText({
                "Function qVLabel1_Caption (NewCaption As String) As String",
                "\t'This function receives a new caption and returns whatever displays. If",
                "\t'passed text won't fit, what DOES fit will be returned. If \"Read_only!\" is",
                "\t'passed as a new caption, then the existing caption is returned (entire",
                "\t'text - not just what fits), but \"Read_only!\" is discarded,",
                "\t'still leaving the old caption in place.",
                "",
                "\tStatic qVLabel1Capt As String",
                "\tStatic BeenHere As Integer",
                "",
                "\tIf Not BeenHere% Then 'if first time thru, initialize caption",
                "\t\tBeenHere% = True",
                "\t\tqVLabel1Capt$ = \"Hello\"",
                "\tEnd If",
                "",
                "\tIf NewCaption$ = \"Read_only!\" Then 'if read only...",
                "\t\tqVLabel1_Caption$ = qVLabel1Capt$ 'return existing caption",
                "\t\tExit Function 'do not change the caption",
                "\tEnd If",
                "",
                "\t'Erase old caption",
                "\tForm1.Line(120, 240)-( 1320,  495), Form1.BackColor, BF",
                "",
                "\tqVLabel1Capt$ = NewCaption$ 'put new caption into Static var.",
                "\tForm1.FontBold = -1 'True",
                "\tForm1.FontName = \"MS Sans Serif\"",
                "\tForm1.FontSize = 8.25",
                "\tIf Form1.TextWidth(NewCaption$) >  1200 Then 'if caption too long...",
                "\t\tDo Until Form1.TextWidth(NewCaption$) <=  1200 'Loop til it fits...",
                "\t\t\tNewCaption$ = Left$(NewCaption$, (Len(NewCaption$) - 1)) 'left aligned",
                "\t\tLoop",
                "\tEnd If",
                "",
                "\tForm1.CurrentX =  120",
                "\tForm1.CurrentY =  240 'put caption at top of label",
                "\tForm1.Print NewCaption$ 'display new caption",
                "",
                "\t'Reset Form properties to previous values...",
                "\tForm1.FontBold = 0   'False",
                "\tForm1.FontName = \"Arial\"",
                "\tForm1.FontSize = 9.75",
                "\tqVLabel1_Caption$ = NewCaption$ 'return what fits",
                "End Function",
            }));
}

// A label without a FontSize line is drawn at 8.25 points, also on a form whose size holds the
// text "8.25".
TEST(PrintStyleLabel, SetsTheDefaultSizeOnAFormOf38Points) {
  std::string form = kArialForm;
  form.replace(form.find("FontBold        =   0   'False"), 30, "FontBold        =   -1  'True");
  form.replace(form.find("FontName        =   \"Arial\""), 27,
               "FontName        =   \"MS Sans Serif\"");
  form.replace(form.find("9.75"), 4, "38.25");
  ConversionFixture f;
  f.PickForm(form);
  f.Convert({"Label Label1"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("Form1", CodeText({
                                      "",
                                      "",
                                      "'This code replaces Label1",
                                      "\tForm1.FontSize = 8.25",
                                      "\tForm1.CurrentX =  120",
                                      "\tForm1.CurrentY =  240 'put caption at top of label",
                                      "\tForm1.Print \"Hello\" 'display design-time caption",
                                      "",
                                      "\t'Reset Form properties to previous values...",
                                      "\tForm1.FontSize = 38.25",
                                  })));
}

// A default twips form (no font or colour lines) with one label block given by the test.
std::string DefaultForm(std::initializer_list<std::string_view> controls) {
  std::string text =
      FormText({"VERSION 2.00", "Begin Form Form1 ", "   Caption         =   \"Form1\"",
                "   ClientHeight    =   3000", "   ScaleHeight     =   3000",
                "   ScaleWidth      =   4000", "   Width           =   4100"});
  for (std::string_view line : controls)
    text += std::string(line) + "\r\n";
  return text + "End\r\n";
}

// A bordered label's caption lies inside its border, one pixel in from the frame.
constexpr std::string_view kInsideBorder =
    "\tqVLabel2.left = qVLabel2.left + 1: qVLabel2.top = qVLabel2.top + 1: qVLabel2.right = "
    "qVLabel2.right - 1: qVLabel2.bottom = qVLabel2.bottom - 1 'the caption lies inside the "
    "border";

TEST(DrawTextLabel, WordWrapWithBackgroundAndBorder) {
  ConversionFixture f;
  f.PickForm(DefaultForm({
      "   Begin Label Label2 ",
      "      BackColor       =   &H00FFFF00&",
      "      BorderStyle     =   1  'Fixed Single",
      "      Caption         =   \"Wrapped text\"",
      "      Height          =   495",
      "      Left            =   120",
      "      TabIndex        =   0",
      "      Top             =   600",
      "      Width           =   1500",
      "      WordWrap        =   -1  'True",
      "   End",
  }));
  f.Convert({"Label Label2"});
  const std::string label = CodeText({
      "",
      "",
      "'This code replaces Label2",
      "",
      "\tDim qVLabel2 As RECT",
      "\tqVLabel2.left = 120 / PrevUnitsToPixels!",
      "\tqVLabel2.top = 600 / PrevUnitsToPixels!",
      "\tqVLabel2.right =  1620 / PrevUnitsToPixels!",
      "\tqVLabel2.bottom =  1095 / PrevUnitsToPixels!",
      "",
      "\tTemp$ = \"Wrapped text\"",
      "\tTemp$ = Trim$(Temp$)",
      "\tLenTemp% = Len(Temp$)",
      "\thndBrush% = CreateSolidBrush%(&H00FFFF00&) 'get the correct brushcolor",
      "\tdi% = FillRect%(Form1.hDC, qVLabel2, hndBrush%) 'fill label rectangle with color",
      "\tIf hndBrush% <> 0 Then di% = DeleteObject%(hndBrush%) 'delete brush if it exists",
      "\thndBrush% = CreateSolidBrush%(GetSysColor&(8)) 'use black for label border",
      "\tdi% = FrameRect%(Form1.hDC, qVLabel2, hndBrush%) 'draw line around label",
      kInsideBorder,
      "\tdi% = DrawText%(Form1.hDC, Temp$, LenTemp%, qVLabel2, DT_LEFT Or DT_WORDBREAK)",
      "\tdi% = DeleteObject%(hndBrush%) 'delete the brush",
  });
  EXPECT_EQ(f.app.conversion.generatedCode, PaintRoutine("Form1", FormHeader("Form1") + label));
  EXPECT_EQ(
      f.Captions(),
      FormText({
          "Function qVLabel2_Caption (NewCaption As String) As String",
          "\t'This function receives a new caption and returns the old caption",
          "\t'If \"Read_only!\"is passed as a new caption, then the existing caption is",
          "\t'returned, but the new caption is discarded, still leaving the old caption.",
          "",
          "Dim hndBrush%, di%, LenTemp%, PrevScaleMode%, Pixels%, PrevUnitsToPixels!, Temp$",
          "",
          "\tStatic qVLabel2Capt As String",
          "\tStatic BeenHere As Integer",
          "",
          "\tIf Not BeenHere% Then 'if first time thru, initialize caption",
          "\t\tBeenHere% = True",
          "\t\tqVLabel2Capt$ = \"Wrapped text\"",
          "\tEnd If",
          "",
          "\tIf NewCaption$ = \"Read_only!\" Then 'if read only...",
          "\t\tqVLabel2_Caption$ = qVLabel2Capt$ 'return existing caption",
          "\t\tExit Function 'do not change the caption",
          "\tEnd If",
          "",
          "'IF YOU HAVE SEVERAL SIMILAR LABELS ON THIS FORM:",
          "'Put the following in Form_Load event and declare PrevUnitsToPixels! in form "
          "declarations.",
          "'Then delete all of this code in each caption function (next 6 lines).",
          "\t'Get the (number of ScaleMode units per Pixel) because API functions work in Pixels",
          "\tPrevScaleMode% = Form1.ScaleMode 'Save the current ScaleMode before changing it",
          "\tForm1.ScaleMode = 3 'change Scalemode to Pixels temporarily",
          "\tPixels% = Form1.ScaleWidth 'get total number of Pixels in usable width of Form",
          "\tForm1.ScaleMode = PrevScaleMode% 'go back to previous ScaleMode units",
          "\tPrevUnitsToPixels! = Form1.ScaleWidth / Pixels% 'Get the (# units per Pixel)",
          "",
          "",
          "\tDim qVLabel2 As RECT",
          "\tqVLabel2.left = 120 / PrevUnitsToPixels!",
          "\tqVLabel2.top = 600 / PrevUnitsToPixels!",
          "\tqVLabel2.right =  1620 / PrevUnitsToPixels!",
          "\tqVLabel2.bottom =  1095 / PrevUnitsToPixels!",
          "",
          "\thndBrush% = CreateSolidBrush%(&H00FFFF00&) 'get the correct brushcolor",
          "\tTemp$ = NewCaption$",
          "\tTemp$ = Trim$(Temp$)",
          "\tLenTemp% = Len(Temp$)",
          "\tForm1.Line(120, 600)-( 1620,  1095), &H80000005, BF 'erase old caption using "
          "backcolor",
          "\tdi% = FillRect%(Form1.hDC, qVLabel2, hndBrush%) 'fill label rectangle with color",
          "\tIf hndBrush% <> 0 Then di% = DeleteObject%(hndBrush%) 'delete brush if it exists",
          "\thndBrush% = CreateSolidBrush%(GetSysColor&(8)) 'use black for label border",
          "\tdi% = FrameRect%(Form1.hDC, qVLabel2, hndBrush%) 'draw line around label",
          kInsideBorder,
          "\tdi% = DrawText%(Form1.hDC, Temp$, LenTemp%, qVLabel2, DT_LEFT Or DT_WORDBREAK) "
          "'draw new caption",
          "\tdi% = DeleteObject%(hndBrush%) 'delete the brush",
          "\tqVLabel2_Caption$ = qVLabel2Capt$ 'return existing caption",
          "\tqVLabel2Capt$ = NewCaption$ 'set static variable up for next time",
          "",
          "End Function",
      }));
}

// A twips form with a pixel picture box, a twips picture box and a label of its own.
const std::string kBoxesForm = FormText({
    "VERSION 2.00",
    "Begin Form Form1 ",
    "   Caption         =   \"Form1\"",
    "   ClientHeight    =   3000",
    "   ScaleHeight     =   3000",
    "   ScaleWidth      =   4000",
    "   Width           =   4100",
    "   Begin PictureBox Picture1 ",
    "      Height          =   1500",
    "      Left            =   120",
    "      ScaleHeight     =   98",
    "      ScaleMode       =   3  'Pixel",
    "      ScaleWidth      =   198",
    "      TabIndex        =   0",
    "      Top             =   120",
    "      Width           =   3000",
    "      Begin Label Label1 ",
    "         Caption         =   \"In pixels\"",
    "         Height          =   300",
    "         Left            =   150",
    "         TabIndex        =   1",
    "         Top             =   75",
    "         Width           =   1500",
    "         WordWrap        =   -1  'True",
    "      End",
    "   End",
    "   Begin PictureBox Picture2 ",
    "      Height          =   1500",
    "      Left            =   120",
    "      ScaleHeight     =   1470",
    "      ScaleWidth      =   2970",
    "      TabIndex        =   2",
    "      Top             =   1800",
    "      Width           =   3000",
    "      Begin Label Label3 ",
    "         Caption         =   \"First\"",
    "         Height          =   255",
    "         Left            =   60",
    "         TabIndex        =   3",
    "         Top             =   60",
    "         Width           =   900",
    "         WordWrap        =   -1  'True",
    "      End",
    "      Begin Label Label4 ",
    "         Caption         =   \"Second\"",
    "         Height          =   255",
    "         Left            =   60",
    "         TabIndex        =   4",
    "         Top             =   400",
    "         Width           =   900",
    "         WordWrap        =   -1  'True",
    "      End",
    "   End",
    "   Begin Label lblTitle ",
    "      Caption         =   \"Title\"",
    "      Height          =   255",
    "      Left            =   1200",
    "      TabIndex        =   5",
    "      Top             =   60",
    "      Width           =   1500",
    "      WordWrap        =   -1  'True",
    "   End",
    "End",
});

std::string PictureBoxBlock(const std::string& box) {
  const std::string s = "Form1." + box + ".";
  return CodeText({
      "'IF YOU HAVE SEVERAL SIMILAR LABELS ON THIS PICTUREBOX:",
      "'Put the following in Form_Load event and declare PrevUnitsToPixels! in form declarations.",
      "'Then delete all of this code in each caption function (next 6 lines).",
      "\t'Get the (number of ScaleMode units per Pixel) because API functions work in Pixels",
      "\tPrevScaleMode% = " + s + "ScaleMode 'Save the current ScaleMode before changing it",
      "\t" + s + "ScaleMode = 3 'change Scalemode to Pixels temporarily",
      "\tPixels% = " + s + "ScaleWidth 'get total number of Pixels in usable width of PictureBox",
      "\t" + s + "ScaleMode = PrevScaleMode% 'go back to previous ScaleMode units",
      "\tPrevUnitsToPixels! = " + s + "ScaleWidth / Pixels% 'Get the (# units per Pixel)",
      "",
  });
}

// The seven Dim lines put in front when only labels in picture boxes use the scale variables.
std::string DeclarationsOnly() {
  return std::string(LB) + FormHeader("Form1").substr(0, 592) + std::string(LB) + std::string(LB);
}

const std::string kPixelLabel1 = CodeText({
    "",
    "\tDim qVLabel1 As RECT",
    "\tqVLabel1.left =  10 / PrevUnitsToPixels!",
    "\tqVLabel1.top =  5 / PrevUnitsToPixels!",
    "\tqVLabel1.right =  110 / PrevUnitsToPixels!",
    "\tqVLabel1.bottom =  25 / PrevUnitsToPixels!",
    "",
    "\tTemp$ = \"In pixels\"",
    "\tTemp$ = Trim$(Temp$)",
    "\tLenTemp% = Len(Temp$)",
    "\tdi% = DrawText%(Form1.Picture1.hDC, Temp$, LenTemp%, qVLabel1, DT_LEFT Or DT_WORDBREAK)",
});

TEST(DrawTextLabel, PixelPictureBoxGetsItsOwnScaleBlock) {
  // Without its block the label would divide by a factor nothing has set.
  ConversionFixture f;
  f.PickForm(kBoxesForm);
  f.Convert({"Label Picture1.Label1"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("Form1", DeclarationsOnly() +
                                      CodeText({"", "", "'This code replaces Picture1.Label1"}) +
                                      PictureBoxBlock("Picture1") + kPixelLabel1));
  EXPECT_TRUE(f.app.conversion.pictureScaleCodeAdded);
}

TEST(DrawTextLabel, TwoLabelsOnOneTwipsPictureBoxShareItsBlock) {
  ConversionFixture f;
  f.PickForm(kBoxesForm);
  f.Convert({"Label Picture2.Label3", "Label Picture2.Label4"});
  const auto label = [](const std::string& name, const std::string& top, const std::string& bottom,
                        const std::string& caption) {
    const std::string r = "qV" + name;
    return CodeText({
        "",
        "\tDim " + r + " As RECT",
        "\t" + r + ".left = 60 / PrevUnitsToPixels!",
        "\t" + r + ".top = " + top + " / PrevUnitsToPixels!",
        "\t" + r + ".right =  960 / PrevUnitsToPixels!",
        "\t" + r + ".bottom = " + bottom + " / PrevUnitsToPixels!",
        "",
        "\tTemp$ = \"" + caption + "\"",
        "\tTemp$ = Trim$(Temp$)",
        "\tLenTemp% = Len(Temp$)",
        "\tdi% = DrawText%(Form1.Picture2.hDC, Temp$, LenTemp%, " + r +
            ", DT_LEFT Or DT_WORDBREAK)",
    });
  };
  EXPECT_EQ(
      f.app.conversion.generatedCode,
      PaintRoutine("Form1",
                   DeclarationsOnly() + CodeText({"", "", "'This code replaces Picture2.Label3"}) +
                       PictureBoxBlock("Picture2") + label("Label3", "60", " 315", "First") +
                       CodeText({"", "", "'This code replaces Picture2.Label4"}) +
                       label("Label4", "400", " 655", "Second")));
}

TEST(DrawTextLabel, FormLabelAfterAPictureBoxBlockTakesTheFormsFactorBack) {
  // "Label Picture1.Label1" sorts before "Label lblTitle"; the form's header at the top of the
  // routine no longer holds when lblTitle is drawn.
  ConversionFixture f;
  f.PickForm(kBoxesForm);
  f.Convert({"Label Picture1.Label1", "Label lblTitle"});
  const std::string formScale = FormHeader("Form1").substr(592);
  const std::string title = CodeText({
      "",
      "\tDim qVlblTitle As RECT",
      "\tqVlblTitle.left = 1200 / PrevUnitsToPixels!",
      "\tqVlblTitle.top = 60 / PrevUnitsToPixels!",
      "\tqVlblTitle.right =  2700 / PrevUnitsToPixels!",
      "\tqVlblTitle.bottom =  315 / PrevUnitsToPixels!",
      "",
      "\tTemp$ = \"Title\"",
      "\tTemp$ = Trim$(Temp$)",
      "\tLenTemp% = Len(Temp$)",
      "\tdi% = DrawText%(Form1.hDC, Temp$, LenTemp%, qVlblTitle, DT_LEFT Or DT_WORDBREAK)",
  });
  EXPECT_EQ(
      f.app.conversion.generatedCode,
      PaintRoutine("Form1",
                   FormHeader("Form1") + CodeText({"", "", "'This code replaces Picture1.Label1"}) +
                       PictureBoxBlock("Picture1") + kPixelLabel1 +
                       CodeText({"", "", "'This code replaces lblTitle"}) + formScale + title));
}

// A form and a picture box that both have a user scale (ScaleMode 0): each defines its own
// units, so the box's label needs its own factor and the form's label the form's, in either
// order.
TEST(DrawTextLabel, UserScaleSurfacesEachGetTheirOwnFactor) {
  const std::string form = FormText({
      "VERSION 2.00",
      "Begin Form Form1 ",
      "   Caption         =   \"Form1\"",
      "   ClientHeight    =   3000",
      "   ScaleHeight     =   300",
      "   ScaleLeft       =   0",
      "   ScaleMode       =   0  'User",
      "   ScaleTop        =   0",
      "   ScaleWidth      =   400",
      "   Begin PictureBox Picture1 ",
      "      Height          =   100",
      "      Left            =   10",
      "      ScaleHeight     =   1",
      "      ScaleLeft       =   0",
      "      ScaleMode       =   0  'User",
      "      ScaleTop        =   0",
      "      ScaleWidth      =   2",
      "      TabIndex        =   0",
      "      Top             =   10",
      "      Width           =   200",
      "      Begin Label Label1 ",
      "         Caption         =   \"Boxed\"",
      "         Height          =   0.5",
      "         Left            =   0.25",
      "         TabIndex        =   1",
      "         Top             =   0.25",
      "         Width           =   1.5",
      "         WordWrap        =   -1  'True",
      "      End",
      "   End",
      "   Begin Label lblTitle ",
      "      Caption         =   \"Title\"",
      "      Height          =   20",
      "      Left            =   220",
      "      TabIndex        =   2",
      "      Top             =   10",
      "      Width           =   100",
      "      WordWrap        =   -1  'True",
      "   End",
      "End",
  });
  const std::string boxed = CodeText({
      "",
      "\tDim qVLabel1 As RECT",
      "\tqVLabel1.left = 0.25 / PrevUnitsToPixels!",
      "\tqVLabel1.top = 0.25 / PrevUnitsToPixels!",
      "\tqVLabel1.right =  1.75 / PrevUnitsToPixels!",
      "\tqVLabel1.bottom =  .75 / PrevUnitsToPixels!",
      "",
      "\tTemp$ = \"Boxed\"",
      "\tTemp$ = Trim$(Temp$)",
      "\tLenTemp% = Len(Temp$)",
      "\tdi% = DrawText%(Form1.Picture1.hDC, Temp$, LenTemp%, qVLabel1, DT_LEFT Or DT_WORDBREAK)",
  });
  const std::string title = CodeText({
      "",
      "\tDim qVlblTitle As RECT",
      "\tqVlblTitle.left = 220 / PrevUnitsToPixels!",
      "\tqVlblTitle.top = 10 / PrevUnitsToPixels!",
      "\tqVlblTitle.right =  320 / PrevUnitsToPixels!",
      "\tqVlblTitle.bottom =  30 / PrevUnitsToPixels!",
      "",
      "\tTemp$ = \"Title\"",
      "\tTemp$ = Trim$(Temp$)",
      "\tLenTemp% = Len(Temp$)",
      "\tdi% = DrawText%(Form1.hDC, Temp$, LenTemp%, qVlblTitle, DT_LEFT Or DT_WORDBREAK)",
  });
  const std::string replacesBoxed = CodeText({"", "", "'This code replaces Picture1.Label1"});
  const std::string replacesTitle = CodeText({"", "", "'This code replaces lblTitle"});
  const std::string formScale = FormHeader("Form1").substr(592);
  {
    ConversionFixture f;
    f.PickForm(form);
    f.Convert({"Label lblTitle", "Label Picture1.Label1"});
    EXPECT_EQ(f.app.conversion.generatedCode,
              PaintRoutine("Form1", FormHeader("Form1") + replacesTitle + title + replacesBoxed +
                                        PictureBoxBlock("Picture1") + boxed));
  }
  {
    ConversionFixture f;
    f.PickForm(form);
    f.Convert({"Label Picture1.Label1", "Label lblTitle"});
    EXPECT_EQ(
        f.app.conversion.generatedCode,
        PaintRoutine("Form1", FormHeader("Form1") + replacesBoxed + PictureBoxBlock("Picture1") +
                                  boxed + replacesTitle + formScale + title));
  }
}

TEST(DrawTextLabel, AutoSizeMeasuresFirstAndRemembersTheOldRectangle) {
  ConversionFixture f;
  f.PickForm(DefaultForm({
      "   Begin Label Label8 ",
      "      AutoSize        =   -1  'True",
      "      Caption         =   \"Auto\"",
      "      Height          =   255",
      "      Left            =   120",
      "      Top             =   120",
      "      Width           =   600",
      "   End",
  }));
  f.Convert({"Label Label8"});
  const std::string label = CodeText({
      "",
      "",
      "'This code replaces Label8",
      "",
      "\tDim qVLabel8 As RECT",
      "\tqVLabel8.left = 120 / PrevUnitsToPixels!",
      "\tqVLabel8.top = 120 / PrevUnitsToPixels!",
      "\tqVLabel8.right =  720 / PrevUnitsToPixels!",
      "\tqVLabel8.bottom =  375 / PrevUnitsToPixels!",
      "",
      "\tTemp$ = \"Auto\"",
      "\tTemp$ = Trim$(Temp$)",
      "\tLenTemp% = Len(Temp$)",
      "",
      "\t'Because AUTOSIZE was TRUE for this label, DRAWTEXT will be called twice.",
      "\tdi% = DrawText%(Form1.hDC, Temp$, LenTemp%, qVLabel8, DT_LEFT Or DT_CALCRECT Or "
      "DT_SINGLELINE)",
      "\tdi% = DrawText%(Form1.hDC, Temp$, LenTemp%, qVLabel8, DT_LEFT Or DT_SINGLELINE)",
  });
  EXPECT_EQ(f.app.conversion.generatedCode, PaintRoutine("Form1", FormHeader("Form1") + label));
  const std::string captions = f.Captions();
  for (const std::string line : {
           "\tStatic OldLeft As Single 'need to remember prev. size\r\n\tStatic OldTop As "
           "Single\r\n",
           "\r\n\t'*****IF CAPTION IS NOT ERASING PROPERLY SEE HELP - COMMON QUESTIONS***\r\n"
           "\tIf OldLeft! = 0 Then 'If 1st time thru\r\n"
           "\t\tForm1.Line(120, 120)-( 720,  375), &H80000005, BF 'erase old caption using "
           "backcolor\r\n"
           "\tElse\r\n"
           "\t\tForm1.Line(OldLeft!, OldTop!)-(OldRight!, OldBottom!), &H80000005, BF 'erase old "
           "caption using backcolor\r\n"
           "\tEnd If\r\n",
           "\tOldBottom! = qVLabel8.bottom * PrevUnitsToPixels!\r\n\r\nEnd Function\r\n",
       }) {
    EXPECT_NE(captions.find(line), std::string::npos) << line;
  }
}

TEST(Label, ArrayElementInAPictureBoxIsFoundInTheArrayedControlsFile) {
  ConversionFixture f;
  f.PickForm(kBoxesForm);
  f.WriteArrayedControls(FormText({
      "Begin Label Label5(3)",
      "         Caption         =   \"Element\"",
      "         Height          =   255",
      "         Index           =   3",
      "         Left            =   60",
      "         Top             =   800",
      "         Width           =   900",
      "      End",
  }));
  f.Convert({"Label Picture2.Label5(3)"});
  EXPECT_EQ(f.app.conversion.convertedLabelNames, "Label5(3),");
  const std::string paint = CodeText({
      "",
      "",
      "'This code replaces Picture2.Label5(3)",
      "\tForm1.Picture2.CurrentX =  60",
      "\tForm1.Picture2.CurrentY =  800 'put caption at top of label",
      "\tForm1.Picture2.Print \"Element\" 'display design-time caption",
  });
  EXPECT_EQ(f.app.conversion.generatedCode, PaintRoutine("Form1", paint));
  EXPECT_EQ(
      f.Captions().rfind("Function qVLabel53_Caption (NewCaption As String) As String\r\n", 0), 0u);
  EXPECT_EQ(f.app.conversion.captionFunctionNames.at("Label5(3)"), "qVLabel53_Caption");
}

TEST(Label, DataBoundLabelsAreDrawnByTheirRepositionCode) {
  ConversionFixture f;
  f.PickForm(DefaultForm({
      "   Begin Label lblCity ",
      "      Caption         =   \"City\"",
      "      DataField       =   \"City\"",
      "      DataSource      =   \"Data2(2)\"",
      "      Height          =   255",
      "      Left            =   120",
      "      Top             =   120",
      "      Width           =   1200",
      "   End",
      "   Begin Label lblName ",
      "      Caption         =   \"Name\"",
      "      DataField       =   \"LastName\"",
      "      DataSource      =   \"Data1\"",
      "      Height          =   255",
      "      Left            =   120",
      "      Top             =   480",
      "      Width           =   1200",
      "   End",
  }));
  f.Convert({"Label lblCity", "Label lblName"});
  const ConversionState& state = f.app.conversion;
  EXPECT_EQ(
      state.generatedCode,
      PaintRoutine("Form1", CodeText({"", "",
                                      "'Fire reposition event to initialize labels-in-code "
                                      "bound to data controls",
                                      "\tCall Data2_Reposition(2)", "\tCall Data1_Reposition"})));
  EXPECT_EQ(state.dataControlNames, (std::vector<std::string>{"Data2", "Data1"}));
  EXPECT_EQ(state.dataControlIsArray, (std::vector<bool>{true, false}));
  EXPECT_EQ(state.dataControlCount, 2);
  EXPECT_EQ(state.dataControlList, "");
  EXPECT_EQ(state.convertedLabelNames, "lblCity,lblName,");
  EXPECT_EQ(state.repositionCode,
            CodeText({"'Data2 Reposition code for City field.",
                      "\tIf Index =  2 Then",
                      "\t\tNullTest = Data2(Index).Recordset!City 'put City value into variant to "
                      "test for Null",
                      "\t\tIf Not IsNull(NullTest) Then 'if NOT Null...",
                      "\t\t\tTemp$ = Data2(Index).Recordset!City",
                      "\t\tElse",
                      "\t\t\tTemp$ = \"\"",
                      "\t\tEnd If",
                      "",
                      "\t\tTemp$ = qVlblCity_Caption(Temp$) 'put City value in graphical caption",
                      "\tEnd If",
                      "",
                      "",
                      "'Data1 Reposition code for LastName field.",
                      "\tNullTest = Data1.Recordset!LastName 'put LastName value into variant to "
                      "test for Null",
                      "\tIf Not IsNull(NullTest) Then 'if NOT Null...",
                      "\t\tTemp$ = Data1.Recordset!LastName",
                      "\tElse",
                      "\t\tTemp$ = \"\"",
                      "\tEnd If",
                      "",
                      "\tTemp$ = qVlblName_Caption(Temp$) 'put LastName value in graphical caption",
                      "",
                      "",
                      ""}));
  // Both caption functions are written, in conversion order.
  const std::string captions = f.Captions();
  EXPECT_LT(captions.find("Function qVlblCity_Caption "),
            captions.find("Function qVlblName_Caption "));
}

TEST(Label, TagAsksForRaisedOrSunkenFrames) {
  ConversionFixture f;
  f.PickForm(DefaultForm({
      "   Begin Label Label6 ",
      "      Caption         =   \"Framed\"",
      "      Height          =   300",
      "      Left            =   120",
      "      Tag             =   \"3d+\"",
      "      Top             =   120",
      "      Width           =   1000",
      "   End",
  }));
  f.Convert({"Label Label6"});
  EXPECT_TRUE(f.app.conversion.threeDGenerated);
  const std::string threeD = f.ThreeD();
  const std::string frame =
      "\t'Raised 3D Lines around Label6\r\n"
      "\tForm1.Line (120 - XMrgn!, 120 - YMrgn!)-( 1120 + XMrgn!, 120 - YMrgn!), LtShad&\r\n"
      "\tForm1.Line (120 - XMrgn!, 120)-(120 - XMrgn!,  420 + (2 * YMrgn!)), LtShad&\r\n"
      "\tForm1.Line ( 1120 + XMrgn!, 120 - YMrgn!)-( 1120 + XMrgn!,  420 + YMrgn!), DrkShad&\r\n"
      "\tForm1.Line (120,  420 + YMrgn!)-( 1120 + (2 * XMrgn!),  420 + YMrgn!), DrkShad&\r\n"
      "\r\nEnd Sub\r\n";
  ASSERT_GE(threeD.size(), frame.size());
  EXPECT_EQ(threeD.substr(threeD.size() - frame.size()), frame);
}

TEST(Label, SunkenFrameInAPixelPictureBoxSetsItsMargins) {
  ConversionFixture f;
  std::string form = kBoxesForm;
  form.replace(form.find("         Top             =   75"), 0,
               "         Tag             =   \"3D\"\r\n");
  f.PickForm(form);
  f.Convert({"Label Picture1.Label1"});
  const std::string threeD = f.ThreeD();
  const std::string frame =
      "\tXMrgn! =  1 'scalemode not twips\r\n"
      "\tYMrgn! =  1\r\n"
      "\t'Recessed 3D Lines around Picture1.Label1\r\n"
      "\tForm1.Picture1.Line ( 10 - XMrgn!,  5 - YMrgn!)-( 110 + XMrgn!,  5 - YMrgn!), DrkShad&\r\n"
      "\tForm1.Picture1.Line ( 10 - XMrgn!,  5)-( 10 - XMrgn!,  25 + (2 * YMrgn!)), DrkShad&\r\n"
      "\tForm1.Picture1.Line ( 110 + XMrgn!,  5 - YMrgn!)-( 110 + XMrgn!,  25 + YMrgn!), "
      "LtShad&\r\n"
      "\tForm1.Picture1.Line ( 10,  25 + YMrgn!)-( 110 + (2 * XMrgn!),  25 + YMrgn!), LtShad&\r\n"
      "\tXMrgn! = Screen.TwipsPerPixelX\r\n"
      "\tYMrgn! = Screen.TwipsPerPixelY\r\n"
      "\r\nEnd Sub\r\n";
  ASSERT_GE(threeD.size(), frame.size());
  EXPECT_EQ(threeD.substr(threeD.size() - frame.size()), frame);
}

TEST(Label, TwoLabelsWithOneStemGetOneDimAndTheirOwnFunctions) {
  ConversionFixture f;
  f.PickForm(DefaultForm({
      "   Begin Label Label10 ",
      "      Caption         =   \"Ten\"",
      "      Height          =   255",
      "      Left            =   120",
      "      Top             =   480",
      "      Width           =   900",
      "      WordWrap        =   -1  'True",
      "   End",
  }));
  f.WriteArrayedControls(FormText({
      "Begin Label Label1(0)",
      "      Caption         =   \"Zero\"",
      "      Height          =   255",
      "      Index           =   0",
      "      Left            =   120",
      "      Top             =   120",
      "      Width           =   900",
      "      WordWrap        =   -1  'True",
      "   End",
  }));
  f.Convert({"Label Label1(0)", "Label Label10"});
  const std::string& code = f.app.conversion.generatedCode;
  const auto dim = code.find("\tDim qVLabel10 As RECT");
  ASSERT_NE(dim, std::string::npos);
  EXPECT_EQ(code.find("\tDim qVLabel10 As RECT", dim + 1), std::string::npos);
  EXPECT_NE(code.find("'This code replaces Label10\n\r\n\r\tqVLabel10.left = 120"),
            std::string::npos);
  EXPECT_EQ(f.app.conversion.captionFunctionNames,
            (std::map<std::string, std::string>{{"Label1(0)", "qVLabel10_Caption"},
                                                {"Label10", "qVLabel10_Caption1"}}));
  const std::string captions = f.Captions();
  EXPECT_NE(captions.find("Function qVLabel10_Caption (NewCaption"), std::string::npos);
  EXPECT_NE(captions.find("Function qVLabel10_Caption1 (NewCaption"), std::string::npos);
  // Each function declares its own rectangle.
  const auto first = captions.find("\tDim qVLabel10 As RECT");
  EXPECT_NE(captions.find("\tDim qVLabel10 As RECT", first + 1), std::string::npos);
}

// The text's lines without their line ends (LB, or CR LF as a file holds them).
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  return lines;
}

bool HasLine(const std::string& text, const std::string& line) {
  const std::vector<std::string> lines = LinesOf(text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(Label, CoordinatesTheBlockLeavesOutAreZero) {
  // A form file leaves out a property at its default: Label1 lies at 0, 0, Label2 at Left 0.
  ConversionFixture f;
  f.PickForm(DefaultForm({
      "   Begin Label Label1 ",
      "      Caption         =   \"Corner\"",
      "      Height          =   255",
      "      Width           =   900",
      "      WordWrap        =   -1  'True",
      "   End",
      "   Begin Label Label2 ",
      "      Caption         =   \"Left\"",
      "      Height          =   255",
      "      Top             =   480",
      "      Width           =   900",
      "   End",
  }));
  f.Convert({"Label Label1", "Label Label2"});
  const std::string& code = f.app.conversion.generatedCode;
  for (const std::string line :
       {"\tqVLabel1.left = 0 / PrevUnitsToPixels!", "\tqVLabel1.top = 0 / PrevUnitsToPixels!",
        "\tqVLabel1.right =  900 / PrevUnitsToPixels!",
        "\tqVLabel1.bottom =  255 / PrevUnitsToPixels!", "\tForm1.CurrentX =  0",
        "\tForm1.CurrentY =  480 'put caption at top of label"}) {
    EXPECT_TRUE(HasLine(code, line)) << line;
  }
  EXPECT_TRUE(HasLine(f.Captions(), "\tqVLabel1.left = 0 / PrevUnitsToPixels!"));
}

TEST(Label, VariablesNamedLikeAControlTheNewFormKeepsGetFreeNames) {
  // The picture box Pixels and the button Temp stay on the new form (temp1 too, so Temp$
  // becomes Temp2$); the label di is converted and leaves its name to di%. (The paint
  // routine's "Pixels.AutoRedraw = True" would name the Integer Pixels%.)
  ConversionFixture f;
  f.PickForm(DefaultForm({
      "   Begin PictureBox Pixels ",
      "      Height          =   900",
      "      Left            =   120",
      "      ScaleHeight     =   870",
      "      ScaleWidth      =   2370",
      "      TabIndex        =   0",
      "      Top             =   1500",
      "      Width           =   2400",
      "      Begin Label Inner ",
      "         Caption         =   \"Inside\"",
      "         Height          =   255",
      "         Left            =   120",
      "         Top             =   120",
      "         Width           =   900",
      "      End",
      "   End",
      "   Begin CommandButton Temp ",
      "      Caption         =   \"Temp\"",
      "      Height          =   375",
      "      Left            =   2700",
      "      TabIndex        =   1",
      "      Top             =   120",
      "      Width           =   900",
      "   End",
      "   Begin Label temp1 ",
      "      Caption         =   \"Stays\"",
      "   End",
      "   Begin Label di ",
      "      Caption         =   \"Temp$ and Pixels% stay\"",
      "      Height          =   495",
      "      Left            =   120",
      "      Top             =   120",
      "      Width           =   1500",
      "      WordWrap        =   -1  'True",
      "   End",
  }));
  f.Convert({"Label di", "Label Pixels.Inner"});
  const std::string& code = f.app.conversion.generatedCode;
  for (const std::string line : {
           "Dim di% 'integer variable accepts return from any API function where return value "
           "not used",
           "Dim Temp2$ 'temporary string to hold caption value of label for DrawText function",
           "Dim Pixels1% 'integer variable to hold number of Pixels across width of Form or "
           "PictBox",
           "\tPixels1% = Form1.ScaleWidth 'get total number of Pixels in usable width of Form",
           "\tPrevUnitsToPixels! = Form1.ScaleWidth / Pixels1% 'Get the (# units per Pixel)",
           "\tTemp2$ = \"Temp$ and Pixels% stay\"",
           "\tTemp2$ = Trim$(Temp2$)",
           "\tLenTemp% = Len(Temp2$)",
           "\tdi% = DrawText%(Form1.hDC, Temp2$, LenTemp%, qVdi, DT_LEFT Or DT_WORDBREAK)",
       }) {
    EXPECT_TRUE(HasLine(code, line)) << line;
  }
  const std::string captions = f.Captions();
  for (const std::string line : {
           "Dim hndBrush%, di%, LenTemp%, PrevScaleMode%, Pixels1%, PrevUnitsToPixels!, Temp2$",
           "\tTemp2$ = NewCaption$",
           "\tPixels1% = Form1.ScaleWidth 'get total number of Pixels in usable width of Form",
       }) {
    EXPECT_TRUE(HasLine(captions, line)) << line;
  }
  // Only the caption's literal keeps the standard names.
  for (const std::string& text : {code, captions}) {
    std::size_t temps = 0;
    for (std::size_t at = 0; (at = text.find("Temp$", at)) != std::string::npos; ++at)
      ++temps;
    EXPECT_EQ(temps, 1u);  // the caption's
  }
}

TEST(Label, CharacterUnitsAre120TwipsAcrossAnd240Down) {
  // The rectangle's factor measures across, so its top and bottom are given in units across;
  // the remembered rectangle goes back to units down.
  ConversionFixture f;
  f.PickForm(DefaultForm({
      "   Begin PictureBox PicChars ",
      "      Height          =   2400",
      "      Left            =   120",
      "      ScaleHeight     =   9.875",
      "      ScaleMode       =   4  'Character",
      "      ScaleWidth      =   37.75",
      "      TabIndex        =   0",
      "      Top             =   120",
      "      Width           =   4560",
      "      Begin Label Framed ",
      "         BorderStyle     =   1  'Fixed Single",
      "         Caption         =   \"Chars\"",
      "         Height          =   255",
      "         Left            =   120",
      "         Top             =   480",
      "         Width           =   1200",
      "      End",
      "      Begin Label Sized ",
      "         AutoSize        =   -1  'True",
      "         Caption         =   \"Sized\"",
      "         Height          =   495",
      "         Left            =   1500",
      "         Top             =   960",
      "         Width           =   1000",
      "      End",
      "   End",
  }));
  f.Convert({"Label PicChars.Framed", "Label PicChars.Sized"});
  const std::string& code = f.app.conversion.generatedCode;
  for (const std::string line : {
           "\tForm1.PicChars.Line( 1,  2)-( 11,  3.0625), &H80000008&, B 'frame label rectangle "
           "with black",
           "\tForm1.PicChars.CurrentX =  1.125",
           "\tForm1.PicChars.CurrentY =  2.0625 'put caption at top of label",
           "\tqVSized.left =  12.5 / PrevUnitsToPixels!",
           "\tqVSized.top =  8 / PrevUnitsToPixels!",
           "\tqVSized.right =  20.833333 / PrevUnitsToPixels!",
           "\tqVSized.bottom =  12.125 / PrevUnitsToPixels!",
       }) {
    EXPECT_TRUE(HasLine(code, line)) << line;
  }
  const std::string captions = f.Captions();
  for (const std::string line : {
           "\t\tForm1.PicChars.Line( 12.5,  4)-( 20.833333,  6.0625), &H80000005, BF 'erase old "
           "caption using backcolor",
           "\tOldLeft! = qVSized.left * PrevUnitsToPixels! 'store current size",
           "\tOldTop! = qVSized.top * PrevUnitsToPixels! / 2",
           "\tOldRight! = qVSized.right * PrevUnitsToPixels!",
           "\tOldBottom! = qVSized.bottom * PrevUnitsToPixels! / 2",
       }) {
    EXPECT_TRUE(HasLine(captions, line)) << line;
  }
}

TEST(Label, ACaptionThatMayNotFitOneLineIsBrokenAtWordsAsTheLabelBreaksIt) {
  // Visual Basic wraps a fixed-size label's caption within its width, WordWrap or not; the
  // Print style stays for captions that surely fit, and a caption with an access key is drawn
  // by DrawText, which underlines it as the label does.
  const std::string words =
      "A caption of many words that Visual Basic breaks onto a second line of the label "
      "because one line of its width cannot hold all of them";
  ConversionFixture f;
  f.PickForm(DefaultForm({
      "   Begin Label Long ",
      "      Caption         =   \"" + words + "\"",
      "      Height          =   500",
      "      Left            =   120",
      "      Top             =   120",
      "      Width           =   8000",
      "   End",
      "   Begin Label Short ",
      "      Caption         =   \"Name:\"",
      "      Height          =   255",
      "      Left            =   120",
      "      Top             =   720",
      "      Width           =   1215",
      "   End",
      "   Begin Label Keyed ",
      "      Caption         =   \"&Name:\"",
      "      Height          =   255",
      "      Left            =   120",
      "      Top             =   1080",
      "      Width           =   1215",
      "   End",
  }));
  f.Convert({"Label Long", "Label Short", "Label Keyed"});
  const std::string& code = f.app.conversion.generatedCode;
  for (const std::string& line : {
           "\tTemp$ = \"" + words + "\"",
           std::string("\tdi% = DrawText%(Form1.hDC, Temp$, LenTemp%, qVLong, DT_LEFT Or "
                       "DT_WORDBREAK)"),
           std::string("\tForm1.Print \"Name:\" 'display design-time caption"),
           std::string("\tdi% = DrawText%(Form1.hDC, Temp$, LenTemp%, qVKeyed, DT_LEFT Or "
                       "DT_SINGLELINE)"),
       }) {
    EXPECT_TRUE(HasLine(code, line)) << line;
  }
  EXPECT_EQ(f.app.conversion.labelStyles,
            (std::map<std::string, std::string>{
                {"Long", "DrawText"}, {"Short", "Print"}, {"Keyed", "DrawText"}}));
}

// Whether the lines are whole lines of the text, in this order.
bool HasLinesInOrder(const std::string& text, const std::vector<std::string>& wanted) {
  const std::vector<std::string> lines = LinesOf(text);
  auto at = lines.begin();
  for (const std::string& line : wanted) {
    at = std::find(at, lines.end(), line);
    if (at == lines.end())
      return false;
    ++at;
  }
  return true;
}

TEST(DrawTextLabel, ASelfSizingBorderedLabelIsMeasuredInsideItsBorder) {
  // The caption is measured in the rectangle inside the border, which then grows by the border
  // for the fill and the frame and shrinks again for the caption.
  ConversionFixture f;
  f.PickForm(DefaultForm({
      "   Begin Label Label2 ",
      "      AutoSize        =   -1  'True",
      "      BackColor       =   &H00FFFF00&",
      "      BorderStyle     =   1  'Fixed Single",
      "      Caption         =   \"Sized\"",
      "      Height          =   255",
      "      Left            =   120",
      "      Top             =   600",
      "      Width           =   1500",
      "   End",
  }));
  f.Convert({"Label Label2"});
  const std::string around(
      "\tqVLabel2.left = qVLabel2.left - 1: qVLabel2.top = qVLabel2.top - 1: qVLabel2.right = "
      "qVLabel2.right + 1: qVLabel2.bottom = qVLabel2.bottom + 1 'the border lies around the "
      "caption");
  const std::string measure(
      "\tdi% = DrawText%(Form1.hDC, Temp$, LenTemp%, qVLabel2, DT_LEFT Or DT_CALCRECT Or "
      "DT_SINGLELINE)");
  const std::string draw(
      "\tdi% = DrawText%(Form1.hDC, Temp$, LenTemp%, qVLabel2, DT_LEFT Or DT_SINGLELINE)");
  const std::string fill(
      "\tdi% = FillRect%(Form1.hDC, qVLabel2, hndBrush%) 'fill label rectangle with color");
  const std::string frame(
      "\tdi% = FrameRect%(Form1.hDC, qVLabel2, hndBrush%) 'draw line around label");
  const std::string inside(kInsideBorder);
  EXPECT_TRUE(HasLinesInOrder(f.app.conversion.generatedCode,
                              {inside, measure, around, fill, frame, inside, draw}))
      << f.app.conversion.generatedCode;
  EXPECT_TRUE(HasLinesInOrder(
      f.Captions(), {inside, measure, around, fill, frame, inside, draw + " 'draw new caption"}))
      << f.Captions();
}

TEST(Label, UnconvertiblePropertiesAreReportedOneByOne) {
  ConversionFixture f;
  f.PickForm(DefaultForm({
      "   Begin Label Label9 ",
      "      Caption         =   \"Hi\"",
      "      DragMode        =   1  'Automatic",
      "      Enabled         =   0   'False",
      "      Visible         =   0   'False",
      "   End",
  }));
  f.Convert({"Label Label9"});
  const auto& messages = f.t.dialogs.Messages();
  ASSERT_EQ(messages.size(), 4u);
  const std::string tail = ".\n\r\n\rThis property will not convert to code.";
  EXPECT_EQ(messages[0].text, "Label9 has a specified DragMode: 1  'Automatic" + tail);
  EXPECT_EQ(messages[1].text, "Label9 has specified Enabled: 0   'False" + tail);
  EXPECT_EQ(messages[2].text, "Label9 has Visible = 0   'False" + tail);
}

TEST(Label, AFormThatEndsInsideTheLabelProducesNothing) {
  ConversionFixture f;
  f.PickForm(FormText({"VERSION 2.00", "Begin Form Form1 ", "   Begin Label Label1 ",
                       "      Caption         =   \"Cut\""}));
  f.Convert({"Label Label1"});
  EXPECT_EQ(f.app.conversion.generatedCode, PaintRoutine("Form1", ""));
  EXPECT_EQ(f.app.conversion.convertedLabelNames, "");
  EXPECT_EQ(f.Captions(), "");
}

TEST(PrintStyleLabel, BackgroundBorderAlignmentAndMargins) {
  struct Case {
    std::string name;
    std::vector<std::string> formProperties;
    std::vector<std::string> labelProperties;
    std::string paint;
  };
  const std::vector<Case> cases = {
      {"right aligned with a border on a grey italic form",
       {"   BackColor       =   &H00C0C0C0&", "   FontItalic      =   -1  'True"},
       {"      Alignment       =   1  'Right Justify", "      BorderStyle     =   1  'Fixed Single",
        "      Caption         =   \"R\""},
       CodeText(
           {"", "", "'This code replaces Label1", "\tForm1.FontItalic = 0 'False",
            "\tForm1.Line(120, 120)-( 1320,  375), &H80000005, BF 'fill label rectangle with color",
            "\tForm1.Line(120, 120)-( 1320,  375), &H80000008&, B 'frame label rectangle with "
            "black",
            "\tForm1.CurrentX =  105 + (1200 - (Form1.TextWidth(\"R\"))) 'right aligned",
            "\tForm1.CurrentY =  135 'put caption at top of label",
            "\tForm1.Print \"R\" 'display design-time caption", "",
            "\t'Reset Form properties to previous values...", "\tForm1.FontItalic = -1  'True"})},
      {"centred with margins from the Tag",
       {},
       {"      Alignment       =   2  'Center", "      Caption         =   \"C\"",
        "      Tag             =   \"lm=60 tm=30\""},
       CodeText({"", "", "'This code replaces Label1",
                 "\tForm1.CurrentX = 120 + ( 600 - (Form1.TextWidth(\"C\") / 2)) 'centered",
                 "\tForm1.CurrentY =  150 'put caption at top of label",
                 "\tForm1.Print \"C\" 'display design-time caption"})},
      {"transparent with a colour and no caption",
       {"   FontTransparent =   0   'False"},
       {"      BackColor       =   &H000000FF&", "      BackStyle       =   0  'Transparent"},
       CodeText({"", "", "'This code replaces Label1", "\tForm1.CurrentX =  120",
                 "\tForm1.CurrentY =  120 'put caption at top of label",
                 "\tForm1.Print \"\" 'display design-time caption"})},
      {"opaque colour on a form with transparent text off",
       {"   FontTransparent =   0   'False"},
       {"      BackColor       =   &H000000FF&", "      Caption         =   \"O\""},
       CodeText({"", "", "'This code replaces Label1", "\tForm1.FontTransparent = -1 'True",
                 "\tForm1.Line(120, 120)-( 1320,  375), &H000000FF&, BF 'fill label rectangle with "
                 "color",
                 "\tForm1.CurrentX =  120", "\tForm1.CurrentY =  120 'put caption at top of label",
                 "\tForm1.Print \"O\" 'display design-time caption", "",
                 "\t'Reset Form properties to previous values...",
                 "\tForm1.FontTransparent = 0   'False"})},
      {"right aligned with a border on a form in points: positions, sizes and the 15 twips of "
       "margin in points",
       {"   ScaleMode       =   2  'Point"},
       {"      Alignment       =   1  'Right Justify", "      BorderStyle     =   1  'Fixed Single",
        "      Caption         =   \"P\""},
       CodeText(
           {"", "", "'This code replaces Label1",
            "\tForm1.Line( 6,  6)-( 66,  18.75), &H80000008&, B 'frame label rectangle with black",
            "\tForm1.CurrentX =  5.25 + ( 60 - (Form1.TextWidth(\"P\"))) 'right aligned",
            "\tForm1.CurrentY =  6.75 'put caption at top of label",
            "\tForm1.Print \"P\" 'display design-time caption"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string form = FormText({"VERSION 2.00", "Begin Form Form1 "});
    for (const std::string& line : c.formProperties)
      form += line + "\r\n";
    form += "   ScaleHeight     =   3000\r\n   Begin Label Label1 \r\n";
    for (const std::string& line : c.labelProperties)
      form += line + "\r\n";
    form += FormText({"      Height          =   255", "      Left            =   120",
                      "      Top             =   120", "      Width           =   1200", "   End",
                      "End"});
    ConversionFixture f;
    f.PickForm(form);
    f.Convert({"Label Label1"});
    EXPECT_EQ(f.app.conversion.generatedCode, PaintRoutine("Form1", c.paint));
  }
}

}  // namespace
}  // namespace quorva
