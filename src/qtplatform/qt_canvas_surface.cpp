/*
 * Turns text, line and clear calls into operations on a QPainter, which Apply either runs at once
 * on the kept image or stores in a list. A null image_ is what selects the list. PaintOn then
 * copies pixels from the image or replays the list in order. Either way, Apply ends by reporting
 * the changed pixels through the changed callback, if one is set.
 */
#include "qtplatform/qt_canvas_surface.h"

#include <QString>
#include <algorithm>
#include <memory>

namespace quorva {

namespace {

constexpr double kTwipsPerInch = 1440;
// A Tab on screen moves as far as the code view's Tab indent.
constexpr int kScreenTabBlanks = 9;

}  // namespace

QtCanvasSurface::QtCanvasSurface(QSize pixels, float twipsPerPixel, BasicColor background,
                                 QPalette palette)
    : pixels_(pixels),
      twipsPerPixel_(twipsPerPixel),
      background_(background),
      drawing_(kTwipsPerInch / twipsPerPixel, 1.0, std::move(palette)) {
  SetTabBlanks(kScreenTabBlanks);
}

// The old image and list are dropped before the new image is tried, so the earlier drawing is lost
// even when the call fails; the canvas then goes on recording.
bool QtCanvasSurface::KeepDrawing(std::string& errorText, std::size_t maxImageBytes) {
  image_ = QImage();
  recorded_.clear();
  // Four bytes for each RGB32 pixel, so 800 by 600 needs 1,920,000. The sizes are widened before
  // multiplying to keep the product from overflowing an int.
  const std::size_t bytes =
      static_cast<std::size_t>(pixels_.width()) * static_cast<std::size_t>(pixels_.height()) * 4;
  if (maxImageBytes == 0 || bytes <= maxImageBytes)
    image_ = QImage(pixels_, QImage::Format_RGB32);
  if (image_.isNull()) {
    errorText = "Out of memory";
    Cls();
    return false;
  }
  const double dpi = kTwipsPerInch / twipsPerPixel_;
  // Qt wants dots per metre: 15 twips per pixel give 96 dots per inch, and 96 / 0.0254 + 0.5 is
  // cut to 3780.
  image_.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
  image_.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
  Cls();
  return true;
}

void QtCanvasSurface::StopKeepingDrawing() {
  image_ = QImage();
  recorded_.clear();
  Cls();
}

void QtCanvasSurface::PaintOn(QPainter& painter, const QRect& area) {
  if (KeepsDrawing()) {
    painter.drawImage(area, image_, area);
    return;
  }
  // The operations may change the painter's state, and the caller gets it back as it was.
  painter.save();
  painter.setClipRect(area);
  for (const Operation& operation : recorded_)
    operation(painter);
  painter.restore();
}

float QtCanvasSurface::ScaleWidth() const {
  return static_cast<float>(pixels_.width()) * twipsPerPixel_;
}

float QtCanvasSurface::ScaleHeight() const {
  return static_cast<float>(pixels_.height()) * twipsPerPixel_;
}

float QtCanvasSurface::TextWidth(std::string_view text) {
  return drawing_.TextWidth(Font(), text);
}

float QtCanvasSurface::TextHeight(std::string_view) {
  return drawing_.TextHeight(Font());
}

void QtCanvasSurface::Apply(const Operation& operation, const QRect& changedPixels) {
  if (KeepsDrawing()) {
    // The painter ends with this block, before changed is called, so the callback finds the image
    // free of an active painter.
    QPainter painter(&image_);
    operation(painter);
  } else {
    recorded_.push_back(operation);
  }
  if (changed)
    changed(changedPixels);
}

void QtCanvasSurface::DrawText(std::string_view text, float x, float y) {
  if (!QtSurfaceDrawing::Visible(text))
    return;
  const SurfaceFont font = Font();
  const BasicColor color = ForeColor();
  // A recorded operation can run long after this call, so it holds its own copy of the text, and
  // the font, colour and tab settings of this moment.
  const std::string kept(text);
  const int tabBlanks = TabBlanks();
  const double twipsPerDot = drawing_.TwipsPerDot();
  // The whole row the text stands on: Tabs may carry it further than its width.
  const int top = static_cast<int>(y / twipsPerDot);
  const int height = static_cast<int>(drawing_.TextHeight(font) / twipsPerDot) + 2;
  // One spare pixel above and two below allow for rounding: at 15 twips per dot, y 300 and text
  // height 240 give pixel rows 19 to 37.
  const QRect row(0, top - 1, pixels_.width(), height + 1);
  Apply([this, font, color, kept, x, y, tabBlanks](
            QPainter& painter) { drawing_.DrawText(painter, font, color, kept, x, y, tabBlanks); },
        row);
}

void QtCanvasSurface::DrawLine(float x1, float y1, float x2, float y2, BasicColor color) {
  const int width = DrawWidth();
  const DrawMode mode = GetDrawMode();
  const double twipsPerDot = drawing_.TwipsPerDot();
  // The ends may come in either order, so the box is built from their minimum and maximum. It is
  // widened by the pen width plus one: x from 10 to 20 with width 1 reports 8 to 22.
  const QRect box = QRect(QPoint(static_cast<int>(std::min(x1, x2) / twipsPerDot),
                                 static_cast<int>(std::min(y1, y2) / twipsPerDot)),
                          QPoint(static_cast<int>(std::max(x1, x2) / twipsPerDot),
                                 static_cast<int>(std::max(y1, y2) / twipsPerDot)))
                        .adjusted(-width - 1, -width - 1, width + 1, width + 1);
  Apply([this, color, width, mode, x1, y1, x2,
         y2](QPainter& painter) { drawing_.DrawLine(painter, color, width, mode, x1, y1, x2, y2); },
        box);
}

void QtCanvasSurface::Clear() {
  // The fill covers everything drawn before it, so the list can start afresh with the fill as its
  // first operation.
  recorded_.clear();
  const QColor color = BasicToQColor(background_, drawing_.Palette());
  const QRect all(QPoint(0, 0), pixels_);
  Apply([color, all](QPainter& painter) { painter.fillRect(all, color); }, all);
}

}  // namespace quorva
