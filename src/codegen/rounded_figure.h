// Rounded rectangles and squares: drawn by the DrawRndedRect routines and filled with
// ExtFloodfill, since the graphics methods have no rounded figure.
#pragma once

#include "codegen/shape_drawing.h"

namespace quorva {

// True for a rounded figure with a dashed (not solid) border and a back colour or a fill
// pattern: a flood fill needs a solid border, so such a figure is drawn by
// AddDashedRoundedFigure.
bool NeedsDashedProcedure(const ShapeDrawing& d);

// Draws the figure with a solid border, fills it, erases that border with the surface's back
// colour and draws the dashed border last.
void AddDashedRoundedFigure(ShapeDrawing& d);

// Draws the rounded figure and flood-fills it with the back colour already set as FillColor.
void AddRoundedBackFill(ShapeDrawing& d);

// Draws the rounded figure's outline (unless the back fill drew it) and lays the fill pattern.
void AddRoundedOutline(ShapeDrawing& d);

}  // namespace quorva
