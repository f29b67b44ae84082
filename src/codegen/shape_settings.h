// What the shape generator collects about one shape while it reads and draws it.
#pragma once

#include <string>

#include "codegen/drawing_surface.h"

namespace quorva {

// The computed corner figure of a rounded rectangle or square, in the surface's units.
struct RoundedGeometry {
  std::string cornerRadius;
  std::string innerWidth;
  std::string startX, startY;  // the lower right starting point of the outline
  std::string fillX, fillY;    // a point near the centre, where flood fills start
};

struct ShapeSettings {
  std::string name;       // Name, Name(n), Box.Name or Box.Name(n)
  std::string shapeKind;  // the Shape text; its first character selects the figure
  std::string backColor, backStyle;
  std::string borderColor;
  std::string borderStyle;
  double borderWidth = 0;
  std::string fillColor, fillStyle;
  std::string left, top, width, height;  // in the surface's units
  std::string tag;
  std::string pendingDrawStyleLine;  // Tab, statement and LB, placed where the figure needs it
  std::string pendingDrawModeLine;
  PenFlags seen = {};     // the block has a line for the property
  PenFlags changed = {};  // a statement changed the surface's property
  bool madeSquare = false;
  bool backFillDone = false;  // a rounded figure was already drawn and filled with backColor
  bool geometryDone = false;
  RoundedGeometry geometry;

  char Kind() const { return shapeKind.empty() ? '\0' : shapeKind.front(); }
  bool Rounded() const { return Kind() == '4' || Kind() == '5'; }
  bool& Changed(PenProperty p) { return Flag(changed, p); }
  bool& Seen(PenProperty p) { return Flag(seen, p); }
  bool FillChanged() const {
    return Flag(changed, PenProperty::FillColor) || Flag(changed, PenProperty::FillStyle);
  }
};

}  // namespace quorva
