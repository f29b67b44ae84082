// The two edits Quorva makes to a project file, each leaving a backup copy beside it.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "versions/project_format.h"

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

// Adds the line that lists member to the project file, where the format puts the API
// declarations module's line (first in a .MAK file, after the members in a .vbp file); every
// other line stays as it was. Returns the backup name as InsertProjectLine does.
std::string AddProjectMember(Platform& platform, const ProjectFormat& format,
                             std::string_view directory, std::string_view projectFile,
                             const ProjectMember& member);

// Rewrites the project file with each member line whose file is oldFile (trimmed, letter case
// included) naming newFile instead, kind and name kept. A .MAK file's lines are matched and
// written whole and every line comes out trimmed (ReplaceProjectLine); a .vbp file's other
// lines stay exactly as they were. Returns the backup name as InsertProjectLine does.
std::string ReplaceProjectMember(Platform& platform, const ProjectFormat& format,
                                 std::string_view directory, std::string_view projectFile,
                                 std::string_view oldFile, std::string_view newFile);

// The message that refuses to change a read-only file, which it names: DOS and Visual Basic
// would refuse to write it too (a file a source-control tool checked in read-only, say).
std::string ReadOnlyFileMessage(const std::string& path);

}  // namespace quorva
