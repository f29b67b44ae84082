// Project-file entries: how an entry names its file, and finding that file on disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formfile/project_context.h"
#include "platform/platform.h"

namespace quorva {

// Where the file of a project entry lies.
enum class PathMode {
  CommonRoot,  // the entry begins with "..": below the parent of the project directory
  SameAsProj,  // a bare name: in the project directory
  FullPath,    // a path with directories, absolute or relative to the project directory
};

// Why an entry is being resolved; it decides which checks and which bare names apply.
enum class EntryPurpose { LocaliseForm, BackupCopy };

struct ResolvedEntry {
  std::string sourcePath;  // native path of the file the entry names
  std::string bareName;    // its file name without directories
};

// The path mode of an entry (trimmed first); "/" separates directories as "\" does.
PathMode ClassifyEntry(std::string_view entry);

// Asks for a path or name in an input box with the given default; empty when cancelled.
std::string PromptForPath(Dialogs& dialogs, std::string_view prompt,
                          std::string_view defaultAnswer);

// True when a typed bare file name is acceptable for the purpose: an 8.3 name with an accepted
// extension (".FRM"; ".FRM" or ".BAS" for a backup copy), 5 to 12 characters, no directory or
// drive part.
bool IsAcceptableBareName(std::string_view name, EntryPurpose purpose);

// The native path of the file the entry names, found without asking the user; nullopt when
// its drive names nothing or a "..\" entry has no parent directory to start from.
std::optional<std::string> EntryPath(Platform& platform, std::string_view entry, PathMode mode,
                                     const ProjectContext& project);

// The path, relative to the project's folder with "/" between folders, of the file the entry
// names when it lies in that folder or below it (through links and letter case as the files
// resolve them); nullopt when it lies elsewhere.
std::optional<std::string> PathInProjectFolder(Platform& platform, const ProjectContext& project,
                                               std::string_view entry);

// The file the entry names and its bare name, asking the user where the file cannot be found
// or the entry carries no file name; nullopt when the user cancels.
std::optional<ResolvedEntry> ResolveEntrySource(Platform& platform, std::string_view entry,
                                                PathMode mode, const ProjectContext& project,
                                                EntryPurpose purpose);

}  // namespace quorva
