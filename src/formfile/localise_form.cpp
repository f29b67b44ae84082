#include "formfile/localise_form.h"

#include <initializer_list>
#include <optional>

#include "basic/text.h"
#include "formfile/data_file_references.h"
#include "formfile/project_edit.h"
#include "formfile/project_entries.h"
#include "formfile/staged_file.h"
#include "formfile/unique_file_name.h"

namespace quorva {

namespace {

// The lines joined by LB.
std::string JoinLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  bool first = true;
  for (const std::string_view line : lines) {
    if (!first)
      text += LB;
    text += line;
    first = false;
  }
  return text;
}

// The name of a form's data file: the form's name with its last character made "X" ("x" for a
// lower-case name).
std::string DataFileName(std::string_view formName) {
  std::string name(formName);
  if (!name.empty())
    name.back() = name.back() >= 'a' && name.back() <= 'z' ? 'x' : 'X';
  return name;
}

std::string_view FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The bytes of a form to be copied and of its data file, when it has one.
struct FormCopy {
  std::string form;
  std::optional<std::string> dataFile;
};

// True when a line of the project file other than the entry itself names the file at path:
// the file in the project directory is another of the project's forms.
bool ListedByAnotherEntry(Platform& platform, const ProjectContext& project, std::string_view entry,
                          const std::string& path, FileError& error) {
  FileResult<LineReader> lines = OpenForInput(platform.files, project.projectPath);
  if (!lines.ok()) {
    error = lines.error;
    return false;
  }
  const std::string picked = Trim(entry);
  std::string line;
  while (lines.value.ReadLine(line)) {
    const std::string other = Trim(line);
    if (other == picked || UCase(Right(other, 4)) != ".FRM")
      continue;
    const std::optional<std::string> otherPath =
        EntryPath(platform, other, ClassifyEntry(other), project);
    if (otherPath && platform.files.SameFile(*otherPath, path))
      return true;
  }
  return false;
}

// Yes: overwrite the file in the project directory; No: use it; Cancel: end.
Answer AskAboutExistingFile(Dialogs& dialogs, const std::string& source,
                            const std::string& destination) {
  const std::string text = JoinLines({
      "The Form file you have selected:",
      "",
      "  " + source,
      "",
      "is not in the project's directory.",
      "",
      "Quorva needs to copy this file into the",
      "project directory, but there is already a file",
      "by the same name in the project directory.",
      "",
      "You can overwrite " + destination,
      "or you can use it as the form to convert.",
      "",
      "",
      "YES will overwrite " + destination,
      "",
      "NO will update the .MAK file to use the file",
      "already located in it's directory. No files",
      "will be overwritten.",
      "",
      "          Use CANCEL to exit Quorva",
  });
  return dialogs.Message(text, Icon::Exclamation, Buttons::YesNoCancel, 2);
}

[[noreturn]] void EndForFailedCopy(Platform& platform, FileError error, const std::string& source,
                                   const std::string& destination, const std::string& projectPath) {
  platform.dialogs.Message(JoinLines({
      ErrorText(error),
      "",
      "Unable to put Form file in .MAK directory.",
      "",
      "",
      "1) Copy " + source + " to",
      "   " + destination,
      "",
      "2) Then remove " + source + " from",
      "   " + projectPath,
      "",
      "3) Then add " + destination + " to",
      "   " + projectPath,
      "",
      "4) Try Quorva again",
  }));
  EndProgram(platform.programExit);
}

[[noreturn]] void EndForFailedUpdate(Platform& platform, const std::string& source,
                                     const std::string& destination,
                                     const std::string& projectPath) {
  platform.dialogs.Message(JoinLines({
      "Uable to update .MAK file.",
      "",
      "",
      "1) Remove " + source + " from",
      "   " + projectPath,
      "2) Then add " + destination + " to",
      "   " + projectPath,
      "3) Try Quorva again",
  }));
  EndProgram(platform.programExit);
}

// Puts the form, and its data file when it has one, into the project directory under
// bareName, each by way of a temporary file; FileError::None when both are in place. The form
// goes first: whatever fails, the destination form is the old file or the whole copy.
FileError PutCopyInPlace(Files& files, const ProjectContext& project, const std::string& bareName,
                         const FormCopy& copy) {
  StagedFile form(files, project.projectDir, project.projectDir + bareName);
  if (const FileError error = form.Write(copy.form); error != FileError::None)
    return error;
  std::optional<StagedFile> dataFile;
  if (copy.dataFile) {
    dataFile.emplace(files, project.projectDir, project.projectDir + DataFileName(bareName));
    if (const FileError error = dataFile->Write(*copy.dataFile); error != FileError::None)
      return error;
  }
  if (const FileError error = form.Commit(); error != FileError::None)
    return error;
  return dataFile ? dataFile->Commit() : FileError::None;
}

}  // namespace

