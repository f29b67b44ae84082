// The desktop quorva-convert drives Visual Basic on: the X11 one where it was built.
#pragma once

#include <memory>
#include <ostream>

#include "platform/desktop.h"

namespace quorva {

// The desktop for a run that names Visual Basic. Where it cannot be had, a line on err says
// why and every desktop operation fails.
std::unique_ptr<Desktop> MakeBatchDesktop(std::ostream& err);

}  // namespace quorva
