// A surface for a window's drawing area: an image that keeps what is drawn, or, when there is
// no memory for one, a list of what was drawn since the last clearing, for the window to
// paint until it next needs the drawing redone.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "qtplatform/qt_surface_drawing.h"

namespace quorva {

class QtCanvasSurface : public Surface {
 public:
  // A canvas of pixels at twipsPerPixel, cleared to the background colour.
  QtCanvasSurface(QSize pixels, float twipsPerPixel, BasicColor background, QPalette palette);

  // Keeps the drawing in an image from now on (cleared); false, with "Out of memory" in
  // errorText, when the image cannot be had (or would pass maxImageBytes, when not 0).
  bool KeepDrawing(std::string& errorText, std::size_t maxImageBytes = 0);
  // Drawing from now on lasts until the next redrawing; the image is released.
  void StopKeepingDrawing();
  bool KeepsDrawing() const { return !image_.isNull(); }

  // Draws what the canvas holds onto a painter on the window.
  void PaintOn(QPainter& painter, const QRect& area);
  // Called with the pixels that changed.
  std::function<void(const QRect&)> changed;

  QSize Pixels() const { return pixels_; }
  const QImage& Image() const { return image_; }

  float ScaleWidth() const override;
  float ScaleHeight() const override;
  float TextWidth(std::string_view text) override;
  float TextHeight(std::string_view text) override;

 protected:
  void DrawText(std::string_view text, float x, float y) override;
  void DrawLine(float x1, float y1, float x2, float y2, BasicColor color) override;
  void Clear() override;

 private:
  using Operation = std::function<void(QPainter&)>;
  // Runs the operation on the image, or records it; then reports the change.
  void Apply(const Operation& operation, const QRect& changedPixels);

  QSize pixels_;
  float twipsPerPixel_;
  BasicColor background_;
  QtSurfaceDrawing drawing_;
  QImage image_;
  std::vector<Operation> recorded_;
};

}  // namespace quorva