std::string LocaliseFormEntry(Platform& platform, const ProjectContext& project,
                              std::string_view entry) {
  const PathMode mode = ClassifyEntry(entry);
  if (mode == PathMode::SameAsProj)
    return std::string(entry);

  const std::optional<ResolvedEntry> resolved =
      ResolveEntrySource(platform, entry, mode, project, EntryPurpose::LocaliseForm);
  if (!resolved)
    EndProgram(platform.programExit);
  const std::string& source = resolved->sourcePath;
  std::string bareName = Trim(resolved->bareName);
  std::string destination = Trim(project.projectDir + bareName);
  Files& files = platform.files;
  const auto fail = [&](FileError error) {
    EndForFailedCopy(platform, error, source, destination, project.projectPath);
  };

  // The entry may reach the project directory's own file by another path (a drive's link, a
  // roundabout "..\"): that file is the form already.
  bool useExisting = files.SameFile(source, destination);
  FormCopy copy;
  if (!useExisting) {
    // Everything to be copied is read before anything is asked or changed.
    FileResult<std::string> form = files.ReadFile(source);
    if (!form.ok())
      fail(form.error);
    copy.form = std::move(form.value);
    if (const std::string dataSource = DataFileName(source);
        UCase(Right(source, 4)) == ".FRM" && files.FileExists(dataSource)) {
      FileResult<std::string> data = files.ReadFile(dataSource);
      if (!data.ok())
        fail(data.error);
      copy.dataFile = std::move(data.value);
    }
  }
  if (!useExisting && files.FileExists(destination)) {
    FileError error = FileError::None;
    if (ListedByAnotherEntry(platform, project, entry, destination, error)) {
      // Another of the project's forms has the name: the copy takes a free one, and its
      // property lines name its own data file.
      const std::string freeName = MakeUniqueFileName(files, project.projectDir, bareName, ".FRM");
      if (freeName.empty())
        fail(FileError::FileAlreadyExists);
      if (copy.dataFile) {
        copy.form = RenameDataFileReferences(copy.form, DataFileName(FileNameOf(source)),
                                             DataFileName(freeName));
      }
      bareName = freeName;
      destination = project.projectDir + bareName;
    } else if (error != FileError::None) {
      fail(error);
    } else {
      switch (AskAboutExistingFile(platform.dialogs, source, destination)) {
        case Answer::Yes:
          break;
        case Answer::No:
          useExisting = true;
          break;
        default:
          EndProgram(platform.programExit);
      }
    }
  }
  if (!useExisting) {
    if (const FileError error = PutCopyInPlace(files, project, bareName, copy);
        error != FileError::None)
      fail(error);
  }

  const std::string backup =
      ReplaceProjectLine(platform, project.projectDir, project.projectFile, entry, bareName);
  if (backup.empty())
    EndForFailedUpdate(platform, source, destination, project.projectPath);

  const std::string_view elsewhere =
      "   The file you selected was located in a different directory than your project.";
  if (useExisting) {
    platform.dialogs.Message(JoinLines({
        elsewhere,
        "",
        "   However, you chose to use the file located in the project directory instead."
        "Quorva has updated your .MAK file.",
        "",
        source + " still exists in it's directory, and " + backup +
            " is a backup of your original .MAK file.",
    }));
  } else {
    platform.dialogs.Message(JoinLines({
        elsewhere,
        "",
        "   In order to make processing a little easier, Quorva has copied this Form file to "
        "your project directory and updated your .MAK file.",
        "",
        "   The original form file still exists in it's former directory, and " + backup +
            " is a backup of your original .MAK file.",
    }));
  }
  return bareName;
}

}  // namespace quorva
