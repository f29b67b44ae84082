#include "formfile/project_file.h"

#include "basic/text.h"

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
    return true;
  }
  if (UCase(Right(path, 4)) != ".MAK") {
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
