// The statements that draw rectangles, squares, ovals and circles.
#pragma once

#include <string>

#include "codegen/drawing_surface.h"
#include "codegen/shape_settings.h"

namespace quorva {

// Shrinks the longer side of the shape's box to the shorter one, keeping the box's centre.
// Only the first call changes the shape.
void MakeSquare(ShapeSettings& shape);

// Appends the statement that draws a figure of kind "0" to "3" (a square is made square
// first); nothing for other kinds.
void AddPlainFigure(std::string& code, const DrawingSurface& surface, ShapeSettings& shape);

}  // namespace quorva
