#include "rewrite/backup_copy.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "basic/text.h"
#include "formfile/project_edit.h"
#include "formfile/project_entries.h"
#include "platform/dos_paths.h"
#include "versions/project_format.h"

namespace quorva {

namespace {

namespace fs = std::filesystem;

std::string WithSlash(std::string directory) {
  if (directory.empty() || directory.back() != '/')
    directory += '/';
  return directory;
}

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The system error text, two line breaks and the message.
std::string AfterError(FileError error, std::string_view message) {
  return std::string(ErrorText(error)) + std::string(LB) + std::string(LB) + std::string(message);
}

std::string Breaks(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += LB;
  return text;
}

// Copies from to to unless a file is already at to: a file copied earlier in this run is
// never overwritten. A copy cut short by an interruption is removed; a whole one stays.
FileError CopyWithoutOverwriting(Files& files, const std::string& from, const std::string& to) {
  if (files.FileExists(to))
    return FileError::FileAlreadyExists;
  files.MarkUnfinished(to);
  const FileError error = files.CopyFile(from, to);
  if (error == FileError::None)
    files.MarkFinished(to);
  return error;
}

// How the messages name the project file: ".MAK", ".vbp".
std::string Kind(const Application& app) {
  return std::string(app.project.version->project.extension);
}

// Copies the project's companion file (the window positions beside a .vbp project, named like
// it) into the backup directory under its own name, as a member is copied: a failure is told
// and the backup goes on.
void CopyCompanion(Application& app, const std::string& directory,
                   std::vector<std::string>& copiedFiles) {
  const ProjectContext& project = app.project;
  const std::string_view extension = project.version->project.companionExtension;
  if (extension.empty())
    return;
  Files& files = app.platform.files;
  const std::string name =
      project.projectFile.substr(0, project.projectFile.rfind('.')) + std::string(extension);
  const std::string source = project.projectDir + name;
  if (!files.FileExists(source))
    return;
  const std::string actual = fs::path(files.ActualPath(source)).filename().string();
  if (const FileError error = CopyWithoutOverwriting(files, source, directory + actual);
      error != FileError::None) {
    app.platform.dialogs.Message(
        AfterError(error, "Unable to copy file into backup directory." + Breaks(3)));
    return;
  }
  copiedFiles.push_back(actual);
}

// Copies the related companions of source that exist into folder (ending with "/") under the
// names they have on disk; false after a message on failure.
bool CopyRelatedCompanions(Platform& platform, const std::string& source,
                           const std::string& folder) {
  Files& files = platform.files;
  for (const std::string& companion : RelatedCompanions(source)) {
    if (!files.FileExists(companion))
      continue;
    const std::string name = fs::path(files.ActualPath(companion)).filename().string();
    if (const FileError error = CopyWithoutOverwriting(files, companion, folder + name);
        error != FileError::None) {
      platform.dialogs.Message(
          AfterError(error, "Unable to copy file into backup directory." + Breaks(3)));
      return false;
    }
  }
  return true;
}

// Makes the folders of a relative path (its last part a file name) inside directory.
FileError MakeFolders(Files& files, const std::string& directory, const std::string& relative) {
  std::string folder = directory;
  for (std::size_t start = 0, slash; (slash = relative.find('/', start)) != std::string::npos;
       start = slash + 1) {
    folder += relative.substr(start, slash + 1 - start);
    if (!files.DirectoryExists(folder)) {
      if (const FileError error = files.MakeDirectory(folder); error != FileError::None)
        return error;
    }
  }
  return FileError::None;
}

// Copies a member that lies in the project's folder or below it to the same place under the
// backup directory, its form's data file beside it, so that the backup project lists it as
// the project does. Returns the name the entry's file has there (its relative path); empty
// after a message on failure.
std::string CopyInFolderEntry(Application& app, const std::string& relative,
                              const std::string& directory) {
  Platform& platform = app.platform;
  Files& files = platform.files;
  const std::string source = app.project.projectDir + relative;
  const auto failed = [&](FileError error, std::string_view what) {
    platform.dialogs.Message(AfterError(error, std::string(what) + Breaks(3)));
    return std::string();
  };
  if (const FileError error = MakeFolders(files, directory, relative); error != FileError::None)
    return failed(error, "Unable to copy file into backup directory.");
  if (const FileError error = CopyWithoutOverwriting(files, source, directory + relative);
      error != FileError::None) {
    return failed(error, "Unable to copy file into backup directory.");
  }
  if (UCase(Right(source, 4)) == ".FRM") {
    std::string dataSource = source;
    dataSource.back() = 'X';
    if (files.FileExists(dataSource)) {
      // Under the name it has on disk, which the form's lines name.
      const std::string dataName = fs::path(files.ActualPath(dataSource)).filename().string();
      const std::size_t slash = relative.rfind('/');
      const std::string folder = slash == std::string::npos ? "" : relative.substr(0, slash + 1);
      if (const FileError error =
              CopyWithoutOverwriting(files, dataSource, directory + folder + dataName);
          error != FileError::None) {
        return failed(error, "Unable to copy .FRX file into backup directory.");
      }
    }
  }
  const std::size_t slash = relative.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : relative.substr(0, slash + 1);
  if (!CopyRelatedCompanions(platform, source, directory + folder))
    return {};
  return relative;
}

}  // namespace

std::string ProposeBackupName(Application& app, const std::string& parentDirectory,
                              std::string_view projectFile) {
  Files& files = app.platform.files;
  const std::string parent = WithSlash(parentDirectory);
  const std::string stem = LowerAscii(Trim(Left(projectFile, 3)));
  if (!files.DirectoryExists(parent + stem + "bakup"))
    return stem + "bakup";
  for (int number = 2;; ++number) {
    char digits[12];  // room for any int, so the compiler sees no truncation
    std::snprintf(digits, sizeof digits, "%02d", number);
    const std::string name = stem + "bak" + digits;
    if (!files.DirectoryExists(parent + name))
      return name;
    if (number == 99) {
      app.platform.dialogs.Message(std::string(ProductTitle) +
                                   " will only make up to 99 copies of a project");
      return {};
    }
  }
}

bool MakeBackupCopy(Application& app, const std::string& backupDirectory,
                    std::vector<std::string>& copiedFiles) {
  Files& files = app.platform.files;
  const ProjectContext& project = app.project;
  const std::string directory = WithSlash(Trim(backupDirectory));
  const auto failed = [&](FileError error) {
    app.platform.dialogs.Message(
        AfterError(error, std::string(ProductTitle) +
                              " encountered a problem when trying to make a backup of " +
                              project.projectFile));
    return false;
  };

  if (const FileError error = files.MakeDirectory(directory); error != FileError::None)
    return failed(error);
  // A form without a project is copied with its data file, and that is all.
  if (project.formOnly) {
    if (!CopyEntryToBackup(app, project.projectFile, directory).empty())
      copiedFiles.push_back(project.projectFile);
    return true;
  }
  if (const FileError error =
          CopyWithoutOverwriting(files, project.projectPath, directory + project.projectFile);
      error != FileError::None) {
    return failed(error);
  }
  copiedFiles.push_back(project.projectFile);
  CopyCompanion(app, directory, copiedFiles);

  FileResult<LineReader> lines = OpenForInput(files, project.projectPath);
  if (!lines.ok())
    return failed(lines.error);
  const ProjectFormat& format = project.version->project;
  for (const std::string& line : lines.value.AllLines()) {
    const ProjectMember member = format.readMember(line);
    if (member.kind == MemberKind::Other || member.file.empty())
      continue;
    if (!CopyEntryToBackup(app, member.file, directory).empty())
      // A .MAK line is its entry; a .vbp line's entry is its file.
      copiedFiles.push_back(Trim(line) == member.file ? line : member.file);
  }
  return true;
}

std::string CopyEntryToBackup(Application& app, std::string_view entry,
                              const std::string& backupDirectory) {
  Platform& platform = app.platform;
  Files& files = platform.files;
  const ProjectFormat& format = app.project.version->project;
  // A member in the project's folder or below it keeps its place in the backup, where the
  // format lists members in subfolders; one that is not there is asked for as any other.
  if (format.formsInSubfolders && ClassifyEntry(entry) != PathMode::SameAsProj) {
    const std::optional<std::string> relative = PathInProjectFolder(platform, app.project, entry);
    if (relative && files.FileExists(app.project.projectDir + *relative))
      return CopyInFolderEntry(app, *relative, WithSlash(backupDirectory));
  }
  const std::optional<ResolvedEntry> resolved = ResolveEntrySource(
      platform, entry, ClassifyEntry(entry), app.project, EntryPurpose::BackupCopy);
  if (!resolved)
    return {};
  const std::string bareName = Trim(resolved->bareName);
  const std::string directory = WithSlash(backupDirectory);
  const std::string destination = Trim(directory + bareName);

  if (const FileError error = CopyWithoutOverwriting(files, resolved->sourcePath, destination);
      error != FileError::None) {
    platform.dialogs.Message(
        AfterError(error, "Unable to copy file into backup directory." + Breaks(3)));
    return {};
  }

  if (UCase(Trim(entry)) != UCase(bareName)) {
    // The entry carried a path: the backup project must name the file where it now lies.
    if (ReplaceProjectMember(platform, format, directory, app.project.projectFile, entry, bareName)
            .empty()) {
      platform.dialogs.Message(
          "At least one of the files in this project was not located in the same directory as "
          "the " +
          Kind(app) + " file." + Breaks(3) + resolved->sourcePath + std::string(ProductTitle) +
          " has copied the file into the backup directory, but was unable to update the backup " +
          Kind(app) + " file with the new location for this file." + Breaks(1));
      return {};
    }
  }

  if (UCase(Right(resolved->sourcePath, 4)) == ".FRM") {
    // The form's binary data file, named like the form with X as the last letter. Only the
    // last letter changes on the source side: the directories keep their spelling.
    std::string dataSource = resolved->sourcePath;
    dataSource.back() = 'X';
    if (files.FileExists(dataSource)) {
      std::string dataTarget = directory + UCase(bareName);
      dataTarget.back() = 'X';
      if (const FileError error = CopyWithoutOverwriting(files, dataSource, dataTarget);
          error != FileError::None) {
        platform.dialogs.Message(
            AfterError(error, "Unable to copy .FRX file into backup directory." + Breaks(3)));
        return {};
      }
    }
  }
  if (!CopyRelatedCompanions(platform, resolved->sourcePath, directory))
    return {};
  return bareName;
}

namespace {

// The canonical form of an existing path; empty when it cannot be resolved.
fs::path Canonical(const std::string& path) {
  std::error_code error;
  fs::path canonical = fs::canonical(path, error);
  return error ? fs::path() : canonical;
}

// True when directory must never be deleted: the project directory and every directory above
// it, a root of the file system or of a drive, the home directory, or a symbolic link (whose
// files are not the link's own).
bool IsProtectedDirectory(Application& app, const std::string& directory) {
  std::string actual = app.platform.files.ActualPath(directory);
  while (actual.size() > 1 && actual.back() == '/')
    actual.pop_back();
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(actual, error)))
    return true;
  const fs::path target = Canonical(actual);
  if (target.empty())
    return false;  // nothing there to protect; removing it fails and says so
  if (target == target.parent_path())
    return true;
  for (const auto& [letter, root] : app.platform.drives.Entries()) {
    if (Canonical(root) == target)
      return true;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    if (Canonical(home) == target)
      return true;
  }
  if (!app.project.projectDir.empty()) {
    // With the project in the root of drive C: (the program's current directory), no
    // directory is deleted at all.
    if (UCase(NativeToDosPath(app.project.projectDir, app.platform.drives)) == "C:\\")
      return true;
    for (fs::path above = Canonical(app.project.projectDir); !above.empty();
         above = above.parent_path()) {
      if (above == target)
        return true;
      if (above == above.parent_path())
        break;
    }
  }
  return false;
}

