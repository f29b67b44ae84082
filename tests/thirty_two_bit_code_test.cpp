// The code generated for Visual Basic 4 to 6 forms, read as their Visual Basic 3 view: the
// same statements with Long handles and results and the calls without Integer suffixes, the
// fonts of Font blocks with their character set, the version's label defaults, the sunken
// border of a 3D label and UseMnemonic; and the 32-bit API declarations module.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "basic/text.h"
#include "codegen/support_routines.h"
#include "support/conversion_fixture.h"
#include "versions/generator_texts.h"
#include "versions/visual_basic_version.h"

namespace quorva {
namespace {

using testing::CodeText;
using testing::ConversionFixture;
using testing::FormText;
using testing::PaintRoutine;
using testing::TempDir;

// The view of a Visual Basic 6 form frmMain whose Font block holds the default font; its
// colours are the button face and the button text, as Visual Basic 6 writes a new form.
std::string Vb6Form(std::initializer_list<std::string_view> controls) {
  std::string text = FormText({
      "VERSION 5.00",
      "Begin Form frmMain ",
      "   BackColor       =   &H8000000F&",
      "   Caption         =   \"Main\"",
      "   ClientHeight    =   3195",
      "   ClientLeft      =   60",
      "   ClientTop       =   345",
      "   ClientWidth     =   4680",
      "   FontName        =   \"MS Sans Serif\"",
      "   FontSize        =   8.25",
      "   FontBold        =   0   'False",
      "   FontItalic      =   0   'False",
      "   FontUnderline   =   0   'False",
      "   FontStrikethru  =   0   'False",
      "   FontCharset     =   0",
      "   ForeColor       =   &H80000012&",
      "   LinkTopic       =   \"Form1\"",
      "   ScaleHeight     =   3195",
      "   ScaleWidth      =   4680",
  });
  for (std::string_view line : controls)
    text += std::string(line) + "\r\n";
  return text + FormText({"End", "Option Explicit"});
}

// A conversion of a Visual Basic 6 form.
struct Vb6Conversion : ConversionFixture {
  Vb6Conversion() { app.project.version = &VisualBasic6(); }
};

// The paint routine's header as the first DrawText-style label on the form puts it in front,
// with the 32-bit handle and result.
std::string Header32(std::string_view formName) {
  const std::string f = std::string(formName) + ".";
  return CodeText({
      "Dim hndBrush& 'Long variable to hold handle of brush (returned by: CreateSolidBrush)",
      "Dim di& 'Long variable accepts return from any API function where return value not used",
      "Dim Temp$ 'temporary string to hold caption value of label for DrawText function",
      "Dim LenTemp% 'integer variable holds length of caption for DrawText function",
      "Dim PrevScaleMode% 'integer variable to hold original ScaleMode of Form or PictBox",
      "Dim Pixels% 'integer variable to hold number of Pixels across width of Form or PictBox",
      "Dim PrevUnitsToPixels! 'Single Precision variable to hold conversion factor",
      "",
      "\t'Get the (number of ScaleMode units per Pixel) because API functions work in Pixels",
      "\tPrevScaleMode% = " + f + "ScaleMode 'Save the current ScaleMode before changing it",
      "\t" + f + "ScaleMode = 3 'change Scalemode to Pixels temporarily",
      "\tPixels% = " + f + "ScaleWidth 'get total number of Pixels in usable width of Form",
      "\t" + f + "ScaleMode = PrevScaleMode% 'go back to previous ScaleMode units",
      "\tPrevUnitsToPixels! = " + f + "ScaleWidth / Pixels% 'Get the (# units per Pixel)",
      "",
  });
}

// Whether the text holds the line whole (between line breaks).
bool HasLine(const std::string& text, const std::string& line) {
  const std::string crlf = "\r\n" + text;
  return crlf.find("\r\n" + line + "\r\n") != std::string::npos;
}

TEST(ThirtyTwoBitCode, AFontBlockInAPictureBoxSetsTheFontAndItsCharacterSet) {
  Vb6Conversion f;
  f.PickForm(Vb6Form({
      "   Begin PictureBox picHeader ",
      "      BackColor       =   &H8000000F&",
      "      FontName        =   \"MS Sans Serif\"",
      "      FontSize        =   8.25",
      "      FontBold        =   0   'False",
      "      FontItalic      =   0   'False",
      "      FontUnderline   =   0   'False",
      "      FontStrikethru  =   0   'False",
      "      FontCharset     =   0",
      "      ForeColor       =   &H80000012&",
      "      Height          =   735",
      "      Left            =   120",
      "      ScaleHeight     =   675",
      "      ScaleWidth      =   4395",
      "      TabIndex        =   0",
      "      Top             =   120",
      "      Width           =   4455",
      "      Begin Label lblTitle ",
      "         Alignment       =   2  'Center",
      "         BackStyle       =   0  'Transparent",
      "         Caption         =   \"Title\"",
      "         FontName        =   \"Arial\"",
      "         FontSize        =   12",
      "         FontBold        =   -1  'True",
      "         FontItalic      =   0   'False",
      "         FontUnderline   =   0   'False",
      "         FontStrikethru  =   0   'False",
      "         FontCharset     =   204",
      "         Height          =   375",
      "         Left            =   120",
      "         TabIndex        =   1",
      "         Top             =   60",
      "         Width           =   2175",
      "      End",
      "   End",
  }));
  f.Convert({"Label picHeader.lblTitle"});
  // One line, fixed size: the Print style. The character set follows the name it belongs to,
  // and goes back to the box's after it.
  const std::string s = "frmMain.picHeader.";
  const std::string label = CodeText({
      "",
      "",
      "'This code replaces picHeader.lblTitle",
      "\t" + s + "FontName = \"Arial\"",
      "\t" + s + "FontSize = 12",
      "\t" + s + "FontBold = -1  'True",
      "\t" + s + "Font.Charset = 204",
      "\t" + s + "CurrentX = 120 + ( 1087.5 - (" + s + "TextWidth(\"Title\") / 2)) 'centered",
      "\t" + s + "CurrentY =  60 'put caption at top of label",
      "\t" + s + "Print \"Title\" 'display design-time caption",
      "",
      "\t'Reset PictureBox properties to previous values...",
      "\t" + s + "FontBold = 0   'False",
      "\t" + s + "FontName = \"MS Sans Serif\"",
      "\t" + s + "FontSize = 8.25",
      "\t" + s + "Font.Charset = 0",
  });
  EXPECT_EQ(f.app.conversion.generatedCode, PaintRoutine("frmMain", label));
  // The caption function sets the same font before it measures the new caption.
  const std::string captions = f.Captions();
  EXPECT_TRUE(HasLine(captions, "\t" + s + "Font.Charset = 204")) << captions;
  EXPECT_TRUE(HasLine(captions, "\t" + s + "Font.Charset = 0")) << captions;
}

TEST(ThirtyTwoBitCode, ANewFontNameOnACyrillicFormSetsTheCharacterSetAgain) {
  // Form and label in Cyrillic (204): the label's other font name comes with its character
  // set, and the form's goes back after the form's name. A ToolTipText cannot be drawn.
  Vb6Conversion f;
  f.PickForm(FormText({
      "VERSION 5.00",
      "Begin Form frmMain ",
      "   BackColor       =   &H8000000F&",
      "   Caption         =   \"Main\"",
      "   ClientHeight    =   3195",
      "   FontName        =   \"Arial\"",
      "   FontSize        =   8.25",
      "   FontBold        =   0   'False",
      "   FontCharset     =   204",
      "   ForeColor       =   &H80000012&",
      "   ScaleHeight     =   3195",
      "   ScaleWidth      =   4680",
      "   Begin Label lblCyr ",
      "      Caption         =   \"Text\"",
      "      FontName        =   \"Times New Roman\"",
      "      FontSize        =   8.25",
      "      FontBold        =   0   'False",
      "      FontCharset     =   204",
      "      Height          =   255",
      "      Left            =   120",
      "      TabIndex        =   0",
      "      ToolTipText     =   \"Hint\"",
      "      Top             =   240",
      "      Width           =   1200",
      "   End",
      "End",
  }));
  f.Convert({"Label lblCyr"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("frmMain", CodeText({
                                        "",
                                        "",
                                        "'This code replaces lblCyr",
                                        "\tfrmMain.FontName = \"Times New Roman\"",
                                        "\tfrmMain.Font.Charset = 204",
                                        "\tfrmMain.CurrentX =  120",
                                        "\tfrmMain.CurrentY =  240 'put caption at top of label",
                                        "\tfrmMain.Print \"Text\" 'display design-time caption",
                                        "",
                                        "\t'Reset Form properties to previous values...",
                                        "\tfrmMain.FontName = \"Arial\"",
                                        "\tfrmMain.Font.Charset = 204",
                                    })));
  const auto& messages = f.t.dialogs.Messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0].text,
            "lblCyr has a specified ToolTipText: \"Hint\".\n\r\n\rThis property will not convert "
            "to code.");
}

TEST(ThirtyTwoBitCode, ALabelWithoutFontOrColoursTakesTheVersionsDefaults) {
  // A Visual Basic 3 form's default (bold, window colours) against Visual Basic 6's (not bold,
  // button face and text): on a form with Visual Basic 3's font and colours, the Visual Basic 6
  // label sets its own.
  Vb6Conversion f;
  f.PickForm(FormText({
      "VERSION 5.00",
      "Begin Form frmMain ",
      "   BackColor       =   &H80000005&",
      "   Caption         =   \"Main\"",
      "   ClientHeight    =   3195",
      "   FontName        =   \"MS Sans Serif\"",
      "   FontSize        =   8.25",
      "   FontBold        =   -1  'True",
      "   ForeColor       =   &H80000008&",
      "   ScaleHeight     =   3195",
      "   ScaleWidth      =   4680",
      "   Begin Label lblPlain ",
      "      Caption         =   \"Plain\"",
      "      Height          =   255",
      "      Left            =   120",
      "      TabIndex        =   0",
      "      Top             =   240",
      "      Width           =   1200",
      "   End",
      "End",
  }));
  f.Convert({"Label lblPlain"});
  const std::string label = CodeText({
      "",
      "",
      "'This code replaces lblPlain",
      "\tfrmMain.FontBold = 0 'False",
      "\tfrmMain.ForeColor = &H80000012& 'Button Text",
      "\tfrmMain.Line(120, 240)-( 1320,  495), &H8000000F&, BF 'fill label rectangle with color",
      "\tfrmMain.CurrentX =  120",
      "\tfrmMain.CurrentY =  240 'put caption at top of label",
      "\tfrmMain.Print \"Plain\" 'display design-time caption",
      "",
      "\t'Reset Form properties to previous values...",
      "\tfrmMain.FontBold = -1  'True",
      "\tfrmMain.ForeColor = &H80000008&",
  });
  EXPECT_EQ(f.app.conversion.generatedCode, PaintRoutine("frmMain", label));
}

// Coordinates of a label's RECT, which holds pixels, in the surface's units.
std::string Units(const std::string& pixel) {
  return pixel + " * PrevUnitsToPixels!";
}

TEST(ThirtyTwoBitCode, ABorderedLabelIsSunkenAndUseMnemonicFalseDrawsTheAmpersand) {
  Vb6Conversion f;
  f.PickForm(Vb6Form({
      "   Begin Label lblNote ",
      "      BorderStyle     =   1  'Fixed Single",
      "      Caption         =   \"Tom & Jerry\"",
      "      Height          =   495",
      "      Left            =   120",
      "      TabIndex        =   0",
      "      Top             =   600",
      "      UseMnemonic     =   0   'False",
      "      Width           =   1500",
      "      WordWrap        =   -1  'True",
      "   End",
  }));
  f.Convert({"Label lblNote"});
  // The edge lies inside the label's pixels, two rings of two colours each: the lower and
  // right lines run the whole side.
  const std::string r = "qVlblNote";
  const std::string left = Units(r + ".left"), top = Units(r + ".top");
  const auto in = [&](std::string_view side, char sign, int n) {
    return Units("(" + r + "." + std::string(side) + " " + sign + " " + std::to_string(n) + ")");
  };
  const std::string border[] = {
      "\t'sunken 3D border: shadow and highlight outside, dark shadow and light inside",
      "\tfrmMain.Line(" + left + ", " + top + ")-(" + in("right", '-', 2) + ", " + top +
          "), &H80000010&, BF",
      "\tfrmMain.Line(" + left + ", " + top + ")-(" + left + ", " + in("bottom", '-', 2) +
          "), &H80000010&, BF",
      "\tfrmMain.Line(" + left + ", " + in("bottom", '-', 1) + ")-(" + in("right", '-', 1) + ", " +
          in("bottom", '-', 1) + "), &H80000014&, BF",
      "\tfrmMain.Line(" + in("right", '-', 1) + ", " + top + ")-(" + in("right", '-', 1) + ", " +
          in("bottom", '-', 1) + "), &H80000014&, BF",
      "\tfrmMain.Line(" + in("left", '+', 1) + ", " + in("top", '+', 1) + ")-(" +
          in("right", '-', 3) + ", " + in("top", '+', 1) + "), &H80000015&, BF",
      "\tfrmMain.Line(" + in("left", '+', 1) + ", " + in("top", '+', 1) + ")-(" +
          in("left", '+', 1) + ", " + in("bottom", '-', 3) + "), &H80000015&, BF",
      "\tfrmMain.Line(" + in("left", '+', 1) + ", " + in("bottom", '-', 2) + ")-(" +
          in("right", '-', 2) + ", " + in("bottom", '-', 2) + "), &H80000016&, BF",
      "\tfrmMain.Line(" + in("right", '-', 2) + ", " + in("top", '+', 1) + ")-(" +
          in("right", '-', 2) + ", " + in("bottom", '-', 2) + "), &H80000016&, BF",
      "\tqVlblNote.left = qVlblNote.left + 2: qVlblNote.top = qVlblNote.top + 2: qVlblNote.right "
      "= qVlblNote.right - 2: qVlblNote.bottom = qVlblNote.bottom - 2 'the caption lies inside "
      "the border",
  };
  std::string label = CodeText({
      "",
      "",
      "'This code replaces lblNote",
      "",
      "\tDim qVlblNote As RECT",
      "\tqVlblNote.left = 120 / PrevUnitsToPixels!",
      "\tqVlblNote.top = 600 / PrevUnitsToPixels!",
      "\tqVlblNote.right =  1620 / PrevUnitsToPixels!",
      "\tqVlblNote.bottom =  1095 / PrevUnitsToPixels!",
      "",
      "\tTemp$ = \"Tom & Jerry\"",
      "\tTemp$ = Trim$(Temp$)",
      "\tLenTemp% = Len(Temp$)",
  });
  for (const std::string& line : border)
    label += line + std::string(LB);
  label += CodeText({
      "\tdi& = DrawText(frmMain.hDC, Temp$, LenTemp%, qVlblNote, DT_LEFT Or DT_WORDBREAK Or "
      "DT_NOPREFIX)",
  });
  EXPECT_EQ(f.app.conversion.generatedCode, PaintRoutine("frmMain", Header32("frmMain") + label));

  const std::string captions = f.Captions();
  EXPECT_TRUE(HasLine(captions,
                      "Dim hndBrush&, di&, LenTemp%, PrevScaleMode%, Pixels%, PrevUnitsToPixels!, "
                      "Temp$"))
      << captions;
  for (const std::string& line : border)
    EXPECT_TRUE(HasLine(captions, line)) << line;
  EXPECT_TRUE(HasLine(captions,
                      "\tdi& = DrawText(frmMain.hDC, Temp$, LenTemp%, qVlblNote, DT_LEFT Or "
                      "DT_WORDBREAK Or DT_NOPREFIX) 'draw new caption"))
      << captions;
}

// Whether the generated code (lines ended by LB) holds the lines in this order.
bool HasCodeLinesInOrder(const std::string& code, std::initializer_list<std::string> wanted) {
  std::size_t from = 0;
  for (const std::string& line : wanted) {
    const std::string whole = std::string(LB) + line + std::string(LB);
    const std::size_t at = (std::string(LB) + code).find(whole, from);
    if (at == std::string::npos)
      return false;
    from = at + whole.size() - std::string_view(LB).size();
  }
  return true;
}

TEST(ThirtyTwoBitCode, ASelfSizingSunkenLabelIsMeasuredTwoPixelsInside) {
  // Measured inside the edge, grown by it for the fill and the edge, shrunk again for the
  // caption; the edge follows the measured rectangle.
  Vb6Conversion f;
  f.PickForm(Vb6Form({
      "   Begin Label lblSized ",
      "      AutoSize        =   -1  'True",
      "      BackColor       =   &H00FFFF00&",
      "      BorderStyle     =   1  'Fixed Single",
      "      Caption         =   \"Sized\"",
      "      Height          =   255",
      "      Left            =   120",
      "      TabIndex        =   0",
      "      Top             =   600",
      "      Width           =   1500",
      "   End",
  }));
  f.Convert({"Label lblSized"});
  const std::string r = "qVlblSized";
  const std::string inside = "\t" + r + ".left = " + r + ".left + 2: " + r + ".top = " + r +
                             ".top + 2: " + r + ".right = " + r + ".right - 2: " + r +
                             ".bottom = " + r + ".bottom - 2 'the caption lies inside the border";
  const std::string around = "\t" + r + ".left = " + r + ".left - 2: " + r + ".top = " + r +
                             ".top - 2: " + r + ".right = " + r + ".right + 2: " + r +
                             ".bottom = " + r + ".bottom + 2 'the border lies around the caption";
  const std::string measure = "\tdi& = DrawText(frmMain.hDC, Temp$, LenTemp%, " + r +
                              ", DT_LEFT Or DT_CALCRECT Or DT_SINGLELINE)";
  const std::string brush =
      "\thndBrush& = CreateSolidBrush(&H00FFFF00&) 'get the correct brushcolor";
  const std::string fill =
      "\tdi& = FillRect(frmMain.hDC, " + r + ", hndBrush&) 'fill label rectangle with color";
  const std::string edge =
      "\tfrmMain.Line(" + r + ".left * PrevUnitsToPixels!, " + r + ".top * PrevUnitsToPixels!)-((" +
      r + ".right - 2) * PrevUnitsToPixels!, " + r + ".top * PrevUnitsToPixels!), &H80000010&, BF";
  const std::string draw =
      "\tdi& = DrawText(frmMain.hDC, Temp$, LenTemp%, " + r + ", DT_LEFT Or DT_SINGLELINE)";
  const std::string release = "\tdi& = DeleteObject(hndBrush&) 'delete the brush";
  const std::string& code = f.app.conversion.generatedCode;
  EXPECT_TRUE(HasCodeLinesInOrder(
      code, {inside, measure, around, brush, fill, edge, inside, draw, release}))
      << code;
  // No black frame: the edge is drawn with the surface's colours.
  EXPECT_EQ(code.find("FrameRect"), std::string::npos) << code;
}

TEST(ThirtyTwoBitCode, APrintStyleLabelIsSunkenAtItsOwnPixelsAndAFlatOneFramedInBlack) {
  struct Case {
    std::string_view appearance;  // the label's Appearance line, or none
    std::initializer_list<std::string_view> border;
    std::string_view currentX, currentY;
  };
  const Case cases[] = {
      {"",
       {"\t'sunken 3D border: shadow and highlight outside, dark shadow and light inside",
        "\tfrmMain.Line( 120,  240)-( 1290,  240), &H80000010&, BF",
        "\tfrmMain.Line( 120,  240)-( 120,  465), &H80000010&, BF",
        "\tfrmMain.Line( 120,  480)-( 1305,  480), &H80000014&, BF",
        "\tfrmMain.Line( 1305,  240)-( 1305,  480), &H80000014&, BF",
        "\tfrmMain.Line( 135,  255)-( 1275,  255), &H80000015&, BF",
        "\tfrmMain.Line( 135,  255)-( 135,  450), &H80000015&, BF",
        "\tfrmMain.Line( 135,  465)-( 1290,  465), &H80000016&, BF",
        "\tfrmMain.Line( 1290,  255)-( 1290,  465), &H80000016&, BF"},
       " 150",
       " 270"},
      {"      Appearance      =   0  'Flat",
       {"\tfrmMain.Line(120, 240)-( 1320,  495), &H80000008&, B 'frame label rectangle with "
        "black"},
       " 135",
       " 255"},
  };
  for (const Case& c : cases) {
    Vb6Conversion f;
    std::initializer_list<std::string_view> lines = {
        c.appearance,
        "      BorderStyle     =   1  'Fixed Single",
        "      Caption         =   \"Total\"",
        "      Height          =   255",
        "      Left            =   120",
        "      TabIndex        =   0",
        "      Top             =   240",
        "      Width           =   1200",
    };
    std::string block = "   Begin Label lblTotal \r\n";
    for (std::string_view line : lines) {
      if (!line.empty())
        block += std::string(line) + "\r\n";
    }
    f.PickForm(Vb6Form({block + "   End"}));
    f.Convert({"Label lblTotal"});
    std::string label = CodeText({"", "", "'This code replaces lblTotal"});
    for (std::string_view line : c.border)
      label += std::string(line) + std::string(LB);
    label += CodeText({
        "\tfrmMain.CurrentX = " + std::string(c.currentX),
        "\tfrmMain.CurrentY = " + std::string(c.currentY) + " 'put caption at top of label",
        "\tfrmMain.Print \"Total\" 'display design-time caption",
    });
    EXPECT_EQ(f.app.conversion.generatedCode, PaintRoutine("frmMain", label)) << c.appearance;
  }
}

TEST(ThirtyTwoBitCode, UseMnemonicFalsePrintsAnAmpersandAsItIs) {
  // A label that underlines an access key is drawn with DrawText; one that draws "&" as it is
  // can print its caption.
  Vb6Conversion f;
  f.PickForm(Vb6Form({
      "   Begin Label lblAnd ",
      "      Caption         =   \"A & B\"",
      "      Height          =   255",
      "      Left            =   120",
      "      TabIndex        =   0",
      "      Top             =   240",
      "      UseMnemonic     =   0   'False",
      "      Width           =   1200",
      "   End",
  }));
  f.Convert({"Label lblAnd"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("frmMain", CodeText({
                                        "",
                                        "",
                                        "'This code replaces lblAnd",
                                        "\tfrmMain.CurrentX =  120",
                                        "\tfrmMain.CurrentY =  240 'put caption at top of label",
                                        "\tfrmMain.Print \"A & B\" 'display design-time caption",
                                    })));
}

TEST(ThirtyTwoBitCode, LongLocalsNamedLikeAControlGetFreeNames) {
  Vb6Conversion f;
  f.PickForm(Vb6Form({
      "   Begin TextBox di ",
      "      Height          =   285",
      "      Left            =   120",
      "      TabIndex        =   1",
      "      Top             =   1200",
      "      Width           =   1200",
      "   End",
      "   Begin Label lblWrap ",
      "      Caption         =   \"Wrapped\"",
      "      Height          =   495",
      "      Left            =   120",
      "      TabIndex        =   0",
      "      Top             =   240",
      "      Width           =   1200",
      "      WordWrap        =   -1  'True",
      "   End",
  }));
  f.Convert({"Label lblWrap"});
  const std::string& code = f.app.conversion.generatedCode;
  EXPECT_NE(code.find("\tdi1& = DrawText(frmMain.hDC, Temp$, LenTemp%, qVlblWrap, DT_LEFT Or "
                      "DT_WORDBREAK)"),
            std::string::npos)
      << code;
  EXPECT_NE(code.find("Dim di1& 'Long variable accepts return"), std::string::npos) << code;
  EXPECT_EQ(code.find("di&"), std::string::npos) << code;
}

TEST(ThirtyTwoBitCode, AFilledRoundedRectangleKeepsItsFloodFillResultInALong) {
  Vb6Conversion f;
  f.PickForm(Vb6Form({
      "   Begin Shape shpBox ",
      "      FillColor       =   &H000000FF&",
      "      FillStyle       =   0  'Solid",
      "      Height          =   600",
      "      Left            =   120",
      "      Shape           =   4  'Rounded Rectangle",
      "      Top             =   240",
      "      Width           =   1200",
      "   End",
  }));
  f.Convert({"Shape shpBox"});
  const std::string code = f.app.conversion.generatedCode;
  // The corner radius is an eighth of the height (75); the routine's arguments and the fill
  // point near the middle follow from the box, as for Visual Basic 3.
  const std::string body = CodeText({
      "",
      "'This code replaces shpBox",
      "\tfrmMain.FillColor = &H000000FF&",
      "\tfrmMain.FillStyle = 0  'Solid",
      "\tDim die& 'variable to call ExtFloodFill",
      "\t'Rectangle: (Frm, Width-(2*corner radius), Ht.-(2*corner radius), Y Btm. rt.-radius, X "
      "Btm. rt., corner radius, borderwidth, bordercolor)",
      "\tCall DrawRndedRect(frmMain,  1035,  435,  750,  1305,  75,  1, &H80000008) 'Draw Rect.",
      "\tdie& = ExtFloodfill(frmMain.hDC,  712 / UntToPxl!(frmMain),  532 / UntToPxl!(frmMain), "
      "GetSysColor&(8), 0) 'Do a look-for-border floodfill",
      "\t'Reset Form properties to previous values...",
      "\tfrmMain.FillColor = &H00000000'reset fillcolor",
      "\tfrmMain.FillStyle = 1 '-Transparent",
  });
  EXPECT_TRUE(code.starts_with(PaintRoutine("frmMain", body))) << code;
}

TEST(ThirtyTwoBitCode, ALineIsTheSameStatementAsInVisualBasic3) {
  Vb6Conversion f;
  f.PickForm(Vb6Form({
      "   Begin Line linRule ",
      "      X1              =   120",
      "      X2              =   1200",
      "      Y1              =   240",
      "      Y2              =   600",
      "   End",
  }));
  f.Convert({"Line linRule"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("frmMain", CodeText({
                                        "",
                                        "'This code replaces linRule",
                                        "\tfrmMain.Line (120, 240)-(1200, 600), &H80000008&",
                                    })));
}

TEST(ThirtyTwoBitCode, TheApiModuleIsAVisualBasic6ModuleWithThe32BitDeclarations) {
  TempDir dir;
  testing::TestPlatform t;
  const std::string path = dir.Path() + "quorvapi.bas";
  ASSERT_TRUE(WriteApiDeclarationsModule(t.files, path, VisualBasic6().texts));
  EXPECT_EQ(
      TempDir::ReadPath(path),
      FormText({
          "Attribute VB_Name = \"QuorvaAPI\"",
          "Option Explicit",
          "",
          "' Type definitions",
          "",
          "Public Type RECT",
          "    Left As Long",
          "    Top As Long",
          "    Right As Long",
          "    Bottom As Long",
          "End Type",
          "",
          "Public Const TA_LEFT = 0",
          "Public Const TA_RIGHT = 2",
          "Public Const TA_CENTER = 6",
          "",
          "'  DrawText() Format Flags",
          "Public Const DT_TOP = &H0",
          "Public Const DT_LEFT = &H0",
          "Public Const DT_CENTER = &H1",
          "Public Const DT_RIGHT = &H2",
          "Public Const DT_VCENTER = &H4",
          "Public Const DT_BOTTOM = &H8",
          "Public Const DT_WORDBREAK = &H10",
          "Public Const DT_SINGLELINE = &H20",
          "Public Const DT_EXPANDTABS = &H40",
          "Public Const DT_TABSTOP = &H80",
          "Public Const DT_NOCLIP = &H100",
          "Public Const DT_EXTERNALLEADING = &H200",
          "Public Const DT_CALCRECT = &H400",
          "Public Const DT_NOPREFIX = &H800",
          "Public Const DT_INTERNAL = &H1000",
          "",
          "Public Declare Function DrawText Lib \"user32\" Alias \"DrawTextA\" (ByVal hdc As Long, "
          "ByVal lpStr As String, ByVal nCount As Long, lpRect As RECT, ByVal wFormat As Long) As "
          "Long",
          "Public Declare Function CreateSolidBrush Lib \"gdi32\" (ByVal crColor As Long) As Long",
          "Public Declare Function FillRect Lib \"user32\" (ByVal hdc As Long, lpRect As RECT, "
          "ByVal hBrush As Long) As Long",
          "Public Declare Function FrameRect Lib \"user32\" (ByVal hdc As Long, lpRect As RECT, "
          "ByVal hBrush As Long) As Long",
          "Public Declare Function DeleteObject Lib \"gdi32\" (ByVal hObject As Long) As Long",
          "Public Declare Function ExtFloodFill Lib \"gdi32\" (ByVal hdc As Long, ByVal x As "
          "Long, ByVal y As Long, ByVal crColor As Long, ByVal wFillType As Long) As Long",
          "Public Declare Function GetSysColor Lib \"user32\" (ByVal nIndex As Long) As Long",
      }));
  // Visual Basic 4 writes the same module.
  EXPECT_EQ(&VisualBasic4().texts, &VisualBasic6().texts);
}

}  // namespace
}  // namespace quorva
