#include "formfile/project_edit.h"

#include <functional>
#include <vector>

#include "basic/text.h"
#include "formfile/unique_file_name.h"

namespace quorva {

namespace {

// The new content of the project file, as lines, from its current lines.
using Rewrite = std::function<Lines(const Lines&)>;

std::string Failed(Platform& platform, const ProjectFormat& format, FileError error) {
  std::string text(ErrorText(error));
  text += LB;
  text += LB;
  text += "Problem encountered while replacing an entry in a ";
  text += format.extension;
  text += " file";
  platform.dialogs.Message(text);
  return {};
}

// Writes lines with CR LF endings to a new file, closed either way; created tells whether
// the file came into being.
FileError WriteLines(Files& files, const std::string& path, const Lines& lines, bool& created) {
  FileResult<std::unique_ptr<OutputFile>> out = files.OpenOutput(path, WriteMode::Replace);
  created = out.ok();
  if (!out.ok())
    return out.error;
  FileError error = FileError::None;
  for (const std::string& line : lines) {
    error = WriteLine(*out.value, line);
    if (error != FileError::None)
      break;
  }
  const FileError closeError = out.value->Close();
  return error != FileError::None ? error : closeError;
}

// Backs the project file up, then replaces it by its rewritten lines through a temporary file
// renamed over it, so that a failure at any point leaves the project file as it was.
std::string EditProjectFile(Platform& platform, const ProjectFormat& format,
                            std::string_view directoryArg, std::string_view projectFileArg,
                            const Rewrite& rewrite) {
  std::string directory = Trim(directoryArg);
  const std::string projectFile = Trim(projectFileArg);
  if (directory.empty() || projectFile.empty())
    return {};
  if (directory.back() != '/')
    directory += '/';
  Files& files = platform.files;
  const std::string projectPath = directory + projectFile;
  const std::size_t dot = projectFile.find('.');
  if (dot == std::string::npos || !files.FileExists(projectPath))
    return {};
  if (files.IsReadOnly(projectPath)) {
    platform.dialogs.Message(ReadOnlyFileMessage(files.ActualPath(projectPath)));
    return {};
  }

  std::string backup = Trim(projectFile.substr(0, dot + 1) + "BAK");
  if (files.FileExists(directory + backup))
    backup = MakeUniqueFileName(files, directory, backup, ".BAK");
  if (backup.empty())
    return Failed(platform, format, FileError::FileAlreadyExists);
  const std::string backupPath = directory + backup;
  // Until the edit is done, the backup and the new text are unfinished files of the run.
  files.MarkUnfinished(backupPath);
  if (const FileError error = files.CopyFile(projectPath, backupPath); error != FileError::None)
    return Failed(platform, format, error);

  // Nothing has changed yet: the copy made above is all there is to undo.
  const auto undo = [&](FileError error) {
    files.RemoveFile(backupPath);
    return Failed(platform, format, error);
  };
  FileResult<LineReader> original = OpenForInput(files, backupPath);
  if (!original.ok())
    return undo(original.error);
  const std::string temporary = MakeUniqueFileName(files, directory, projectFile, ".TMP");
  if (temporary.empty())
    return undo(FileError::FileAlreadyExists);
  const std::string temporaryPath = directory + temporary;
  files.MarkUnfinished(temporaryPath);
  bool created = false;
  FileError error = WriteLines(files, temporaryPath, rewrite(original.value.AllLines()), created);
  if (error == FileError::None)
    error = files.RenameFile(temporaryPath, projectPath);
  if (error != FileError::None) {
    if (created)
      files.RemoveFile(temporaryPath);
    return undo(error);
  }
  files.MarkFinished(backupPath);
  return backup;
}

}  // namespace

std::string ReadOnlyFileMessage(const std::string& path) {
  return std::string(ErrorText(FileError::PermissionDenied)) + std::string(LB) + std::string(LB) +
         path + " is read-only, so Quorva leaves it as it is." + std::string(LB) + std::string(LB) +
         "Make it writable, then try again.";
}

std::string InsertProjectLine(Platform& platform, std::string_view directory,
                              std::string_view projectFile, std::string_view newLine) {
  const std::string first = Trim(newLine);
  return EditProjectFile(platform, kMakProject, directory, projectFile, [&](const Lines& lines) {
    Lines result;
    result.reserve(lines.size() + 1);
    result.push_back(first);
    result.insert(result.end(), lines.begin(), lines.end());
    return result;
  });
}

std::string ReplaceProjectLine(Platform& platform, std::string_view directory,
                               std::string_view projectFile, std::string_view oldLine,
                               std::string_view newLine) {
  return ReplaceProjectMember(platform, kMakProject, directory, projectFile, oldLine, newLine);
}

std::string AddProjectMember(Platform& platform, const ProjectFormat& format,
                             std::string_view directory, std::string_view projectFile,
                             const ProjectMember& member) {
  const std::string line = Trim(format.writeMember(member));
  if (format.apiModulePlace == ApiModulePlace::FirstLine)
    return InsertProjectLine(platform, directory, projectFile, line);
  return EditProjectFile(platform, format, directory, projectFile, [&](const Lines& lines) {
    // After the last form, module or class line; with none, after a first Type= line, which
    // Visual Basic writes first.
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const MemberKind kind = format.readMember(lines[i]).kind;
      if (kind != MemberKind::Other && kind != MemberKind::Related)
        at = i + 1;
    }
    if (at == 0 && !lines.empty() && StartsWithIgnoreCase(Trim(lines[0]), "Type="))
      at = 1;
    Lines result;
    result.reserve(lines.size() + 1);
    result.insert(result.end(), lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(at));
    result.push_back(line);
    result.insert(result.end(), lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end());
    return result;
  });
}

std::string ReplaceProjectMember(Platform& platform, const ProjectFormat& format,
                                 std::string_view directory, std::string_view projectFile,
                                 std::string_view oldFile, std::string_view newFile) {
  const std::string from = Trim(oldFile);
  const std::string to = Trim(newFile);
  return EditProjectFile(platform, format, directory, projectFile, [&](const Lines& lines) {
    Lines result;
    result.reserve(lines.size());
    for (const std::string& line : lines) {
      ProjectMember member = format.readMember(line);
      if (member.file == from && (format.trimsLines || member.kind != MemberKind::Other)) {
        member.file = to;
        result.push_back(Trim(format.writeMember(member)));
      } else {
        result.push_back(format.trimsLines ? Trim(line) : line);
      }
    }
    return result;
  });
}

}  // namespace quorva
