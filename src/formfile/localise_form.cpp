#include "formfile/localise_form.h"

#include <initializer_list>
#include <optional>

#include "basic/text.h"
#include "formfile/data_file_references.h"
#include "formfile/project_edit.h"
#include "formfile/project_entries.h"
#include "formfile/staged_file.h"
#include "formfile/unique_file_name.h"
#include "versions/project_format.h"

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

// How the messages name the project file: ".MAK", ".vbp".
std::string Kind(const ProjectContext& project) {
  return std::string(project.version->project.extension);
}

// True when a line of the project file other than the entry itself names the file at path:
// the file in the project directory is another of the project's forms.
bool ListedByAnotherEntry(Platform& platform, const ProjectContext& project, std::string_view entry,
                          const std::string& path, FileError& error) {
  FileResult<LineReader> lines = OpenForInput(platform.files, project.projectPath);
  if (!lines.ok()) {
    error = lines.error;
    return false;
  }
  const ProjectFormat& format = project.version->project;
  const std::string picked = Trim(entry);
  std::string line;
  while (lines.value.ReadLine(line)) {
    const ProjectMember member = format.readMember(line);
    const std::string& other = member.file;
    if (other == picked || member.kind != MemberKind::Form)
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
                            const std::string& destination, const std::string& kind) {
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
      "NO will update the " + kind + " file to use the file",
      "already located in it's directory. No files",
      "will be overwritten.",
      "",
      "          Use CANCEL to exit Quorva",
  });
  return dialogs.Message(text, Icon::Exclamation, Buttons::YesNoCancel, 2);
}

