#include "ui/trim_main_host.h"

#include "ui/trim_main.h"

namespace quorva {

ScreenPlacement TrimMainHost::Placement() {
  const QPoint at = window_.frameGeometry().topLeft();
  return {at.x(), at.y(), window_.width(), window_.height()};
}

void TrimMainHost::SetPlacement(const ScreenPlacement& placement) {
  window_.move(placement.left, placement.top);
  window_.resize(placement.width, placement.height);
}

ScreenSize TrimMainHost::CompactSize() {
  const QSize size = window_.CompactSize();
  return {size.width(), size.height()};
}

ScreenSize TrimMainHost::FrameAllowance() {
  const QSize frame = window_.frameGeometry().size() - window_.size();
  return {frame.width(), frame.height()};
}

}  // namespace quorva
