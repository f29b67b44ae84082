// The code view: the display area and the two scroll bars that move it under the window.
#pragma once

#include <QScrollBar>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/surface.h"
#include "ui/codeview/code_canvas.h"

namespace quorva {

// Covers the window's inner area; the window's buttons stand above it. Sizes are twips.
class CodeView : public QWidget {
 public:
  // helpButtonHeight: the height of the button row, below which the area sits when the
  // vertical bar is at its minimum.
  CodeView(float twipsPerPixel, float helpButtonHeight, QWidget* parent = nullptr);

  Surface& Area() { return canvas_->Surface(); }
  CodeCanvas* Canvas() { return canvas_; }
  QScrollBar* VerticalBar() { return vertical_; }
  QScrollBar* HorizontalBar() { return horizontal_; }

  // Shows the scroll bars and starts keeping the area's drawing (cleared); false, with the
  // reason in errorText, when the system has no memory for it: drawing then lasts until the
  // next repaint, which the repaint handler does.
  bool StartCodeView(std::string& errorText);
  bool KeepsDrawing() { return canvas_->Surface().KeepsDrawing(); }
  void ShowScrollBars(bool shown);
  // The vertical bar at its minimum (the area under the button row), the horizontal at 0.
  void ResetScrollBars();
  // Places the bars along the right and bottom edges of an inner area of width x height, the
  // area below the button row whose top is helpTop, and sets the bars' maxima; the area and
  // the bars are back at their start (ReturnToStart).
  void LayOut(float width, float height, float helpTop = 0);
  // Puts the area back where the layout placed it, below the button row, with the bars at
  // their start, so that bars and area always agree (the advice is drawn at the area's top).
  void ReturnToStart();
  void SetRepaintHandler(std::function<void()> handler) {
    canvas_->SetRepaintHandler(std::move(handler));
  }
  // Pretends that an image above this size cannot be had (0: no limit).
  void SetImageLimit(std::size_t bytes) { imageLimit_ = bytes; }

 private:
  int Pixels(float twips) const;
  float Twips(int pixels) const;
  void MoveArea();

  float twipsPerPixel_;
  float helpButtonHeight_;
  QPoint start_;  // where the layout placed the area
  std::size_t imageLimit_ = 0;
  CodeCanvas* canvas_;
  QScrollBar* vertical_;
  QScrollBar* horizontal_;
};

}  // namespace quorva
