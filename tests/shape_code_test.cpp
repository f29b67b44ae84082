// Shape paint code, converted through the pipeline: plain figures, fills, 3D frames, rounded
// figures with their support routines, and the DrawMode they cannot reproduce.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expected_support_routines.h"

#include "basic/text.h"
#include "support/conversion_fixture.h"

namespace quorva {
namespace {

using testing::kDrawRndedRectPic;
using testing::kUntToPxlPic;

using testing::CodeText;
using testing::ConversionFixture;
using testing::FormText;
using testing::PaintRoutine;

// A property line as a form file writes it, from "Name = value".
std::string Property(std::string_view indent, std::string_view line) {
  const std::size_t equals = line.find(" = ");
  std::string name(line.substr(0, equals));
  name.resize(16, ' ');
  return std::string(indent) + name + "=   " + std::string(line.substr(equals + 3)) + "\r\n";
}

// A block with the given property lines.
std::string Block(std::string_view begin, std::initializer_list<std::string_view> properties,
                  std::string_view indent = "   ") {
  std::string text = std::string(indent) + "Begin " + std::string(begin) + " \r\n";
  for (std::string_view line : properties)
    text += Property(std::string(indent) + "   ", line);
  return text + std::string(indent) + "End\r\n";
}

// A twips form with the given form properties, then the control blocks.
std::string Form(std::initializer_list<std::string_view> properties, const std::string& controls) {
  std::string text = FormText({"VERSION 2.00", "Begin Form Form1 "});
  for (std::string_view line : {"Caption = \"Form1\"", "ClientHeight = 3000"})
    text += Property("   ", line);
  for (std::string_view line : properties)
    text += Property("   ", line);
  for (std::string_view line : {"ScaleHeight = 3000", "ScaleWidth = 4000", "Width = 4100"})
    text += Property("   ", line);
  return text + controls + "End\r\n";
}

// A twips picture box holding the blocks.
std::string PictureBox(std::string_view name, const std::string& blocks) {
  std::string text = "   Begin PictureBox " + std::string(name) + " \r\n";
  for (std::string_view line : {"Height = 1500", "Left = 120", "ScaleHeight = 1470",
                                "ScaleWidth = 2970", "TabIndex = 0", "Top = 1200", "Width = 3000"})
    text += Property("      ", line);
  return text + blocks + "   End\r\n";
}

const std::string kFormCallComment =
    "\t'Rectangle: (Frm, Width-(2*corner radius), Ht.-(2*corner radius), Y Btm. rt.-radius, X "
    "Btm. rt., corner radius, borderwidth, bordercolor)";
const std::string kBoxCallComment =
    "\t'Rectangle: (PctBox, Width-(2*corner radius), Ht.-(2*corner radius), Y Btm. rt.-radius, X "
    "Btm. rt., corner radius, borderwidth, bordercolor)";

// The text after the paint routine: the support routines appended to it.
std::string AfterPaintRoutine(const std::string& code) {
  const std::string end = "End Sub" + std::string(LB);
  const std::size_t at = code.find(end);
  return at == std::string::npos ? std::string() : code.substr(at + end.size());
}

TEST(ShapeCode, OpaqueSquareIsDrawnSquareInTheMiddleOfItsBox) {
  ConversionFixture f;
  f.app.settings.threeDAllRects = false;
  f.PickForm(Form({}, Block("Shape Shape1",
                            {"BackColor = &H00FF0000&", "BackStyle = 1  'Opaque", "Height = 300",
                             "Left = 100", "Shape = 1  'Square", "Top = 200", "Width = 600"})));
  f.Convert({"Shape Shape1"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("Form1", CodeText({
                                      "",
                                      "'This code replaces Shape1",
                                      "\tForm1.FillColor = &H00FF0000&",
                                      "\tForm1.FillStyle = 0 'Solid Style for BackColor",
                                      "\tForm1.Line( 250, 200)-( 550,  500), &H80000008, B",
                                      "\tForm1.Line( 250, 200)-( 550,  500), &H80000008, B",
                                      "\t'Reset Form properties to previous values...",
                                      "\tForm1.FillColor = &H00000000'reset fillcolor",
                                      "\tForm1.FillStyle = 1 '-Transparent",
                                  })));
  EXPECT_FALSE(f.app.conversion.threeDGenerated);
}

TEST(ShapeCode, OvalAndCircleInTheSameBox) {
  ConversionFixture f;
  f.PickForm(Form({}, Block("Shape Shape1", {"Height = 200", "Left = 100", "Shape = 2  'Oval",
                                             "Top = 200", "Width = 400"}) +
                          Block("Shape Shape2", {"Height = 200", "Left = 100", "Shape = 3  'Circle",
                                                 "Top = 200", "Width = 400"})));
  f.Convert({"Shape Shape1", "Shape Shape2"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("Form1", CodeText({
                                      "",
                                      "'This code replaces Shape1",
                                      "\tForm1.Circle( 300,  300),  200, &H80000008, , ,  .5",
                                      "",
                                      "'This code replaces Shape2",
                                      "\tForm1.Circle( 300,  300),  100, &H80000008, , , 1",
                                  })));
  EXPECT_FALSE(f.app.conversion.threeDGenerated);
}

TEST(ShapeCode, BackColourAndPatternFillsOnAGreyForm) {
  // Shape1 is opaque and takes the shape's default back colour, which the form lacks; Shape2
  // is transparent; Shape3 has a pattern; Shape4 a fill colour without a pattern.
  ConversionFixture f;
  f.app.settings.threeDAllRects = false;
  f.PickForm(Form(
      {"BackColor = &H00C0C0C0&"},
      Block("Shape Shape1",
            {"BackStyle = 1  'Opaque", "Height = 500", "Left = 120", "Top = 240", "Width = 1000"}) +
          Block("Shape Shape2", {"Height = 500", "Left = 1500", "Top = 240", "Width = 1000"}) +
          Block("Shape Shape3", {"FillColor = &H000000FF&", "FillStyle = 2  'Horizontal Line",
                                 "Height = 500", "Left = 120", "Top = 1000", "Width = 1000"}) +
          Block("Shape Shape4", {"FillColor = &H000000FF&", "Height = 500", "Left = 1500",
                                 "Top = 1000", "Width = 1000"})));
  f.Convert({"Shape Shape1", "Shape Shape2", "Shape Shape3", "Shape Shape4"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("Form1", CodeText({
                                      "",
                                      "'This code replaces Shape1",
                                      "\tForm1.FillColor = &H80000005",
                                      "\tForm1.FillStyle = 0 'Solid Style for BackColor",
                                      "\tForm1.Line(120, 240)-( 1120,  740), &H80000008, B",
                                      "\tForm1.Line(120, 240)-( 1120,  740), &H80000008, B",
                                      "\t'Reset Form properties to previous values...",
                                      "\tForm1.FillColor = &H00000000'reset fillcolor",
                                      "\tForm1.FillStyle = 1 '-Transparent",
                                      "",
                                      "'This code replaces Shape2",
                                      "\tForm1.Line(1500, 240)-( 2500,  740), &H80000008, B",
                                      "",
                                      "'This code replaces Shape3",
                                      "\tForm1.FillColor = &H000000FF&",
                                      "\tForm1.FillStyle = 2  'Horizontal Line",
                                      "\tForm1.Line(120, 1000)-( 1120,  1500), &H80000008, B",
                                      "\t'Reset Form properties to previous values...",
                                      "\tForm1.FillColor = &H00000000'reset fillcolor",
                                      "\tForm1.FillStyle = 1 '-Transparent",
                                      "",
                                      "'This code replaces Shape4",
                                      "\tForm1.Line(1500, 1000)-( 2500,  1500), &H80000008, B",
                                  })));
}

TEST(ShapeCode, AFillInTheSurfacesOwnColourIsSetWhereTheStyleDiffers) {
  // The shapes' fill colour is the surface's (black by default on both sides): the fill
  // style alone decides. A rounded figure's outline is flood-filled whatever set the fill.
  const std::string call = "\tCall DrawRndedRect(Form1,  1035,  435,  750,  1305,  75,  1, ";
  const std::string flood =
      "\tdie% = ExtFloodfill%(Form1.hDC,  712 / UntToPxl!(Form1),  532 / UntToPxl!(Form1), "
      "GetSysColor&(8), 0) 'Do a look-for-border floodfill";
  const std::string rectangle = "\tForm1.Line(120, 1200)-( 1120,  1700), &H80000008, B";
  const struct {
    std::string form;  // the form's fill properties
    std::string fill;  // the shapes'
    std::vector<std::string> code;
  } cases[] = {
      {"DrawWidth = 1",
       "FillStyle = 0  'Solid",
       {"'This code replaces Shape1", "\tForm1.FillStyle = 0  'Solid", rectangle,
        "\t'Reset Form properties to previous values...", "\tForm1.FillStyle = 1 '-Transparent", "",
        "'This code replaces Shape2", "\tForm1.FillStyle = 0  'Solid",
        "\tDim die% 'variable to call ExtFloodFill", kFormCallComment,
        call + "&H80000008) 'Draw Rect.", flood, "\t'Reset Form properties to previous values...",
        "\tForm1.FillStyle = 1 '-Transparent"}},
      // The form fills as the shapes do: the rectangle needs nothing, the rounded one its fill.
      {"FillStyle = 2  'Horizontal Line",
       "FillStyle = 2  'Horizontal Line",
       {"'This code replaces Shape1", rectangle, "", "'This code replaces Shape2",
        "\tDim die% 'variable to call ExtFloodFill", kFormCallComment,
        call + "&H80000008) 'Draw Rect.", flood}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    ConversionFixture f;
    f.app.settings.threeDAllRects = false;
    f.PickForm(Form({c.form}, Block("Shape Shape1", {c.fill, "Height = 500", "Left = 120",
                                                     "Top = 1200", "Width = 1000"}) +
                                  Block("Shape Shape2", {c.fill, "Height = 600", "Left = 120",
                                                         "Shape = 4  'Rounded Rectangle",
                                                         "Top = 240", "Width = 1200"})));
    f.Convert({"Shape Shape1", "Shape Shape2"});
    std::string body = CodeText({""});
    for (const std::string& line : c.code)
      body += line + std::string(LB);
    EXPECT_TRUE(f.app.conversion.generatedCode.starts_with(PaintRoutine("Form1", body)))
        << f.app.conversion.generatedCode;
  }
}

TEST(ShapeCode, CharacterUnitsAre120TwipsAcrossAnd240Down) {
  // A square and a circle measure their sides as they lie: a unit down is two across.
  ConversionFixture f;
  f.app.settings.threeDAllRects = false;
  std::string box = "   Begin PictureBox PicChars \r\n";
  for (std::string_view line :
       {"Height = 2400", "Left = 120", "ScaleHeight = 9.875", "ScaleMode = 4  'Character",
        "ScaleWidth = 37.75", "TabIndex = 0", "Top = 120", "Width = 4560"})
    box += Property("      ", line);
  for (const char* kind : {"1", "2", "3"}) {
    box += Block(
        std::string("Shape S") + kind,
        {"Height = 600", "Left = 120", std::string("Shape = ") + kind, "Top = 480", "Width = 1200"},
        "      ");
  }
  f.PickForm(Form({}, box + "   End\r\n"));
  f.Convert({"Shape PicChars.S1", "Shape PicChars.S2", "Shape PicChars.S3"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("Form1", CodeText({
                                      "",
                                      "'This code replaces PicChars.S1",
                                      "\tForm1.PicChars.Line( 3.5,  2)-( 8.5,  4.5), &H80000008, B",
                                      "",
                                      "'This code replaces PicChars.S2",
                                      "\tForm1.PicChars.Circle( 6,  3.25),  5, &H80000008, , ,  .5",
                                      "",
                                      "'This code replaces PicChars.S3",
                                      "\tForm1.PicChars.Circle( 6,  3.25),  2.5, &H80000008, , , 1",
                                  })));
}

TEST(ShapeCode, TagAsksForRaisedOrSunkenFramesAroundRectanglesOnly) {
  ConversionFixture f;
  f.app.settings.threeDAllRects = false;
  f.PickForm(Form({}, Block("Shape Shape1", {"Height = 500", "Left = 120", "Tag = \"3d+\"",
                                             "Top = 240", "Width = 1000"}) +
                          Block("Shape Shape2", {"Height = 300", "Left = 1500", "Tag = \"3D\"",
                                                 "Top = 240", "Width = 600"}) +
                          Block("Shape Shape3", {"Height = 300", "Left = 120", "Shape = 2  'Oval",
                                                 "Tag = \"3D\"", "Top = 1000", "Width = 600"})));
  f.Convert({"Shape Shape1", "Shape Shape2", "Shape Shape3"});
  EXPECT_TRUE(f.app.conversion.threeDGenerated);
  const std::string threeD = f.ThreeD();
  const std::string frames =
      "\t'Raised 3D Lines around Shape1\r\n"
      "\tForm1.Line (120 - XMrgn!, 240 - YMrgn!)-( 1120 + XMrgn!, 240 - YMrgn!), LtShad&\r\n"
      "\tForm1.Line (120 - XMrgn!, 240)-(120 - XMrgn!,  740 + (2 * YMrgn!)), LtShad&\r\n"
      "\tForm1.Line ( 1120 + XMrgn!, 240 - YMrgn!)-( 1120 + XMrgn!,  740 + YMrgn!), DrkShad&\r\n"
      "\tForm1.Line (120,  740 + YMrgn!)-( 1120 + (2 * XMrgn!),  740 + YMrgn!), DrkShad&\r\n"
      "\r\n"
      "\t'Recessed 3D Lines around Shape2\r\n"
      "\tForm1.Line (1500 - XMrgn!, 240 - YMrgn!)-( 2100 + XMrgn!, 240 - YMrgn!), DrkShad&\r\n"
      "\tForm1.Line (1500 - XMrgn!, 240)-(1500 - XMrgn!,  540 + (2 * YMrgn!)), DrkShad&\r\n"
      "\tForm1.Line ( 2100 + XMrgn!, 240 - YMrgn!)-( 2100 + XMrgn!,  540 + YMrgn!), LtShad&\r\n"
      "\tForm1.Line (1500,  540 + YMrgn!)-( 2100 + (2 * XMrgn!),  540 + YMrgn!), LtShad&\r\n"
      "\r\n"
      "End Sub\r\n";
  ASSERT_GE(threeD.size(), frames.size());
  EXPECT_EQ(threeD.substr(threeD.size() - frames.size()), frames);
}

TEST(ShapeCode, SquareIsFramedAfterBeingMadeSquare) {
  ConversionFixture f;  // 3D effects for all squares and rectangles are on
  f.PickForm(Form({}, Block("Shape Shape1", {"Height = 300", "Left = 100", "Shape = 1  'Square",
                                             "Top = 200", "Width = 600"})));
  f.Convert({"Shape Shape1"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("Form1", CodeText({
                                      "",
                                      "'This code replaces Shape1",
                                      "\tForm1.Line( 250, 200)-( 550,  500), &H80000008, B",
                                  })));
  const std::string threeD = f.ThreeD();
  const std::string frame =
      "\t'Recessed 3D Lines around Shape1\r\n"
      "\tForm1.Line ( 250 - XMrgn!, 200 - YMrgn!)-( 550 + XMrgn!, 200 - YMrgn!), DrkShad&\r\n"
      "\tForm1.Line ( 250 - XMrgn!, 200)-( 250 - XMrgn!,  500 + (2 * YMrgn!)), DrkShad&\r\n"
      "\tForm1.Line ( 550 + XMrgn!, 200 - YMrgn!)-( 550 + XMrgn!,  500 + YMrgn!), LtShad&\r\n"
      "\tForm1.Line ( 250,  500 + YMrgn!)-( 550 + (2 * XMrgn!),  500 + YMrgn!), LtShad&\r\n"
      "\r\n"
      "End Sub\r\n";
  ASSERT_GE(threeD.size(), frame.size());
  EXPECT_EQ(threeD.substr(threeD.size() - frame.size()), frame);
}

TEST(ShapeCode, RoundedRectanglesInAPictureBoxGetThePictureBoxRoutines) {
  // A filled one needs the flood fill's units function too, an unfilled one only the drawing
  // routine. The filled one is drawn, filled with its back colour, and filled again.
  const std::string filledBody = CodeText({
      "",
      "'This code replaces Picture2.Shape1",
      "\tForm1.Picture2.FillColor = &H0000FFFF&",
      "\tForm1.Picture2.FillStyle = 0 'Solid Style for BackColor",
      "Dim die% 'variable to call ExtFloodFill",
      kBoxCallComment,
      "\tCall DrawRndedRectPic(Form1.Picture2,  1035,  435,  750,  1305,  75,  1, &H80000008) "
      "'Draw Rect.",
      "\tdie% = ExtFloodfill%(Form1.Picture2.hDC,  712 / UntToPxlPic!(Form1.Picture2),  532 / "
      "UntToPxlPic!(Form1.Picture2), GetSysColor&(8), 0) 'Do a backcolor floodfill",
      "\tdie% = ExtFloodfill%(Form1.Picture2.hDC,  712 / UntToPxlPic!(Form1.Picture2),  532 / "
      "UntToPxlPic!(Form1.Picture2), &H0000FFFF&, 1) 'FloodFill shape with FillStyle/Color",
      "\t'Reset PictureBox (Picture2) properties to previous values...",
      "\tForm1.Picture2.FillColor = &H00000000'reset fillcolor",
      "\tForm1.Picture2.FillStyle = 1 '-Transparent",
  });
  const std::string unfilledBody = CodeText({
      "",
      "'This code replaces Picture2.Shape2",
      "\tDim die% 'variable to call ExtFloodFill",
      kBoxCallComment,
      "\tCall DrawRndedRectPic(Form1.Picture2,  1035,  435,  750,  1305,  75,  1, &H80000008) "
      "'Draw Rect.",
  });
  const struct {
    std::string entry;
    std::string expected;
  } cases[] = {
      {"Shape Picture2.Shape1",
       PaintRoutine("Form1", filledBody) + kDrawRndedRectPic + kUntToPxlPic},
      {"Shape Picture2.Shape2", PaintRoutine("Form1", unfilledBody) + kDrawRndedRectPic},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    ConversionFixture f;
    f.PickForm(Form(
        {},
        PictureBox("Picture2", Block("Shape Shape1",
                                     {"BackColor = &H0000FFFF&", "BackStyle = 1  'Opaque",
                                      "Height = 600", "Left = 120", "Shape = 4  'Rounded Rectangle",
                                      "Top = 240", "Width = 1200"}) +
                                   Block("Shape Shape2", {"Height = 600", "Left = 120",
                                                          "Shape = 4  'Rounded Rectangle",
                                                          "Top = 240", "Width = 1200"}))));
    f.Convert({c.entry});
    EXPECT_EQ(f.app.conversion.generatedCode, c.expected);
  }
}

TEST(ShapeCode, DimDieOnceAndNoSecondCopyOfARoutineTheFormHas) {
  const std::string shapes =
      Block("Shape Shape1", {"Height = 600", "Left = 120", "Shape = 4  'Rounded Rectangle",
                             "Top = 240", "Width = 1200"}) +
      Block("Shape Shape2", {"Height = 600", "Left = 1500", "Shape = 4  'Rounded Rectangle",
                             "Top = 240", "Width = 1200"});
  const std::string body = CodeText({
      "",
      "'This code replaces Shape1",
      "\tDim die% 'variable to call ExtFloodFill",
      kFormCallComment,
      "\tCall DrawRndedRect(Form1,  1035,  435,  750,  1305,  75,  1, &H80000008) 'Draw Rect.",
      "",
      "'This code replaces Shape2",
      kFormCallComment,
      "\tCall DrawRndedRect(Form1,  1035,  435,  750,  2685,  75,  1, &H80000008) 'Draw Rect.",
  });
  {
    ConversionFixture f;
    f.PickForm(Form({}, shapes) +
               FormText({"Sub DrawRndedRect (Frm As Form, Wd!, Ht!, StartY!, StartX!, Rad!, "
                         "BrdrWd%, BrdrCol&)",
                         "End Sub"}));
    f.Convert({"Shape Shape1", "Shape Shape2"});
    EXPECT_EQ(f.app.conversion.generatedCode, PaintRoutine("Form1", body));
  }
  {
    ConversionFixture f;
    f.PickForm(Form({}, shapes));
    f.Convert({"Shape Shape1", "Shape Shape2"});
    const std::string& code = f.app.conversion.generatedCode;
    ASSERT_TRUE(code.starts_with(PaintRoutine("Form1", body)));
    const std::string routines = AfterPaintRoutine(code);
    EXPECT_TRUE(routines.starts_with(std::string(LB) +
                                     "Sub DrawRndedRect (Frm As Form, Wd!, Ht!, StartY!, StartX!, "
                                     "Rad!, BrdrWd%, BrdrCol&)"));
    EXPECT_EQ(routines.find("Sub DrawRndedRect ", 3), std::string::npos);
    EXPECT_EQ(routines.find("UntToPxl"), std::string::npos);
  }
}

TEST(ShapeCode, DashedRoundedRectangleWithBackColourIsFilledInsideASolidBorder) {
  // On a dashed form the dashed style is set again before the last call, as on any other.
  const struct {
    std::string formDrawStyle;
    std::string restore;
  } cases[] = {
      {"DrawWidth = 1", "\tForm1.DrawStyle = 0 '-Solid"},
      {"DrawStyle = 1  'Dash", "\tForm1.DrawStyle = 1  'Dash"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formDrawStyle);
    ConversionFixture f;
    f.PickForm(Form(
        {c.formDrawStyle},
        Block("Shape Shape1", {"BackColor = &H0000FFFF&", "BackStyle = 1  'Opaque",
                               "BorderStyle = 2  'Dash", "Height = 600", "Left = 120",
                               "Shape = 4  'Rounded Rectangle", "Top = 240", "Width = 1200"})));
    f.Convert({"Shape Shape1"});
    const std::string call = "\tCall DrawRndedRect(Form1,  1035,  435,  750,  1305,  75,  1, ";
    const std::string body = CodeText({
        "",
        "'This code replaces Shape1",
        "\tForm1.DrawStyle = 0 'Solid",
        "\tDim die% 'variable to call ExtFloodfill",
        kFormCallComment,
        call + "&H80000008) 'Draw Rect.",
        "\tForm1.FillColor = &H0000FFFF&",
        "\tForm1.FillStyle = 0 'Solid Style for BackColor",
        "\tdie% = ExtFloodfill%(Form1.hDC,  712 / UntToPxl!(Form1),  532 / UntToPxl!(Form1), "
        "GetSysColor&(8), 0) 'Look-for-border (backcolor) fill",
        call + "&H80000005) 'ReDraw Rect. using Form BackColor",
        "\tForm1.DrawStyle = 1 'Dash",
        call + "&H80000008) 'Finally Draw Rect. using desired Border",
        "\t'Reset Form properties to previous values...",
        c.restore,
        "\tForm1.FillColor = &H00000000'reset fillcolor",
        "\tForm1.FillStyle = 1 '-Transparent",
    });
    const std::string& code = f.app.conversion.generatedCode;
    ASSERT_TRUE(code.starts_with(PaintRoutine("Form1", body)));
    const std::string routines = AfterPaintRoutine(code);
    const std::size_t draw = routines.find("Sub DrawRndedRect (Frm As Form,");
    const std::size_t units = routines.find("Function UntToPxl (UserForm As Form) As Single");
    ASSERT_NE(draw, std::string::npos);
    ASSERT_NE(units, std::string::npos);
    EXPECT_LT(draw, units);
    EXPECT_EQ(routines.find("DrawRndedRectPic"), std::string::npos);
    EXPECT_EQ(routines.find("UntToPxlPic"), std::string::npos);
  }
}

// A back colour that is the surface's fill colour (black on a form that fills transparent, as
// forms do by default) still needs the solid fill style, or the flood fill paints nothing.
TEST(ShapeCode, DashedRoundedRectangleInTheSurfacesFillColourIsFilledSolid) {
  ConversionFixture f;
  f.PickForm(Form(
      {}, Block("Shape Shape1", {"BackColor = &H00000000&", "BackStyle = 1  'Opaque",
                                 "BorderStyle = 2  'Dash", "Height = 600", "Left = 120",
                                 "Shape = 4  'Rounded Rectangle", "Top = 240", "Width = 1200"})));
  f.Convert({"Shape Shape1"});
  const std::string call = "\tCall DrawRndedRect(Form1,  1035,  435,  750,  1305,  75,  1, ";
  const std::string body = CodeText({
      "",
      "'This code replaces Shape1",
      "\tForm1.DrawStyle = 0 'Solid",
      "\tDim die% 'variable to call ExtFloodfill",
      kFormCallComment,
      call + "&H80000008) 'Draw Rect.",
      "\tForm1.FillStyle = 0 'Solid Style for BackColor",
      "\tdie% = ExtFloodfill%(Form1.hDC,  712 / UntToPxl!(Form1),  532 / UntToPxl!(Form1), "
      "GetSysColor&(8), 0) 'Look-for-border (backcolor) fill",
      call + "&H80000005) 'ReDraw Rect. using Form BackColor",
      "\tForm1.DrawStyle = 1 'Dash",
      call + "&H80000008) 'Finally Draw Rect. using desired Border",
      "\t'Reset Form properties to previous values...",
      "\tForm1.DrawStyle = 0 '-Solid",
      "\tForm1.FillStyle = 1 '-Transparent",
  });
  EXPECT_TRUE(f.app.conversion.generatedCode.starts_with(PaintRoutine("Form1", body)))
      << f.app.conversion.generatedCode;
}

TEST(ShapeCode, DrawModeOfARoundedFigureIsOnlyCommentedIn) {
  const struct {
    std::string shape;
    std::string figure;
    std::string geometry;
  } cases[] = {
      {"Shape = 4  'Rounded Rectangle", "Rectangle", " 1035,  435,  750,  1305"},
      {"Shape = 5  'Rounded Square", "Square", " 435,  435,  750,  1005"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    ConversionFixture f;
    f.PickForm(
        Form({}, Block("Shape Shape1", {"DrawMode = 6  'Invert", "Height = 600", "Left = 120",
                                        c.shape, "Top = 240", "Width = 1200"})));
    f.Convert({"Shape Shape1"});
    EXPECT_EQ(f.app.conversion.generatedCode,
              PaintRoutine("Form1", CodeText({
                                        "",
                                        "'This code replaces Shape1",
                                        "\tDim die% 'variable to call ExtFloodFill",
                                        kFormCallComment,
                                        "\tCall DrawRndedRect(Form1, " + c.geometry +
                                            ",  75,  1, &H80000008) 'Draw Rect.",
                                        "'\tForm1.DrawMode = 6  'Invert",
                                        "\t'Reset Form properties to previous values...",
                                        "\tForm1.DrawMode = 13 '-Copy Pen",
                                    })) +
                  AfterPaintRoutine(f.app.conversion.generatedCode));
    const auto& messages = f.t.dialogs.Messages();
    ASSERT_EQ(messages.size(), 2u);  // and the new-project question
    EXPECT_EQ(messages[0].text,
              "Shape1 is a Rounded " + c.figure +
                  " which is being converted to VB code.\n\r\n\rQuorva is not able to perfectly "
                  "duplicate the DrawMode effect on this type of control.\n\r\n\rQuorva will add "
                  "a line of code for DrawMode, but it will be commented out:\n\r\n\r'\tForm1."
                  "DrawMode = 6  'Invert\n\r\n\rYou can experiment with this line of code to see "
                  "its effect ");
    EXPECT_EQ(messages[0].icon, Icon::Information);
  }
}

TEST(ShapeCode, StatedPenEqualToTheSurfacesNeedsNoStatements) {
  // The shapes state the form's own dashed style, width 3 and Invert mode: no pen statement,
  // no restore, and the rounded figure's routine gets the stated width.
  const struct {
    std::string kind;
    std::vector<std::string> body;
  } cases[] = {
      {"Shape = 0  'Rectangle", {"\tForm1.Line(120, 240)-( 1320,  840), &H80000008, B"}},
      {"Shape = 4  'Rounded Rectangle",
       {"\tDim die% 'variable to call ExtFloodFill", kFormCallComment,
        "\tCall DrawRndedRect(Form1,  1035,  435,  750,  1305,  75,  3, &H80000008) 'Draw Rect."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ConversionFixture f;
    f.app.settings.threeDAllRects = false;
    f.PickForm(Form({"DrawMode = 6  'Invert", "DrawStyle = 1  'Dash", "DrawWidth = 3"},
                    Block("Shape Shape1",
                          {"BorderStyle = 2  'Dash", "BorderWidth = 3", "DrawMode = 6  'Invert",
                           "Height = 600", "Left = 120", c.kind, "Top = 240", "Width = 1200"})));
    f.Convert({"Shape Shape1"});
    std::string body = CodeText({"", "'This code replaces Shape1"});
    for (const std::string& line : c.body)
      body += line + std::string(LB);
    EXPECT_TRUE(f.app.conversion.generatedCode.starts_with(PaintRoutine("Form1", body)))
        << f.app.conversion.generatedCode;
  }
}

TEST(ShapeCode, CoordinatesTheBlockLeavesOutAreZero) {
  // A form file leaves out a property at its default: this shape lies at 0, 0 and is 0 wide.
  ConversionFixture f;
  f.PickForm(Form(
      {}, Block("Shape Shape1", {"BorderStyle = 2  'Dash", "BorderWidth = 2", "Height = 600"})));
  f.Convert({"Shape Shape1"});
  EXPECT_EQ(f.app.conversion.generatedCode,
            PaintRoutine("Form1", CodeText({
                                      "",
                                      "'This code replaces Shape1",
                                      "\tForm1.DrawWidth = 2",
                                      "\tForm1.DrawStyle = 1 'Dash",
                                      "\tForm1.Line(0, 0)-( 0,  600), &H80000008, B",
                                      "\t'Reset Form properties to previous values...",
                                      "\tForm1.DrawStyle = 0 '-Solid",
                                      "\tForm1.DrawWidth = 1",
                                  })));
}

}  // namespace
}  // namespace quorva
