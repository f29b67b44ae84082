#include "ui/display_font.h"

namespace quorva {

FontSpec DisplayFontForWidth(int innerWidthTwips) {
  if (innerWidthTwips >= 6990)
    return {"MS Sans Serif", 8.25f, true};
  if (innerWidthTwips >= 4500)
    return {"Small Fonts", 6.75f, true};
  return {"Small Fonts", 6.75f * static_cast<float>(innerWidthTwips) / 4500.0f, false};
}

}  // namespace quorva
