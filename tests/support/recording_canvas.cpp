#include "support/recording_canvas.h"

#include <cstdio>

namespace quorva::testing {

using namespace preview;

std::string RectText(const PixelRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

std::string ColourText(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour));
  return text;
}

namespace {

std::string PenText(const Pen& pen) {
  return "pen " + ColourText(pen.colour) + " w" + std::to_string(pen.width) + " s" +
         std::to_string(static_cast<int>(pen.style));
}

std::string BrushText(const Brush& brush) {
  return "brush " + std::to_string(static_cast<int>(brush.pattern)) + " " +
         ColourText(brush.colour);
}

std::string OpText(RasterOp op) {
  return op == RasterOp::CopyPen ? "" : " op" + std::to_string(static_cast<int>(op));
}

}  // namespace

void RecordingCanvas::SetClip(const std::optional<PixelRect>& clip) {
  log.push_back(clip ? "Clip " + RectText(*clip) : "Clip none");
}
void RecordingCanvas::FillRect(const PixelRect& rect, const Brush& brush, RasterOp op) {
  log.push_back("FillRect " + RectText(rect) + " " + BrushText(brush) + OpText(op));
}
void RecordingCanvas::Line(PixelPoint from, PixelPoint to, const Pen& pen, RasterOp op) {
  log.push_back("Line " + std::to_string(from.x) + "," + std::to_string(from.y) + "-" +
                std::to_string(to.x) + "," + std::to_string(to.y) + " " + PenText(pen) +
                OpText(op));
}
void RecordingCanvas::Rectangle(const PixelRect& bounds, const Pen& pen, const Brush& brush,
                                RasterOp op) {
  log.push_back("Rectangle " + RectText(bounds) + " " + PenText(pen) + " " + BrushText(brush) +
                OpText(op));
}
void RecordingCanvas::Ellipse(const PixelRect& bounds, const Pen& pen, const Brush& brush,
                              RasterOp op) {
  log.push_back("Ellipse " + RectText(bounds) + " " + PenText(pen) + " " + BrushText(brush) +
                OpText(op));
}
void RecordingCanvas::Arc(const PixelRect& bounds, double start, double end, const Pen& pen,
                          RasterOp op) {
  char angles[64];
  std::snprintf(angles, sizeof angles, " %.4f %.4f ", start, end);
  log.push_back("Arc " + RectText(bounds) + angles + PenText(pen) + OpText(op));
}
void RecordingCanvas::Pie(const PixelRect& bounds, double start, double end, const Pen& pen,
                          const Brush& brush, RasterOp op) {
  char angles[64];
  std::snprintf(angles, sizeof angles, " %.4f %.4f ", start, end);
  log.push_back("Pie " + RectText(bounds) + angles + PenText(pen) + " " + BrushText(brush) +
                OpText(op));
}
void RecordingCanvas::RoundRect(const PixelRect& bounds, int cornerWidth, int cornerHeight,
                                const Pen& pen, const Brush& brush, RasterOp op) {
  log.push_back("RoundRect " + RectText(bounds) + " " + std::to_string(cornerWidth) + "x" +
                std::to_string(cornerHeight) + " " + PenText(pen) + " " + BrushText(brush) +
                OpText(op));
}
void RecordingCanvas::SetPixel(PixelPoint at, Rgb colour, RasterOp op) {
  log.push_back("SetPixel " + std::to_string(at.x) + "," + std::to_string(at.y) + " " +
                ColourText(colour) + OpText(op));
}
Rgb RecordingCanvas::Pixel(PixelPoint) const {
  return 0;
}
bool RecordingCanvas::FloodFill(PixelPoint start, Rgb colour, FloodMode mode, const Brush& brush) {
  log.push_back("FloodFill " + std::to_string(start.x) + "," + std::to_string(start.y) + " " +
                ColourText(colour) + (mode == FloodMode::Border ? " border " : " surface ") +
                BrushText(brush));
  return true;
}
FontMetrics RecordingCanvas::Metrics(const FontSpec&) {
  return {10, 8, 0};
}
int RecordingCanvas::TextWidth(const FontSpec&, std::string_view text) {
  return 6 * static_cast<int>(text.size());
}
void RecordingCanvas::Text(const FontSpec& font, PixelPoint at, std::string_view text, Rgb colour,
                           std::optional<Rgb> background) {
  log.push_back("Text " + std::to_string(at.x) + "," + std::to_string(at.y) + " \"" +
                std::string(text) + "\" " + ColourText(colour) +
                (background ? " on " + ColourText(*background) : std::string()) + " " + font.name +
                " " + std::to_string(font.pixelSize) + (font.bold ? " bold" : "") +
                (font.italic ? " italic" : "") +
                (font.charset != 0 ? " charset " + std::to_string(font.charset) : ""));
}
void RecordingCanvas::Draw(const PixelCanvas&, PixelPoint at) {
  log.push_back("Draw at " + std::to_string(at.x) + "," + std::to_string(at.y));
}
PixelImage RecordingCanvas::Image() const {
  PixelImage image;
  image.width = width_;
  image.height = height_;
  image.pixels.assign(static_cast<std::size_t>(width_) * height_, 0);
  return image;
}

}  // namespace quorva::testing