[[noreturn]] void EndForFailedCopy(Platform& platform, FileError error, const std::string& source,
                                   const std::string& destination, const ProjectContext& project) {
  const std::string& projectPath = project.projectPath;
  platform.dialogs.Message(JoinLines({
      ErrorText(error),
      "",
      "Unable to put Form file in " + Kind(project) + " directory.",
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
                                     const ProjectContext& project) {
  const std::string& projectPath = project.projectPath;
  platform.dialogs.Message(JoinLines({
      "Uable to update " + Kind(project) + " file.",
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

// The copy's data file in the project directory: the form's name with its last letter made X,
// or a free name when a file has that name already (no data file is ever written over).
std::string DataFileNameForCopy(Files& files, const ProjectContext& project,
                                const std::string& bareName, const std::string& dataSource) {
  const std::string wanted = DataFileName(bareName);
  const std::string path = project.projectDir + wanted;
  if (!files.FileExists(path) || files.SameFile(path, dataSource))
    return wanted;
  return MakeUniqueFileName(files, project.projectDir, wanted,
                            DataFileName(project.version->project.formExtension));
}

// Told the same way whether the program then ends (one form) or goes on with the next form
// (every form of the project).
[[noreturn]] void EndForCancelledPath(Platform& platform, std::string_view entry) {
  platform.dialogs.Message(JoinLines({
      "Quorva needs to know where " + std::string(entry) + " is, and what it is called,",
      "to bring it into the project directory. No answer was given, so Quorva cannot convert",
      "this form.",
  }));
  EndProgram(platform.programExit);
}

[[noreturn]] void EndForReadOnlyFile(Platform& platform, const std::string& path) {
  platform.dialogs.Message(ReadOnlyFileMessage(platform.files.ActualPath(path)));
  EndProgram(platform.programExit);
}

// Puts the copy's data file and then the form into the project directory, each by way of a
// temporary file; FileError::None when both are in place. The data file's name is free, so
// that putting it in place changes nothing of the project's; should the form then fail, it is
// taken away again, and the project is as it was.
FileError PutCopyInPlace(Files& files, const ProjectContext& project,
                         const FormLocalisation& plan) {
  StagedFile form(files, project.projectDir, plan.destination);
  if (const FileError error = form.Write(plan.form); error != FileError::None)
    return error;
  std::optional<StagedFile> dataFile;
  const std::string dataPath = project.projectDir + plan.dataFileName;
  if (plan.dataFile) {
    dataFile.emplace(files, project.projectDir, dataPath);
    if (const FileError error = dataFile->Write(*plan.dataFile); error != FileError::None)
      return error;
    if (const FileError error = dataFile->Commit(); error != FileError::None)
      return error;
  }
  const FileError error = form.Commit();
  if (error != FileError::None && plan.dataFile)
    files.RemoveFile(dataPath);
  return error;
}

}  // namespace

std::string FormLocalisation::ListedAs() const {
  return Trim(inPlace ? entry : bareName);
}

FormLocalisation PlanFormLocalisation(Platform& platform, const ProjectContext& project,
                                      std::string_view entry) {
  FormLocalisation plan;
  plan.entry = std::string(entry);
  const PathMode mode = ClassifyEntry(entry);
  if (mode == PathMode::SameAsProj) {
    plan.inPlace = true;
    plan.bareName = plan.entry;
    plan.destination = project.projectDir + Trim(entry);
    return plan;
  }
  // A form in a subfolder is converted where it lies, where the format allows.
  if (project.version->project.formsInSubfolders) {
    if (const std::optional<std::string> inFolder = PathInProjectFolder(platform, project, entry)) {
      plan.inPlace = true;
      plan.bareName = *inFolder;
      plan.destination = project.projectDir + *inFolder;
      return plan;
    }
  }

  const std::optional<ResolvedEntry> resolved =
      ResolveEntrySource(platform, entry, mode, project, EntryPurpose::LocaliseForm);
  if (!resolved)
    EndForCancelledPath(platform, Trim(entry));
  Files& files = platform.files;
  plan.source = resolved->sourcePath;
  plan.bareName = Trim(resolved->bareName);
  plan.destination = Trim(project.projectDir + plan.bareName);
  const auto fail = [&](FileError error) {
    EndForFailedCopy(platform, error, plan.source, plan.destination, project);
  };
  // The project file is rewritten in every case: one that may not be changed stops it all
  // before anything is.
  if (files.IsReadOnly(project.projectPath))
    EndForReadOnlyFile(platform, project.projectPath);

  // The entry may reach the project directory's own file by another path (a drive's link, a
  // roundabout "..\"): that file is the form already.
  plan.sameFile = files.SameFile(plan.source, plan.destination);
  if (plan.sameFile)
    return plan;
  // Everything to be copied is read before anything is asked or changed.
  FileResult<std::string> form = files.ReadFile(plan.source);
  if (!form.ok())
    fail(form.error);
  plan.form = std::move(form.value);
  const std::string dataSource = DataFileName(plan.source);
  if (UCase(Right(plan.source, 4)) == ".FRM" && files.FileExists(dataSource)) {
    FileResult<std::string> data = files.ReadFile(dataSource);
    if (!data.ok())
      fail(data.error);
    plan.dataFile = std::move(data.value);
  }

  if (files.FileExists(plan.destination)) {
    FileError error = FileError::None;
    if (ListedByAnotherEntry(platform, project, entry, plan.destination, error)) {
      // Another of the project's forms has the name: the copy takes a free one.
      const std::string freeName = MakeUniqueFileName(files, project.projectDir, plan.bareName,
                                                      project.version->project.formExtension);
      if (freeName.empty())
        fail(FileError::FileAlreadyExists);
      plan.bareName = freeName;
      plan.destination = project.projectDir + plan.bareName;
    } else if (error != FileError::None) {
      fail(error);
    } else {
      switch (
          AskAboutExistingFile(platform.dialogs, plan.source, plan.destination, Kind(project))) {
        case Answer::Yes:
          if (files.IsReadOnly(plan.destination))
            EndForReadOnlyFile(platform, plan.destination);
          break;
        case Answer::No:
          plan.keepExisting = true;
          plan.form.clear();
          plan.dataFile.reset();
          return plan;
        default:
          EndProgram(platform.programExit);
      }
    }
  }
  if (plan.dataFile) {
    plan.dataFileName = DataFileNameForCopy(files, project, plan.bareName, dataSource);
    if (plan.dataFileName.empty())
      fail(FileError::FileAlreadyExists);
    // The copy's property lines name its own data file, so that no form loses its pictures.
    const std::string sourceDataName = DataFileName(FileNameOf(plan.source));
    if (!EqualsIgnoreCase(plan.dataFileName, sourceDataName))
      plan.form = RenameDataFileReferences(plan.form, sourceDataName, plan.dataFileName);
  }
  return plan;
}

std::string ApplyFormLocalisation(Platform& platform, const ProjectContext& project,
                                  const FormLocalisation& plan) {
  if (plan.inPlace)
    return plan.bareName;
  Files& files = platform.files;
  if (plan.Copies()) {
    if (const FileError error = PutCopyInPlace(files, project, plan); error != FileError::None)
      EndForFailedCopy(platform, error, plan.source, plan.destination, project);
  }

  const std::string backup =
      ReplaceProjectMember(platform, project.version->project, project.projectDir,
                           project.projectFile, plan.entry, plan.bareName);
  if (backup.empty())
    EndForFailedUpdate(platform, plan.source, plan.destination, project);
  const std::string kind = Kind(project);
  // The copy is part of the project now.
  if (plan.Copies()) {
    files.MarkFinished(plan.destination);
    if (plan.dataFile)
      files.MarkFinished(project.projectDir + plan.dataFileName);
  }

  const std::string_view elsewhere =
      "   The file you selected was located in a different directory than your project.";
  if (plan.sameFile) {
    platform.dialogs.Message(JoinLines({
        "   The project file named " + Trim(plan.entry) + ", which is the file " +
            files.ActualPath(plan.destination) + " in the project directory.",
        "",
        "   Quorva has updated your " + kind + " file to name it " + plan.bareName +
            "; no file was copied, and " + backup + " is a backup of your original " + kind +
            " file.",
    }));
  } else if (plan.keepExisting) {
    platform.dialogs.Message(JoinLines({
        elsewhere,
        "",
        "   However, you chose to use the file located in the project directory instead."
        "Quorva has updated your " +
            kind + " file.",
        "",
        plan.source + " still exists in it's directory, and " + backup +
            " is a backup of your original " + kind + " file.",
    }));
  } else {
    platform.dialogs.Message(JoinLines({
        elsewhere,
        "",
        "   In order to make processing a little easier, Quorva has copied this Form file to "
        "your project directory and updated your " +
            kind + " file.",
        "",
        "   The original form file still exists in it's former directory, and " + backup +
            " is a backup of your original " + kind + " file.",
    }));
  }
  return Trim(plan.bareName);
}

std::string LocaliseFormEntry(Platform& platform, const ProjectContext& project,
                              std::string_view entry) {
  return ApplyFormLocalisation(platform, project, PlanFormLocalisation(platform, project, entry));
}

}  // namespace quorva
