// The new project after a conversion, and the backup copy of a project.
#pragma once

#include <string>

#include "conversion/application.h"

namespace quorva {

// Creates the new project file, the new form with its caption references rewritten, the API
// declarations module, and starts Visual Basic with the new project. False when it stops
// early; when it gets through, the program ends (ProgramEnd with done set).
bool CreateNewFormAndProject(Application& app);

}  // namespace quorva
