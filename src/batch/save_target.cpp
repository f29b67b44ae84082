#include "batch/save_target.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "basic/text.h"
#include "formfile/form_properties.h"
#include "formfile/unique_file_name.h"
#include "platform/dos_paths.h"
#include "versions/project_format.h"

namespace quorva {

namespace {

namespace fs = std::filesystem;

bool Equivalent(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error) && !error;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// True when both paths (as found on disk) name one file: the same file when both exist, else
// the same name, ignoring case, in the same directory.
bool SameFileOrName(const fs::path& a, const fs::path& b) {
  if (Exists(a) && Exists(b))
    return Equivalent(a, b);
  return EqualsIgnoreCase(a.filename().string(), b.filename().string()) &&
         (Equivalent(a.parent_path(), b.parent_path()) ||
          EqualsIgnoreCase(a.parent_path().lexically_normal().string(),
                           b.parent_path().lexically_normal().string()));
}

bool IsFormFile(std::string_view path) {
  return UCase(Right(path, 4)) == ".FRM";
}

// A form's binary data file: the form's path with its last letter made X.
std::string DataFileOf(const std::string& formPath) {
  return formPath.substr(0, formPath.size() - 1) + "X";
}

// The native paths of the project's files, as its lines name them, and where the chosen form
// lies and goes. A line with "=" is a setting, not a file, unless it lists a member.
std::vector<std::string> ProjectFiles(Application& app, const FormLocalisation& plan) {
  const ProjectContext& project = app.project;
  std::vector<std::string> paths = {project.projectPath, project.projectDir + "quorvapi.bas"};
  for (const std::string* path : {&plan.source, &plan.destination}) {
    if (!path->empty())
      paths.push_back(*path);
  }
  if (!plan.dataFileName.empty())
    paths.push_back(project.projectDir + plan.dataFileName);
  // The window positions Visual Basic keeps beside a .vbp project, named like it.
  const std::string_view companion = project.version->project.companionExtension;
  if (!companion.empty() && !project.formOnly)
    paths.push_back(project.projectPath.substr(0, project.projectPath.rfind('.')) +
                    std::string(companion));
  // A form without a project lists nothing else.
  const FileResult<LineReader> lines = project.formOnly
                                           ? FileResult<LineReader>{{}, FileError::FileNotFound}
                                           : OpenForInput(app.platform.files, project.projectPath);
  if (lines.ok()) {
    const ProjectFormat& format = project.version->project;
    for (const std::string& line : lines.value.AllLines()) {
      // A .vbp file's form, module and class lines name their files after "=".
      const ProjectMember member = format.readMember(line);
      const std::string entry = member.kind == MemberKind::Other ? Trim(line) : member.file;
      if (entry.empty() || entry.find('=') != std::string::npos)
        continue;
      if (const std::optional<std::string> native =
              DosToNativePath(entry, project.projectDir, app.platform.drives))
        paths.push_back(*native);
    }
  }
  for (std::size_t i = 0, listed = paths.size(); i < listed; ++i) {
    if (IsFormFile(paths[i]))
      paths.push_back(DataFileOf(paths[i]));
    for (std::string& companion : RelatedCompanions(paths[i]))
      paths.push_back(std::move(companion));
  }
  return paths;
}

// The names and extensions from which the conversion makes the names of its temporary files
// and backups in the project directory.
std::vector<std::pair<std::string, std::string>> ConversionNames(Application& app,
                                                                 const FormLocalisation& plan) {
  const ProjectContext& project = app.project;
  std::vector<std::pair<std::string, std::string>> names = {
      {"Captions", ".TMP"},          {"qv3d", ".TMP"},        {project.projectFile, ".TMP"},
      {project.projectFile, ".BAK"}, {plan.bareName, ".TMP"},
  };
  // The work copy and the arrayed controls file take the form's name.
  const std::string form = plan.Copies() ? plan.source : plan.destination;
  if (app.platform.files.FileExists(form)) {
    const std::string prefix = ReadFormProperties(app.platform, form).formPrefix;
    if (!prefix.empty()) {
      names.emplace_back(prefix, ".FRM");
      names.emplace_back(prefix, ".TMP");
    }
  }
  return names;
}

}  // namespace

std::optional<std::string> ProjectFileAt(Application& app, const FormLocalisation& plan,
                                         const std::string& savePath) {
  Files& files = app.platform.files;
  // The path as saving will open it: absolute, each name looked up without regard to case.
  const fs::path target = files.ActualPath(fs::absolute(savePath).string());
  for (const std::string& path : ProjectFiles(app, plan)) {
    const std::string actual = files.ActualPath(path);
    if (SameFileOrName(target, actual))
      return actual;
  }
  const ProjectContext& project = app.project;
  if (Equivalent(target.parent_path(), project.projectDir)) {
    const std::string name = target.filename().string();
    const std::string bakName =
        project.projectFile.substr(0, project.projectFile.find('.')) + ".BAK";
    if (EqualsIgnoreCase(name, bakName))
      return target.string();
    for (const auto& [base, extension] : ConversionNames(app, plan)) {
      if (IsUniqueFileNameCandidate(name, base, extension))
        return target.string();
    }
  }
  return std::nullopt;
}

std::optional<std::string> ProjectFileAt(Application& app, const std::string& savePath) {
  FormLocalisation plan;
  plan.inPlace = true;
  plan.entry = plan.bareName = app.project.formFile;
  if (!app.project.formFile.empty())
    plan.destination = app.project.projectDir + app.project.formFile;
  return ProjectFileAt(app, plan, savePath);
}

}  // namespace quorva
