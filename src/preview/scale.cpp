#include "preview/scale.h"

#include <cmath>

namespace quorva::preview {

std::optional<UnitSize> TwipsPerUnit(int scaleMode, double twipsPerPixel) {
  switch (scaleMode) {
    case 1:
      return UnitSize{1, 1};
    case 2:
      return UnitSize{20, 20};
    case 3:
      return UnitSize{twipsPerPixel, twipsPerPixel};
    case 4:  // a character is 120 twips wide and 240 high
      return UnitSize{120, 240};
    case 5:
      return UnitSize{1440, 1440};
    case 6:
      return UnitSize{56.692913, 56.692913};
    case 7:
      return UnitSize{566.92913, 566.92913};
    default:
      return std::nullopt;
  }
}

ScaleSystem ScaleSystem::Standard(int mode, int clientWidth, int clientHeight,
                                  double twipsPerPixel) {
  const UnitSize unit = TwipsPerUnit(mode, twipsPerPixel).value_or(UnitSize{1, 1});
  ScaleSystem scale;
  scale.mode = mode;
  scale.width = clientWidth * twipsPerPixel / unit.across;
  scale.height = clientHeight * twipsPerPixel / unit.down;
  return scale;
}

int RoundPixel(double pixels) {
  return static_cast<int>(std::floor(pixels + 0.5));
}

}  // namespace quorva::preview
