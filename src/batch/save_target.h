// Where --save-code may write: never over the project it converts.
#pragma once

#include <optional>
#include <string>

#include "conversion/application.h"

namespace quorva {

// The project's own file that writing the code to savePath would replace: the project file,
// a file one of its lines names, the .FRX file beside a listed form, or the chosen form as the
// conversion reads it. Files are compared by identity, so another spelling, letter case or a
// link to one of them counts too. Nothing when savePath is none of them.
std::optional<std::string> ProjectFileAt(Application& app, const std::string& savePath);

}  // namespace quorva
