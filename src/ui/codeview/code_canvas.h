// The display area: a canvas much larger than the window, painted from its surface.
#pragma once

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

 private:
  std::unique_ptr<QtCanvasSurface> surface_;
  std::function<void()> repaintHandler_;
  bool drawnByUs_ = false;  // the repaint shows what was just drawn
  bool repainting_ = false;
};

}  // namespace quorva
