#include "platform/surface.h"

namespace quorva {

void Surface::Print(std::string_view text) {
  DrawText(text, currentX_, currentY_);
  currentX_ = 0;
  currentY_ += TextHeight(text);
}

void Surface::Line(float x1, float y1, float x2, float y2, BasicColor color) {
  DrawLine(x1, y1, x2, y2, color);
  currentX_ = x2;
  currentY_ = y2;
}

void Surface::Cls() {
  Clear();
  currentX_ = 0;
  currentY_ = 0;
}

}  // namespace quorva
