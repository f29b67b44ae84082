// The display area: a canvas much larger than the window, painted from its surface.
#pragma once

#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>

#include "qtplatform/qt_canvas_surface.h"

namespace quorva {

class CodeCanvas : public QWidget {
 public:
  // A canvas of widthTwips x heightTwips at the screen's twips per pixel.
  CodeCanvas(float widthTwips, float heightTwips, float twipsPerPixel, QWidget* parent = nullptr);

  QtCanvasSurface& Surface() { return *surface_; }
  // What redraws the area when the system asks for it and the drawing is not kept.
  void SetRepaintHandler(std::function<void()> handler) { repaintHandler_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<QtCanvasSurface> surface_;
  std::function<void()> repaintHandler_;
  // What the program drew since the last repaint: a repaint of no more than that shows it,
  // a repaint of more is the system's and needs the drawing redone.
  QRegion drawn_;
  bool shown_ = false;  // the area has just become visible
  bool repainting_ = false;
};

}  // namespace quorva
