// Label paint code in both drawing styles, converted through the pipeline: the paint routine,
// the caption functions and the bookkeeping that keeps the generated code sound.
#include <gtest/gtest.h>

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
  EXPECT_EQ(f.Captions(), FormText({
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

// A default twips form (no font or colour lines) with one label block given by the test.
std::string DefaultForm(std::initializer_list<std::string_view> controls) {
  std::string text = FormText({"VERSION 2.00", "Begin Form Form1 ", "   Caption         =   \"Form1\"",
                               "   ClientHeight    =   3000", "   ScaleHeight     =   3000",
                               "   ScaleWidth      =   4000", "   Width           =   4100"});
  for (std::string_view line : controls) text += std::string(line) + "\r\n";
  return text + "End\r\n";
}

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
      "\thndBrush% = CreateSolidBrush%(&H80000008) 'use black for label border",
      "\tdi% = FrameRect%(Form1.hDC, qVLabel2, hndBrush%) 'draw line around label",
      "\tdi% = DrawText%(Form1.hDC, Temp$, LenTemp%, qVLabel2, DT_LEFT Or DT_WORDBREAK)",
      "\tdi% = DeleteObject%(hndBrush%) 'delete the brush",
  });
  EXPECT_EQ(f.app.conversion.generatedCode, PaintRoutine("Form1", FormHeader("Form1") + label));
  EXPECT_EQ(f.Captions(),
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
                "\thndBrush% = CreateSolidBrush%(&H80000008) 'use black for label border",
                "\tdi% = FrameRect%(Form1.hDC, qVLabel2, hndBrush%) 'draw line around label",
                "\tdi% = DrawText%(Form1.hDC, Temp$, LenTemp%, qVLabel2, DT_LEFT Or DT_WORDBREAK) "
                "'draw new caption",
                "\tdi% = DeleteObject%(hndBrush%) 'delete the brush",
                "\tqVLabel2_Caption$ = qVLabel2Capt$ 'return existing caption",
                "\tqVLabel2Capt$ = NewCaption$ 'set static variable up for next time",
                "",
                "End Function",
            }));
}

}  // namespace
}  // namespace quorva
