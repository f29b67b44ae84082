// The conversion: the selected controls become the paint routine and its companions.
#pragma once

#include <string_view>

#include "conversion/application.h"

namespace quorva {

// The question that offers the new form and project once the code is generated.
extern const std::string_view kNewProjectQuestion;

// Converts the selected controls: generates the paint routine (with its caption functions, 3D
// routine and Reposition code), shows it, offers the new form and project, and disables the
// step commands. Runs once per run of the program.
void ExecuteConversion(Application& app);

}  // namespace quorva
