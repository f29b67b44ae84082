// The two edits Quorva makes to a project file, each leaving a backup copy beside it.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace quorva {

// Makes newLine the first line of the project file projectFile (a bare name) in directory (a
// native directory). Returns the bare name of the backup left in directory; empty when there is
// nothing to edit, or after a message when the edit failed or the project file is read-only
// (the project file is then as it was). The new project file keeps the old one's permissions.
std::string InsertProjectLine(Platform& platform, std::string_view directory,
                              std::string_view projectFile, std::string_view newLine);

// Rewrites the project file with every line trimmed and each line equal to oldLine (trimmed,
// letter case included) replaced by newLine. Returns the backup name as InsertProjectLine does.
std::string ReplaceProjectLine(Platform& platform, std::string_view directory,
                               std::string_view projectFile, std::string_view oldLine,
                               std::string_view newLine);

// The message that refuses to change a read-only file, which it names: DOS and Visual Basic
// would refuse to write it too (a file a source-control tool checked in read-only, say).
std::string ReadOnlyFileMessage(const std::string& path);

}  // namespace quorva
