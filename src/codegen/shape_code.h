// Paint code for Shape controls: rectangles, squares, ovals, circles and rounded figures.
#pragma once

#include <string>

#include "conversion/application.h"
#include "platform/lines.h"

namespace quorva {

// Appends the paint code of one selected shape, and its 3D frame where asked for. entry is
// "Shape " + the name as offered; form is the open form file (or arrayed controls file) just
// after the shape's Begin line. Reads up to and including the Width line (or the End line, when
// it comes first: nothing is drawn). Sets the need-flags of the support routines it calls.
void GenerateShapeCode(Application& app, const std::string& entry, LineReader& form);

}  // namespace quorva