// True when the entry of directory is a regular file itself, not a link to one.
bool IsPlainFile(Files& files, const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(files.ActualPath(path), error));
}

}  // namespace

bool DeleteListedDirectory(Application& app, std::string_view directoryArg,
                           std::string_view shownAs) {
  const std::string directory = Trim(directoryArg);
  if (directory.empty())
    return false;
  Dialogs& dialogs = app.platform.dialogs;
  Files& files = app.platform.files;
  const std::string shown = shownAs.empty() ? directory : std::string(shownAs);
  const std::string question = "Are you sure you want to delete this directory?" + Breaks(2) +
                               shown + Breaks(2) +
                               "All files will be deleted without further questioning." +
                               Breaks(1) + "Undelete will not be an option.";
  const std::string title = "WARNING! Do you really want to delete " + shown + "?";
  // No is the default: Enter alone never deletes.
  if (dialogs.Message(question, Icon::Stop, Buttons::YesNoCancel, 2, title) != Answer::Yes)
    return false;
  if (IsProtectedDirectory(app, directory)) {
    dialogs.Message("Cannot delete the current directory");
    return false;
  }

  const std::string inside = WithSlash(directory);
  const auto failed = [&](FileError error) {
    dialogs.Message(AfterError(error, "Unable To delete " + shown));
    return false;
  };
  FileResult<std::vector<DirectoryEntry>> entries = files.ListDirectory(inside);
  if (!entries.ok())
    return failed(entries.error);
  // The directory could not be removed with a subdirectory (or a link) in it: that is known
  // before any file is deleted, so nothing is.
  for (const DirectoryEntry& entry : entries.value) {
    if (entry.isDirectory || !IsPlainFile(files, inside + entry.name)) {
      dialogs.Message("Unable to delete " + shown +
                      ". There is a subdirectory or a link in "
                      "it: " +
                      entry.name + Breaks(2) + "Nothing has been deleted.");
      return false;
    }
  }
  for (const DirectoryEntry& entry : entries.value) {
    const std::string path = inside + entry.name;
    const FileError error = files.RemoveFile(path);
    if (error != FileError::None && error != FileError::FileNotFound)
      return failed(error);
  }
  if (const FileError error = files.RemoveDirectory(directory); error != FileError::None) {
    dialogs.Message(AfterError(
        error,
        "Unable to delete " + shown + ". Possibly because there a subdirectory existing in it."));
    return false;
  }
  return true;
}

}  // namespace quorva
