// Reading the project file the user picked.
#pragma once

#include <string>
#include <vector>

#include "formfile/project_context.h"
#include "platform/platform.h"

namespace quorva {

// Takes the picked project file (its native path and bare file title) as the project and reads
// it: project receives its names and apiModuleInProject, formList its form entries, trimmed. A
// form file (".FRM") picked alone is a project of its own folder that lists that form alone
// (formOnly).
// False after a message: a name not ending in ".MAK" leaves project empty; a file that cannot
// be read leaves only the names set, with an empty form list.
bool ReadProjectFile(Platform& platform, ProjectContext& project,
                     std::vector<std::string>& formList, const std::string& pickedPath,
                     const std::string& fileTitle);

}  // namespace quorva
