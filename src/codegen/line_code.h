// Paint code for Line controls.
#pragma once

#include <string>

#include "conversion/application.h"
#include "platform/lines.h"

namespace quorva {

// Appends the paint code of one selected line. entry is "Line " + the name as offered; form is
// the open form file (or arrayed controls file) just after the line's Begin line. Reads up to
// and including the Y2 line (or the End line, when it comes first: nothing is drawn).
void GenerateLineCode(Application& app, const std::string& entry, LineReader& form);

}  // namespace quorva
