// Surface defaults, coordinate conversion, DrawStyle values and the comparison rules.
#include <gtest/gtest.h>

#include "codegen/property_values.h"

namespace quorva {
namespace {

TEST(ApplySurfaceDefaults, FillsOnlyEmptyFields) {
  SurfaceProperties form;
  form.backColor = "&H00C0C0C0&";
  form.scaleMode = "3  'Pixel";
  ApplySurfaceDefaults(form, SurfaceKind::Form);
  SurfaceProperties expected;
  expected.autoRedraw = "0 'False";
  expected.backColor = "&H00C0C0C0&";
  expected.drawMode = "13 '-Copy Pen";
  expected.drawStyle = "0 '-Solid";
  expected.drawWidth = "1";
  expected.fillColor = "&H00000000";
  expected.fillStyle = "1 '-Transparent";
  expected.fontBold = "-1 'True";
  expected.fontItalic = "0 'False";
  expected.fontName = "\"MS Sans Serif\"";
  expected.fontSize = "8.25";
  expected.fontStrikeThru = "0 'False";
  expected.fontTransparent = "-1 'True";
  expected.fontUnderline = "0 'False";
  expected.foreColor = "&H80000008";
  expected.scaleMode = "3  'Pixel";
  EXPECT_EQ(form, expected);

  SurfaceProperties box;
  ApplySurfaceDefaults(box, SurfaceKind::PictureBox);
  expected.autoRedraw.clear();
  expected.backColor = "&H80000005";
  expected.scaleMode = "1 'Twip";
  EXPECT_EQ(box, expected);
}

TEST(ApplySurfaceDefaults, DefaultFontMatchesLabelFontInAnyCase) {
  SurfaceProperties box;
  ApplySurfaceDefaults(box, SurfaceKind::PictureBox);
  EXPECT_TRUE(SameTextIgnoringCase(box.fontName, "\"ms sans serif\""));
  EXPECT_FALSE(SameTextIgnoringCase(box.fontName, "MS Sans Serif"));
}

TEST(ConvertTwipsToScale, ConvertsByScaleMode) {
  struct Case {
    const char* value;
    const char* scaleMode;
    const char* expected;
  };
  const Case cases[] = {
      {"1440", "1 'Twip", "1440"},                     // twips: the text itself, no leading blank
      {" 1440 ", "1", " 1440 "},                       // unchanged means unchanged
      {"1440", "0 'User", "1440"},                     // user scale
      {"1440", "8", "1440"},                           // no such ScaleMode
      {"1440", "5  'Inch", " 1"},                      //
      {"300", "3  'Pixel", " 20"},                     // 15 twips per pixel
      {"100", "3  'Pixel", " 6.666667"},               // a Single quotient, 7 digits
      {"100", "2  'Point", " 5"},                      //
      {"30", "2  'Point", " 1.5"},                     //
      {"60", "4  'Character", " .5"},                  //
      {"-720", "5  'Inch", "-.5"},                     //
      {"1000", "5  'Inch", " .6944444"},               // 0.69444...
      {"100", "6  'Millimeter", " 1.76388890089313"},  // a Double quotient, 15 digits
      {"1000", "7  'Centimeter", " 1.76388890089313"},
      {"15", "1 'Twip", "15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " in " + c.scaleMode);
    EXPECT_EQ(ConvertTwipsToScale(c.value, c.scaleMode, 15.0f, Axis::Across), c.expected);
  }
  EXPECT_EQ(ConvertTwipsToScale("300", "3", 12.0f, Axis::Across), " 25");
  // Only a character is of another size down (240 twips) than across (120).
  EXPECT_EQ(ConvertTwipsToScale("60", "4  'Character", 15.0f, Axis::Down), " .25");
  EXPECT_EQ(ConvertTwipsToScale("480", "4", 15.0f, Axis::Down), " 2");
  for (const char* mode : {"1", "2", "3", "5", "6", "7", "0"}) {
    EXPECT_EQ(ConvertTwipsToScale("1440", mode, 15.0f, Axis::Down),
              ConvertTwipsToScale("1440", mode, 15.0f, Axis::Across))
        << mode;
  }
}

TEST(BorderStyleToDrawStyle, UsesFirstCharacterOnly) {
  struct Case {
    const char* borderStyle;
    const char* drawStyle;
  };
  const Case cases[] = {
      {"0  'Transparent", "5 'Transparent"},
      {"1 - Solid", "0 'Solid (Default)"},
      {"  2  'Dash", "1 'Dash"},
      {"3  'Dot", "2 'Dot"},
      {"4  'Dash-Dot", "3 'Dash-Dot"},
      {"5  'Dash-Dot-Dot", "4 'Dash-Dot-Dot"},
      {"6  'Inside Solid", "6 'Inside Solid"},
      {"7", ""},
      {"", ""},
      {"   ", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BorderStyleToDrawStyle(c.borderStyle), c.drawStyle) << c.borderStyle;
}

TEST(ApiColour, ASystemColourBecomesItsRgbValueAndOthersStayAsWritten) {
  const std::pair<const char*, const char*> cases[] = {
      {"&H80000005", "GetSysColor&(5)"},   {"&H8000000F&", "GetSysColor&(15)"},
      {"&H80000018&", "GetSysColor&(24)"}, {"&H00FF0000&", "&H00FF0000&"},
      {"&H0000FFFF", "&H0000FFFF"},        {"0", "0"},
  };
  for (const auto& [colour, api] : cases)
    EXPECT_EQ(ApiColour(colour), api) << colour;
}

TEST(Comparisons, FollowTheirPropertyRules) {
  // Colours compare as numbers: leading zeros and the trailing "&" do not matter.
  EXPECT_TRUE(SameNumber("&H80000005", "&H80000005&"));
  EXPECT_TRUE(SameNumber("&H00C0C0C0&", "&HC0C0C0"));
  EXPECT_FALSE(SameNumber("&H80000005", "&H80000008"));
  // Truth values compare by the number before the comment.
  EXPECT_TRUE(SameNumber("-1  'True", "-1 'True"));
  EXPECT_FALSE(SameNumber("0   'False", "-1 'True"));
  EXPECT_TRUE(SameNumber("8.25", "8.25"));
  EXPECT_FALSE(SameNumber("8.25", "9.75"));
  // ForeColor compares letter for letter.
  EXPECT_FALSE(SameTextExactly("&H80000008", "&H80000008&"));
  EXPECT_TRUE(SameTextExactly("&H80000008&", "&H80000008&"));
  // ScaleMode and DrawStyle compare their first character.
  EXPECT_TRUE(SameFirstCharacter("3  'Pixel", "3 'Pixel"));
  EXPECT_FALSE(SameFirstCharacter("1 'Twip", "3  'Pixel"));
  EXPECT_TRUE(SameFirstCharacter("", ""));
  EXPECT_FALSE(SameFirstCharacter("", "1"));
  EXPECT_TRUE(SameTextIgnoringCase("\"Arial\"", "\"ARIAL\""));
}

}  // namespace
}  // namespace quorva
