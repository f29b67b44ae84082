// Visual Basic's drawing properties turned into the canvas's pens, brushes, modes and fonts;
// shared by the controls and by the graphics methods, so that both draw alike.
#pragma once

#include <string_view>

#include "preview/canvas.h"

namespace quorva::preview {

// A pen of DrawStyle (or a Line's BorderStyle turned into one) and width in pixels. Windows
// draws dashes and dots only one pixel wide: wider dashed lines are solid.
Pen VbPen(Rgb colour, int width, int drawStyle);

// The brush of FillStyle 0 to 7 (1 is transparent) in the colour.
Brush VbFillBrush(int fillStyle, Rgb colour);

// DrawMode 1 to 16; any other value copies the pen.
RasterOp VbDrawMode(int drawMode);

// The font of the Font properties: name with or without its double quotes, size in points,
// the character set as the Font block's Charset numbers it.
FontSpec VbFont(std::string_view name, double points, bool bold, bool italic, bool underline,
                bool strikeout, double twipsPerPixel, int charset = 0);

// A form file's truth value ("-1  'True") as a flag.
bool VbFlag(std::string_view text);

}  // namespace quorva::preview
