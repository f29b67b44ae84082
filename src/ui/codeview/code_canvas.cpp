#include "ui/codeview/code_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <cmath>

namespace quorva {

CodeCanvas::CodeCanvas(float widthTwips, float heightTwips, float twipsPerPixel, QWidget* parent)
    : QWidget(parent) {
  setObjectName("Picture1");
  const QSize pixels(static_cast<int>(std::lround(widthTwips / twipsPerPixel)),
                     static_cast<int>(std::lround(heightTwips / twipsPerPixel)));
  resize(pixels);
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_ = std::make_unique<QtCanvasSurface>(pixels, twipsPerPixel, kWindowBackground, palette());
  surface_->changed = [this](const QRect& pixelsChanged) {
    // What the repaint handler draws shows in the repaint that called it.
    if (repainting_)
      return;
    drawn_ += pixelsChanged;
    update(pixelsChanged);
  };
}

void CodeCanvas::showEvent(QShowEvent* event) {
  shown_ = true;
  QWidget::showEvent(event);
}

void CodeCanvas::paintEvent(QPaintEvent* event) {
  const bool systemRepaint = shown_ || !event->region().subtracted(drawn_).isEmpty();
  drawn_ = QRegion();
  shown_ = false;
  if (systemRepaint && !surface_->KeepsDrawing() && repaintHandler_) {
    repainting_ = true;
    repaintHandler_();
    repainting_ = false;
  }
  QPainter painter(this);
  surface_->PaintOn(painter, event->rect());
}

}  // namespace quorva
