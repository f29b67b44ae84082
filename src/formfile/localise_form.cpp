#include "formfile/localise_form.h"

#include <filesystem>
#include <initializer_list>

#include "basic/text.h"
#include "formfile/project_edit.h"
#include "formfile/project_entries.h"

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

bool SameFile(Files& files, const std::string& a, const std::string& b) {
  const auto actual = [&](const std::string& path) {
    return files.ActualPath(std::filesystem::path(path).lexically_normal().string());
  };
  return actual(a) == actual(b);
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
  const std::string bareName = Trim(resolved->bareName);
  const std::string destination = Trim(project.projectDir + bareName);
  Files& files = platform.files;

  // The entry may name the project directory's own file by a roundabout path; copying it
  // onto itself would gain nothing.
  bool useExisting = SameFile(files, source, destination);
  if (!useExisting && files.FileExists(destination)) {
    switch (AskAboutExistingFile(platform.dialogs, source, destination)) {
      case Answer::Yes:
        if (const FileError error = files.RemoveFile(destination); error != FileError::None)
          EndForFailedCopy(platform, error, source, destination, project.projectPath);
        break;
      case Answer::No:
        useExisting = true;
        break;
      default:
        EndProgram(platform.programExit);
    }
  }
  if (!useExisting) {
    if (const FileError error = files.CopyFile(source, destination); error != FileError::None)
      EndForFailedCopy(platform, error, source, destination, project.projectPath);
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
