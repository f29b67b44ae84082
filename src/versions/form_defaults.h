// The values a version's forms and controls have for the properties their blocks leave out.
#pragma once

#include <string_view>

namespace quorva {

// Each value is the text that would follow "=" in a Visual Basic 3 form; an empty value is a
// property the version's forms do not have.
struct FormDefaults {
  // A form's or picture box's drawing properties.
  std::string_view surfaceBackColor;
  std::string_view fontBold;
  std::string_view fontName;
  std::string_view fontSize;
  // A label's.
  std::string_view labelBackColor;
  // A label's text colour, as the label code compares it (ten characters, no closing &).
  std::string_view labelForeColor;
  // The comment after that colour in the generated statement: the colour's name.
  std::string_view labelForeColorName;
  // 1 (3D): a bordered label's border is sunken, two pixels wide; 0 (flat): one black pixel.
  std::string_view labelAppearance;
  // A form's or picture box's, the rest of its drawing properties.
  std::string_view autoRedraw;  // the form's only: a picture box gets none
  std::string_view drawMode;
  std::string_view drawStyle;
  std::string_view drawWidth;
  std::string_view fillColor;
  std::string_view fillStyle;
  std::string_view fontItalic;
  std::string_view fontStrikeThru;
  std::string_view fontTransparent;
  std::string_view fontUnderline;
  std::string_view fontCharset;  // Visual Basic 3 has none
  std::string_view foreColor;
  std::string_view scaleMode;
};

extern const FormDefaults kVisualBasic3Defaults;
extern const FormDefaults kVisualBasic6Defaults;

}  // namespace quorva
