// The conversion: the selected controls become the paint routine and its companions.
#pragma once

#include "conversion/application.h"

namespace quorva {

// Converts the selected controls: generates the paint routine (with its caption functions, 3D
// routine and Reposition code), shows it, offers the new form and project, and disables the
// step commands. Runs once per run of the program.
void ExecuteConversion(Application& app);

}  // namespace quorva
