// Visual Basic's coordinate systems: a surface's ScaleMode and its scale in pixels.
#pragma once

#include <optional>

namespace quorva::preview {

// Twips in one unit of a ScaleMode, across and down; nullopt for 0 (a user scale), which
// has no fixed size.
struct UnitSize {
  double across = 1;
  double down = 1;
};
std::optional<UnitSize> TwipsPerUnit(int scaleMode, double twipsPerPixel);

// A surface's coordinate system over its client area of a given pixel size.
struct ScaleSystem {
  int mode = 1;
  double left = 0;
  double top = 0;
  double width = 1;  // the client area's width in units
  double height = 1;

  // The standard system of a ScaleMode from 1 to 7 over a client area.
  static ScaleSystem Standard(int mode, int clientWidth, int clientHeight, double twipsPerPixel);
};

// Rounds a coordinate in pixels to the pixel it falls in, as the device mapping does.
int RoundPixel(double pixels);

}  // namespace quorva::preview
