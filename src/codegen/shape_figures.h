// The statements that draw rectangles, squares, ovals and circles.
#pragma once

#include <string>

#include "codegen/drawing_surface.h"
#include "codegen/shape_settings.h"

namespace quorva {

// Shrinks the longer side of the shape's box to the shorter one, keeping the box's centre;
// the sides are compared as they measure on the surface, whose units may differ across and
// down. Only the first call changes the shape.
void MakeSquare(ShapeSettings& shape, const DrawingSurface& surface);

// Appends the statement that draws a figure of kind "0" to "3" (a square is made square
// first); nothing for other kinds.
void AddPlainFigure(std::string& code, const DrawingSurface& surface, ShapeSettings& shape);

}  // namespace quorva
