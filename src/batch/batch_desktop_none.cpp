#include "batch/batch_desktop.h"

namespace quorva {

// Built without the X11 desktop: every desktop operation fails, so Visual Basic cannot be
// started and the new project's message says what to load by hand.
std::unique_ptr<Desktop> MakeBatchDesktop(std::ostream&) {
  return std::make_unique<NoDesktop>();
}

}  // namespace quorva
