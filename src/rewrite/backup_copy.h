// The backup copy of a project into a new directory, and the removal of a directory from the
// backup dialog's directory list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conversion/application.h"

namespace quorva {

// The name proposed for a new backup directory in parentDirectory (native) for the project
// file projectFile: stem + "bakup", else the first free stem + "bak02" ... "bak99"; empty after
// a message when all of those exist (the dialog then closes as if cancelled).
std::string ProposeBackupName(Application& app, const std::string& parentDirectory,
                              std::string_view projectFile);

// Creates backupDirectory (native) and copies the project into it: the project file, then each
// form and module entry with the form's data file. copiedFiles receives the project file's
// name and every entry line that was copied. False after a message when the directory, the
// project file's copy or its reading failed; what was copied so far stays.
bool MakeBackupCopy(Application& app, const std::string& backupDirectory,
                    std::vector<std::string>& copiedFiles);

// Copies the file of a project entry into backupDirectory under its bare name, never over a
// file already there, and makes the backup project file name it without a path. Returns the
// bare name; empty on cancel or after a message on failure.
std::string CopyEntryToBackup(Application& app, std::string_view entry,
                              const std::string& backupDirectory);

// After the user confirms, deletes the regular files directly inside directory (native) and
// removes it. Refuses the project directory, the directories holding it, file-system and drive
// roots, the home directory and symbolic links. True when the directory was removed. The
// messages name the directory as shownAs (the directory itself when empty).
bool DeleteListedDirectory(Application& app, std::string_view directory,
                           std::string_view shownAs = {});

}  // namespace quorva
