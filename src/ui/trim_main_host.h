// The main window as driving Visual Basic sees it: its placement in screen pixels and its
// compact size.
#pragma once

#include "host/visual_basic_control.h"

namespace quorva {

class TrimMain;

class TrimMainHost : public HostWindow {
 public:
  explicit TrimMainHost(TrimMain& window) : window_(window) {}
  ScreenPlacement Placement() override;
  void SetPlacement(const ScreenPlacement& placement) override;
  ScreenSize CompactSize() override;
  ScreenSize FrameAllowance() override;

 private:
  TrimMain& window_;
};

}  // namespace quorva
