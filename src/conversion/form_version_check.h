// Whether the chosen form is one the project's version converts.
#pragma once

#include <string>

#include "conversion/application.h"

namespace quorva {

// True when the form at formPath has a version Quorva knows that the project's version
// (app.project.version) reads: its own, or Visual Basic 4's in a Visual Basic 6 project; and,
// for a Visual Basic 4 to 6 form, when its view can be made (every property block ends, every
// .frx text can be read). Otherwise shows the refusal, which names the file and the line, and
// returns false. An unopenable file ends the program.
bool CheckFormVersion(Application& app, const std::string& formPath);

}  // namespace quorva
