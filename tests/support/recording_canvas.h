// A canvas for engine tests: every character is 6 pixels wide and lines are 10 high; it
// records what is drawn, one line of text per operation.
#pragma once

#include <string>
#include <vector>

#include "preview/canvas.h"

namespace quorva::testing {

class RecordingCanvas : public preview::PixelCanvas {
 public:
  explicit RecordingCanvas(int width = 400, int height = 300) : width_(width), height_(height) {}

  std::vector<std::string> log;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetClip(const std::optional<preview::PixelRect>& clip) override;
  void FillRect(const preview::PixelRect& rect, const preview::Brush& brush,
                preview::RasterOp op) override;
  void Line(preview::PixelPoint from, preview::PixelPoint to, const preview::Pen& pen,
            preview::RasterOp op) override;
  void Rectangle(const preview::PixelRect& bounds, const preview::Pen& pen,
                 const preview::Brush& brush, preview::RasterOp op) override;
  void Ellipse(const preview::PixelRect& bounds, const preview::Pen& pen,
               const preview::Brush& brush, preview::RasterOp op) override;
  void Arc(const preview::PixelRect& bounds, double start, double end, const preview::Pen& pen,
           preview::RasterOp op) override;
  void Pie(const preview::PixelRect& bounds, double start, double end, const preview::Pen& pen,
           const preview::Brush& brush, preview::RasterOp op) override;
  void RoundRect(const preview::PixelRect& bounds, int cornerWidth, int cornerHeight,
                 const preview::Pen& pen, const preview::Brush& brush,
                 preview::RasterOp op) override;
  void SetPixel(preview::PixelPoint at, preview::Rgb colour, preview::RasterOp op) override;
  preview::Rgb Pixel(preview::PixelPoint at) const override;
  bool FloodFill(preview::PixelPoint start, preview::Rgb colour, preview::FloodMode mode,
                 const preview::Brush& brush) override;
  preview::FontMetrics Metrics(const preview::FontSpec& font) override;
  int TextWidth(const preview::FontSpec& font, std::string_view text) override;
  void Text(const preview::FontSpec& font, preview::PixelPoint topLeft, std::string_view text,
            preview::Rgb colour, std::optional<preview::Rgb> background) override;
  void Draw(const preview::PixelCanvas& source, preview::PixelPoint at) override;
  preview::PixelImage Image() const override;

 private:
  int width_;
  int height_;
};

// "x,y-x,y" of a rectangle, "#RRGGBB" of a colour: the pieces of the log lines.
std::string RectText(const preview::PixelRect& rect);
std::string ColourText(preview::Rgb colour);

}  // namespace quorva::testing
