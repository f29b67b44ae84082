// The desktop quorva-convert drives Visual Basic on: the X11 one where it was built.
#pragma once

#include <memory>

#include "platform/desktop.h"

namespace quorva {

std::unique_ptr<Desktop> MakeBatchDesktop();

}  // namespace quorva
