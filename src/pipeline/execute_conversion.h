// The conversion: the selected controls become the paint routine and its companions.
#pragma once

#include <string_view>

#include "conversion/application.h"

namespace quorva {

// The question that offers the new form and project once the code is generated.
extern const std::string_view kNewProjectQuestion;

// The question asked after the string-space message: whether the controls left are converted
// in this run, on the new form, before the new project is made.
extern const std::string_view kConvertRemainingQuestion;

// Whether the message of the string-space limit is shown when the conversion stops at it.
enum class StringSpaceNotice { Shown, Silent };

// Generates the code of the selected controls: the paint routine with its support routines,
// caption functions, 3D routine and Reposition code. Stopped at the string-space limit, the
// converted controls stay selected and the others go to leftOverControls; false then.
bool GenerateCode(Application& app, StringSpaceNotice notice);

// Converts the selected controls (GenerateCode; stopped at the string-space limit, asks
// whether the rest is to be converted now), shows the code, offers the new form and project,
// and disables the step commands. Runs once per run of the program.
void ExecuteConversion(Application& app);

}  // namespace quorva
