#include "formfile/project_file.h"

#include "basic/text.h"
#include "formfile/project_entries.h"
#include "versions/project_format.h"

namespace quorva {

namespace {

std::string Paragraphs(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) {
    if (!text.empty()) {
      text += LB;
      text += LB;
    }
    text += part;
  }
  return text;
}

// The first line of the file at path, as OpenForInput splits it; empty when it cannot be read.
// A version line is short: the file's start is read, and the whole file only when no line
// ends in it.
std::string FirstLine(Files& files, const std::string& path) {
  constexpr std::size_t kStart = 4096;
  FileResult<std::string> start = files.ReadFileStart(path, kStart);
  if (!start.ok())
    return {};
  const std::size_t end = start.value.find_first_of("\r\n");
  if (end != std::string::npos)
    return start.value.substr(0, end);
  if (start.value.size() < kStart)
    return start.value;
  FileResult<LineReader> lines = OpenForInput(files, path);
  std::string line;
  if (!lines.ok() || !lines.value.ReadLine(line))
    return {};
  return line;
}

// The version of a .vbp project's forms: the first form whose version line says 4.00 or 5.00
// tells; Visual Basic 6 when none does.
const VisualBasicVersion* VersionOfProjectForms(Platform& platform, const ProjectContext& project,
                                                const std::vector<std::string>& formList) {
  for (const std::string& entry : formList) {
    const std::optional<std::string> path =
        EntryPath(platform, entry, ClassifyEntry(entry), project);
    if (!path || !platform.files.FileExists(*path))
      continue;
    const VisualBasicVersion* version = VersionOfFormLine(FirstLine(platform.files, *path));
    if (version != nullptr && version->dialect == FormDialect::VisualBasic4To6)
      return version;
  }
  return &VisualBasic6();
}

}  // namespace

bool ReadProjectFile(Platform& platform, ProjectContext& project,
                     std::vector<std::string>& formList, const std::string& pickedPath,
                     const std::string& fileTitle) {
  const std::string path = Trim(pickedPath);
  project = ProjectContext{};
  formList.clear();
  // A form picked alone is taken as a project that lists it alone, in its own folder.
  if (UCase(Right(path, 4)) == ".FRM") {
    project.projectPath = path;
    project.projectFile = Trim(fileTitle);
    project.projectDir = path.substr(0, path.rfind('/') + 1);
    project.formOnly = true;
    if (!platform.files.FileExists(path)) {
      platform.dialogs.Message(Paragraphs(
          {ErrorText(FileError::FileNotFound), "Quorva can't open this form file:", path}));
      return false;
    }
    formList.push_back(project.projectFile);
    // The form's own first line tells its version; one Quorva does not know is refused when
    // the form is read.
    if (const VisualBasicVersion* version = VersionOfFormLine(FirstLine(platform.files, path)))
      project.version = version;
    return true;
  }
  const bool vbp = UCase(Right(path, 4)) == ".VBP";
  if (!vbp && UCase(Right(path, 4)) != ".MAK") {
    platform.dialogs.Message(Paragraphs(
        {"Project files must have this file extension:", "                       .MAK"}));
    return false;
  }
  project.projectPath = path;
  project.projectFile = Trim(fileTitle);
  project.projectDir = path.substr(0, path.rfind('/') + 1);

  FileResult<LineReader> file = OpenForInput(platform.files, project.projectPath);
  if (!file.ok()) {
    platform.dialogs.Message(Paragraphs(
        {ErrorText(file.error), "Quorva can't open this project file:", project.projectPath}));
    return false;
  }
  if (vbp) {
    for (const std::string& line : file.value.AllLines()) {
      const ProjectMember member = kVbpProject.readMember(line);
      if (member.kind == MemberKind::Form && !member.file.empty())
        formList.push_back(member.file);
      else if (kVbpProject.listsApiModule(line))
        project.apiModuleInProject = true;
    }
    project.version = VersionOfProjectForms(platform, project, formList);
    return true;
  }
  std::string line;
  while (file.value.ReadLine(line)) {
    const std::string trimmed = Trim(line);
    const std::string upper = UCase(trimmed);
    if (Right(upper, 4) == ".FRM")
      formList.push_back(trimmed);
    else if (upper.find("QUORVAPI.BAS") != std::string::npos)
      project.apiModuleInProject = true;
  }
  return true;
}

}  // namespace quorva
