// The values a version's forms and controls have for the properties their blocks leave out.
#pragma once

#include <string_view>

namespace quorva {

// Each value is the text that would follow "=" in a Visual Basic 3 form.
struct FormDefaults {
  // A form's or picture box's drawing properties.
  std::string_view surfaceBackColor;
  std::string_view fontBold;
  std::string_view fontName;
  std::string_view fontSize;
  // A label's.
  std::string_view labelBackColor;
  std::string_view labelForeColor;
  // A label's Appearance: "1" (3D) draws a bordered label's border sunken, "0" flat.
  std::string_view labelAppearance;
};

extern const FormDefaults kVisualBasic3Defaults;
extern const FormDefaults kVisualBasic6Defaults;

}  // namespace quorva
