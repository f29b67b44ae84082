// Bringing the chosen form into the project directory.
#pragma once

#include <string>
#include <string_view>

#include "formfile/project_context.h"
#include "platform/platform.h"

namespace quorva {

// The name, a bare name in the project directory, by which the form of the project entry is
// known from now on. A form kept elsewhere is copied into the project directory (asking first
// when a file of its name is there already) and the project file is rewritten to name the copy.
// Cancelling or failing ends the program.
std::string LocaliseFormEntry(Platform& platform, const ProjectContext& project,
                              std::string_view entry);

}  // namespace quorva
