#include "batch/save_target.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "basic/text.h"
#include "platform/dos_paths.h"

namespace quorva {

namespace {

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

bool IsFormFile(std::string_view path) {
  return UCase(Right(path, 4)) == ".FRM";
}

// A form's binary properties file: the form's path with the extension .FRX.
std::string BinaryFileOf(const std::string& formPath) {
  return formPath.substr(0, formPath.size() - 4) + ".FRX";
}

// The native paths of the project's files, as its lines name them. A line with "=" is a
// setting, not a file.
std::vector<std::string> ProjectFiles(Application& app) {
  const ProjectContext& project = app.project;
  std::vector<std::string> paths = {project.projectPath};
  if (!project.formFile.empty())
    paths.push_back(project.projectDir + project.formFile);
  const FileResult<LineReader> lines = OpenForInput(app.platform.files, project.projectPath);
  if (lines.ok()) {
    for (const std::string& line : lines.value.AllLines()) {
      const std::string entry = Trim(line);
      if (entry.empty() || entry.find('=') != std::string::npos)
        continue;
      if (const std::optional<std::string> native =
              DosToNativePath(entry, project.projectDir, app.platform.drives))
        paths.push_back(*native);
    }
  }
  for (std::size_t i = 0, listed = paths.size(); i < listed; ++i) {
    if (IsFormFile(paths[i]))
      paths.push_back(BinaryFileOf(paths[i]));
  }
  return paths;
}

}  // namespace

std::optional<std::string> ProjectFileAt(Application& app, const std::string& savePath) {
  Files& files = app.platform.files;
  // The path as saving will open it: absolute, each name looked up without regard to case.
  const std::string target = files.ActualPath(std::filesystem::absolute(savePath).string());
  for (const std::string& path : ProjectFiles(app)) {
    const std::string actual = files.ActualPath(path);
    if (SameFile(target, actual))
      return actual;
  }
  return std::nullopt;
}

}  // namespace quorva
