// Line paint code, converted through the pipeline: the pen statements a line needs, its
// coordinates in the surface's units, and the restore block.
#include <gtest/gtest.h>

#include "support/conversion_fixture.h"

namespace quorva {
namespace {

using testing::CodeText;
using testing::ConversionFixture;
using testing::FormText;
using testing::PaintRoutine;

// A twips form with the given form properties, then the control blocks.
std::string Form(std::initializer_list<std::string_view> properties,
                 std::initializer_list<std::string_view> controls) {
  std::string text = FormText({"VERSION 2.00", "Begin Form Form1 ",
                               "   Caption         =   \"Form1\"", "   ClientHeight    =   3000"});
  for (std::string_view line : properties)
    text += std::string(line) + "\r\n";
  text += FormText({"   ScaleHeight     =   3000", "   ScaleWidth      =   4000",
                    "   Width           =   4100"});
  for (std::string_view line : controls)
    text += std::string(line) + "\r\n";
  return text + "End\r\n";
}

TEST(LineCode, DefaultLineOnADefaultFormIsOneStatement) {
  ConversionFixture f;
  f.PickForm(Form({}, {
                          "   Begin Line Line1 ",
                          "      X1              =   120",
                          "      X2              =   1200",
                          "      Y1              =   240",
                          "      Y2              =   600",
                          "   End",
                      }));
  f.Convert({"Line Line1"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("Form1", CodeText({
                                      "",
                                      "'This code replaces Line1",
                                      "\tForm1.Line (120, 240)-(1200, 600), &H80000008&",
                                  })));
}

TEST(LineCode, WiderLineSetsDrawWidthAndRestoresTheForms) {
  ConversionFixture f;
  f.PickForm(Form({}, {
                          "   Begin Line Line1 ",
                          "      BorderColor     =   &H000000FF&",
                          "      BorderWidth     =   3",
                          "      X1              =   120",
                          "      X2              =   1200",
                          "      Y1              =   240",
                          "      Y2              =   600",
                          "   End",
                      }));
  f.Convert({"Line Line1"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("Form1", CodeText({
                                      "",
                                      "'This code replaces Line1",
                                      "\tForm1.DrawWidth = 3",
                                      "\tForm1.Line (120, 240)-(1200, 600), &H000000FF&",
                                      "\t'Reset Form properties to previous values...",
                                      "\tForm1.DrawWidth = 1",
                                  })));
}

TEST(LineCode, StatedPenEqualToTheFormsNeedsNoStatementButAnUnstatedOneGetsTheDefaults) {
  // Line1 states the form's own dotted style, width 3 and Invert mode; Line2 states nothing and
  // is drawn solid, 1 wide, in Copy Pen mode.
  ConversionFixture f;
  f.PickForm(Form({"   DrawMode        =   6  'Invert", "   DrawStyle       =   2  'Dot",
                   "   DrawWidth       =   3"},
                  {
                      "   Begin Line Line1 ",
                      "      BorderStyle     =   3  'Dot",
                      "      BorderWidth     =   3",
                      "      DrawMode        =   6  'Invert",
                      "      X1              =   120",
                      "      X2              =   1200",
                      "      Y1              =   240",
                      "      Y2              =   240",
                      "   End",
                      "   Begin Line Line2 ",
                      "      X1              =   120",
                      "      X2              =   1200",
                      "      Y1              =   480",
                      "      Y2              =   480",
                      "   End",
                  }));
  f.Convert({"Line Line1", "Line Line2"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("Form1", CodeText({
                                      "",
                                      "'This code replaces Line1",
                                      "\tForm1.Line (120, 240)-(1200, 240), &H80000008&",
                                      "",
                                      "'This code replaces Line2",
                                      "\tForm1.DrawStyle = 0 'Solid (Default)",
                                      "\tForm1.DrawWidth = 1",
                                      "\tForm1.DrawMode = 13 '- Copy Pen",
                                      "\tForm1.Line (120, 480)-(1200, 480), &H80000008&",
                                      "\t'Reset Form properties to previous values...",
                                      "\tForm1.DrawStyle = 2  'Dot",
                                      "\tForm1.DrawWidth = 3",
                                      "\tForm1.DrawMode = 6  'Invert",
                                  })));
}

TEST(LineCode, LineInAPixelPictureBoxIsDrawnInPixels) {
  ConversionFixture f;
  f.PickForm(Form({}, {
                          "   Begin PictureBox Picture1 ",
                          "      Height          =   1500",
                          "      Left            =   120",
                          "      ScaleHeight     =   98",
                          "      ScaleMode       =   3  'Pixel",
                          "      ScaleWidth      =   198",
                          "      TabIndex        =   0",
                          "      Top             =   120",
                          "      Width           =   3000",
                          "      Begin Line Line1 ",
                          "         BorderStyle     =   2  'Dash",
                          "         X1              =   150",
                          "         X2              =   1500",
                          "         Y1              =   75",
                          "         Y2              =   300",
                          "      End",
                          "   End",
                      }));
  f.Convert({"Line Picture1.Line1"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("Form1", CodeText({
                                      "",
                                      "'This code replaces Picture1.Line1",
                                      "\tForm1.Picture1.DrawStyle = 1 'Dash",
                                      "\tForm1.Picture1.Line ( 10,  5)-( 100,  20), &H80000008&",
                                      "\t'Reset PictureBox (Picture1) properties to previous "
                                      "values...",
                                      "\tForm1.Picture1.DrawStyle = 0 '-Solid",
                                  })));
}

TEST(LineCode, CoordinatesTheBlockLeavesOutAreZero) {
  // A form file leaves out a property at its default: this line ends at 0, 0.
  ConversionFixture f;
  f.PickForm(Form({}, {
                          "   Begin Line Line1 ",
                          "      BorderWidth     =   2",
                          "      X1              =   120",
                          "   End",
                      }));
  f.Convert({"Line Line1"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("Form1", CodeText({
                                      "",
                                      "'This code replaces Line1",
                                      "\tForm1.DrawWidth = 2",
                                      "\tForm1.Line (120, 0)-(0, 0), &H80000008&",
                                      "\t'Reset Form properties to previous values...",
                                      "\tForm1.DrawWidth = 1",
                                  })));
}

}  // namespace
}  // namespace quorva
