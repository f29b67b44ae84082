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

// Creates backupDirectory (native) and copies the project into it: the project file, its
// companion file (a .vbp project's .vbw) when there is one, then each form, module and class
// entry with the form's data file. copiedFiles receives the project file's name, the
// companion's, and every entry that was copied (a .MAK line as it is, a .vbp line's file). False
// after a message when the directory, the project file's copy or its reading failed; what was
// copied so far stays.
bool MakeBackupCopy(Application& app, const std::string& backupDirectory,
                    std::vector<std::string>& copiedFiles);

// Copies the file of a project entry into backupDirectory under its bare name, never over a
// file already there, and makes the backup project file name it without a path. Returns the
// bare name; empty on cancel or after a message on failure. Where the project's format lists
// members in subfolders (.vbp), a member in the project's folder or below it is copied to the
// same place in the backup directory instead, with its form's data file, and keeps its line;
// its relative path is returned.
std::string CopyEntryToBackup(Application& app, std::string_view entry,
                              const std::string& backupDirectory);

// After the user confirms, deletes the regular files directly inside directory (native) and
// removes it. Refuses the project directory, the directories holding it, file-system and drive
// roots, the home directory and symbolic links, and every directory while the project directory
// is the root of drive C:. True when the directory was removed. The
// messages name the directory as shownAs (the directory itself when empty).
bool DeleteListedDirectory(Application& app, std::string_view directory,
                           std::string_view shownAs = {});

}  // namespace quorva
