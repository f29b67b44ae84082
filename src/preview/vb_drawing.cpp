#include "preview/vb_drawing.h"

#include <algorithm>
#include <cmath>

#include "basic/text.h"
#include "basic/val.h"

namespace quorva::preview {

Pen VbPen(Rgb colour, int width, int drawStyle) {
  Pen pen;
  pen.colour = colour;
  pen.width = std::max(1, width);
  const int style = drawStyle >= 0 && drawStyle <= 6 ? drawStyle : 0;
  pen.style = static_cast<LineStyle>(style);
  if (pen.width > 1 && style >= 1 && style <= 4)
    pen.style = LineStyle::Solid;
  return pen;
}

Brush VbFillBrush(int fillStyle, Rgb colour) {
  if (fillStyle < 0 || fillStyle > 7)
    fillStyle = 1;
  return {static_cast<FillPattern>(fillStyle), colour};
}

RasterOp VbDrawMode(int drawMode) {
  if (drawMode < 1 || drawMode > 16)
    return RasterOp::CopyPen;
  return static_cast<RasterOp>(drawMode);
}

FontSpec VbFont(std::string_view name, double points, bool bold, bool italic, bool underline,
                bool strikeout, double twipsPerPixel, int charset) {
  FontSpec font;
  font.name = Trim(StripQuotes(name));
  // A point is 20 twips.
  font.pixelSize = std::max(1, static_cast<int>(std::lround(points * 20 / twipsPerPixel)));
  font.bold = bold;
  font.italic = italic;
  font.underline = underline;
  font.strikeout = strikeout;
  font.charset = charset;
  return font;
}

bool VbFlag(std::string_view text) {
  return Val(text) != 0;
}

}  // namespace quorva::preview
