// The pixel canvas the preview draws on: both the controls as Visual Basic draws them and the
// generated code as it runs go through it, so the two pictures differ only where the drawing
// differs. Coordinates are device pixels with the origin at the top left.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::preview {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

constexpr Rgb MakeRgb(int red, int green, int blue) {
  return static_cast<Rgb>(((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF));
}
constexpr int RedOf(Rgb c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int GreenOf(Rgb c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Rgb c) {
  return static_cast<int>(c & 0xFF);
}

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// The pixels [left, right) x [top, bottom).
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool operator==(const PixelRect&) const = default;
};

// How a drawn pixel combines with the one beneath, numbered as Visual Basic's DrawMode (and
// the Windows binary raster operations) number them.
enum class RasterOp {
  Black = 1,
  NotMergePen,
  MaskNotPen,
  NotCopyPen,
  MaskPenNot,
  Invert,
  XorPen,
  NotMaskPen,
  MaskPen,
  NotXorPen,
  Nop,
  MergeNotPen,
  CopyPen,
  MergePenNot,
  MergePen,
  White,
};

// Line styles, numbered as Visual Basic's DrawStyle numbers them.
enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot, None, InsideSolid };

struct Pen {
  Rgb colour = 0;
  int width = 1;
  LineStyle style = LineStyle::Solid;
};

// Fill patterns, numbered as Visual Basic's FillStyle numbers them. Hatched patterns paint
// their lines only; what lies between them stays as it was.
enum class FillPattern {
  Solid,
  None,
  Horizontal,
  Vertical,
  UpwardDiagonal,
  DownwardDiagonal,
  Cross,
  DiagonalCross,
};

struct Brush {
  FillPattern pattern = FillPattern::None;
  Rgb colour = 0;
};

struct FontSpec {
  std::string name;    // as Visual Basic names it ("MS Sans Serif"); the canvas finds a face
  int pixelSize = 11;  // the em height in pixels
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  int charset =
      0;  // the character set its text's bytes are in (0: Windows' ANSI, 204: Cyrillic...)
  bool operator==(const FontSpec&) const = default;
};

struct FontMetrics {
  int height = 0;  // of one line of text
  int ascent = 0;
  int externalLeading = 0;
};

enum class FloodMode {
  Border,   // fill up to pixels of the given colour
  Surface,  // fill the pixels that have the given colour
};

// The pixels of a picture, row by row.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A picture being drawn. Text is Windows-1252 bytes. Figures take their bounds as pixel
// rectangles: the brush fills the inside, a pen of width 1 draws the outermost pixels and a
// wider one is centred on them (kept inside for LineStyle::InsideSolid).
class PixelCanvas {
 public:
  virtual ~PixelCanvas() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Limits every following drawing to the rectangle; nullopt lifts the limit.
  virtual void SetClip(const std::optional<PixelRect>& clip) = 0;

  virtual void FillRect(const PixelRect& rect, const Brush& brush, RasterOp op) = 0;
  // A straight line; both end points are drawn.
  virtual void Line(PixelPoint from, PixelPoint to, const Pen& pen, RasterOp op) = 0;
  virtual void Rectangle(const PixelRect& bounds, const Pen& pen, const Brush& brush,
                         RasterOp op) = 0;
  virtual void Ellipse(const PixelRect& bounds, const Pen& pen, const Brush& brush,
                       RasterOp op) = 0;
  // Part of the ellipse in bounds, counterclockwise from start to end (radians from the
  // three o'clock direction). A pie also draws the two radii and fills the inside.
  virtual void Arc(const PixelRect& bounds, double start, double end, const Pen& pen,
                   RasterOp op) = 0;
  virtual void Pie(const PixelRect& bounds, double start, double end, const Pen& pen,
                   const Brush& brush, RasterOp op) = 0;
  // A rectangle whose corners are quarters of a cornerWidth x cornerHeight ellipse.
  virtual void RoundRect(const PixelRect& bounds, int cornerWidth, int cornerHeight, const Pen& pen,
                         const Brush& brush, RasterOp op) = 0;
  virtual void SetPixel(PixelPoint at, Rgb colour, RasterOp op) = 0;
  // The colour at a point; black outside the canvas.
  virtual Rgb Pixel(PixelPoint at) const = 0;
  // Fills the 4-connected area around start with the brush; false when start is outside the
  // canvas or the clip, or already ends the area.
  virtual bool FloodFill(PixelPoint start, Rgb colour, FloodMode mode, const Brush& brush) = 0;

  virtual FontMetrics Metrics(const FontSpec& font) = 0;
  virtual int TextWidth(const FontSpec& font, std::string_view text) = 0;
  // One line of text with its top left corner at the point; the background, when given,
  // fills the text's cell first.
  virtual void Text(const FontSpec& font, PixelPoint topLeft, std::string_view text, Rgb colour,
                    std::optional<Rgb> background) = 0;

  // Copies another canvas of the same kind onto this one with its top left corner at the point.
  virtual void Draw(const PixelCanvas& source, PixelPoint at) = 0;
  virtual PixelImage Image() const = 0;
};

// Makes the canvases of one kind.
class CanvasFactory {
 public:
  virtual ~CanvasFactory() = default;
  virtual std::unique_ptr<PixelCanvas> Create(int width, int height, Rgb background) = 0;
};

}  // namespace quorva::preview
