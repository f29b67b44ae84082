// Reading the project file the user picked.
#pragma once

#include <string>
#include <vector>

#include "formfile/project_context.h"
#include "platform/platform.h"

namespace quorva {

// Takes the picked project file (its native path and bare file title) as the project and reads
// it: project receives its names, apiModuleInProject and its version, formList its form
// entries, trimmed. A .MAK project is Visual Basic 3's; a .vbp project's version is the one its
// forms' version lines tell (Visual Basic 6 when none does), and its entries are the files of
// its Form= lines. A form file (".FRM") picked alone is a project of its own folder that lists
// that form alone (formOnly), of the version its first line tells.
// False after a message: a name not ending in ".MAK" or ".VBP" leaves project empty; a file
// that cannot be read leaves only the names set, with an empty form list.
bool ReadProjectFile(Platform& platform, ProjectContext& project,
                     std::vector<std::string>& formList, const std::string& pickedPath,
                     const std::string& fileTitle);

}  // namespace quorva
