#include "codegen/property_values.h"

#include <cstdint>

#include "basic/number_text.h"
#include "basic/text.h"
#include "basic/val.h"

namespace quorva {

std::string ConvertTwipsToScale(std::string_view valueText, std::string_view scaleModeText,
                                float twipsPerPixel, Axis axis) {
  const double mode = Val(scaleModeText);
  const float twips = static_cast<float>(Val(valueText));
  // Points, pixels, characters and inches are Single quotients; millimetres and
  // centimetres divide by a Double constant and give a Double.
  if (mode == 2)
    return NumberText(twips / 20.0f, Digits::Single);
  if (mode == 3)
    return NumberText(twips / twipsPerPixel, Digits::Single);
  if (mode == 4)
    return NumberText(twips / (axis == Axis::Down ? 240.0f : 120.0f), Digits::Single);
  if (mode == 5)
    return NumberText(twips / 1440.0f, Digits::Single);
  if (mode == 6)
    return NumberText(twips / 56.692913, Digits::Double);
  if (mode == 7)
    return NumberText(twips / 566.92913, Digits::Double);
  return std::string(valueText);
}

std::string BorderStyleToDrawStyle(std::string_view borderStyleText) {
  const std::string trimmed = Trim(borderStyleText);
  if (trimmed.empty())
    return {};
  switch (trimmed.front()) {
    case '0':
      return "5 'Transparent";
    case '1':
      return "0 'Solid (Default)";
    case '2':
      return "1 'Dash";
    case '3':
      return "2 'Dot";
    case '4':
      return "3 'Dash-Dot";
    case '5':
      return "4 'Dash-Dot-Dot";
    case '6':
      return "6 'Inside Solid";
    default:
      return {};
  }
}

double DownUnitInAcrossUnits(std::string_view scaleModeText) {
  return Val(scaleModeText) == 4 ? 2.0 : 1.0;
}

std::string ApiColour(std::string_view colourText) {
  const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(Val(colourText)));
  if ((bits & 0x80000000u) == 0)
    return std::string(colourText);
  return "GetSysColor&(" + std::to_string(bits & 0xFFu) + ")";
}

bool SameFirstCharacter(std::string_view a, std::string_view b) {
  return Left(a, 1) == Left(b, 1);
}

bool SameNumber(std::string_view a, std::string_view b) {
  return Val(a) == Val(b);
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  return EqualsIgnoreCase(a, b);
}

bool SameTextExactly(std::string_view a, std::string_view b) {
  return a == b;
}

}  // namespace quorva
