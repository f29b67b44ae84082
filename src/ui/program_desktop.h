// The desktop the program drives Visual Basic through.
#pragma once

#include <memory>

#include "platform/desktop.h"

namespace quorva {

// The X11 desktop where the program was built with it and a display is reached; otherwise a
// desktop where every operation fails.
std::unique_ptr<Desktop> MakeProgramDesktop();

}  // namespace quorva
