// The preview's canvas on a QImage, drawn with QPainter without smoothing.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "preview/canvas.h"

namespace quorva::previewqt {

// The canvas can be neither copied nor moved: the unique_ptr members rule out copying, and the
// declared destructor keeps the compiler from adding a move. Code that passes one on hands over a
// pointer or a reference.
class QtCanvas : public preview::PixelCanvas {
 public:
  QtCanvas(int width, int height, preview::Rgb background);
  // The base destructor is virtual, as override requires here, so a canvas held as the PixelCanvas
  // that the factory returns is still destroyed in full.
  ~QtCanvas() override;

  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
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
  // The source comes as the abstract type, so it need not be a QtCanvas.
  void Draw(const preview::PixelCanvas& source, preview::PixelPoint at) override;
  preview::PixelImage Image() const override;

  // The reference points into the canvas and ends with it, while Image() returns a PixelImage by
  // value.
  const QImage& Picture() const { return image_; }

 private:
  // A QFontMetrics describes the font it was built from and does not follow later changes to it,
  // so the two are kept as a pair and must be replaced together.
  struct FontEntry {
    QFont font;
    QFontMetrics metrics;
  };
  FontEntry& FontFor(const preview::FontSpec& font);
  // Sets the painter's mode for op; false for an operation that draws nothing.
  bool Begin(preview::RasterOp op);
  // The figure's outline rectangle for the pen (pixel centres of the outermost pixels).
  QRectF Outline(const preview::PixelRect& bounds, const preview::Pen& pen) const;
  template <typename DrawFigure>
  void Figure(const preview::PixelRect& bounds, const preview::Pen& pen,
              const preview::Brush& brush, preview::RasterOp op, DrawFigure draw);

  QImage image_;
  // Declared after image_ so that it is destroyed first: a QPainter must end before the image it
  // paints on goes away.
  std::unique_ptr<QPainter> painter_;
  std::optional<preview::PixelRect> clip_;
  // Fonts that differ in any part of the key have entries of their own. Each entry sits on the
  // heap behind its pointer, so its address holds while others are added.
  std::map<std::tuple<std::string, int, bool, bool, bool, bool>, std::unique_ptr<FontEntry>> fonts_;
};

class QtCanvasFactory : public preview::CanvasFactory {
 public:
  std::unique_ptr<preview::PixelCanvas> Create(int width, int height,
                                               preview::Rgb background) override;
};

// The pixels of a picture as a QImage, and back.
QImage ToQImage(const preview::PixelImage& image);

}  // namespace quorva::previewqt
