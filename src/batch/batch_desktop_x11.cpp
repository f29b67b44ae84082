#include "batch/batch_desktop.h"
#include "desktop/x11_desktop.h"

namespace quorva {

std::unique_ptr<Desktop> MakeBatchDesktop() {
  return std::make_unique<X11Desktop>();
}

}  // namespace quorva
