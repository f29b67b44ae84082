#include "host/visual_basic_programs.h"

#include "basic/text.h"
#include "host/find_file_in_tree.h"
#include "host/locate_visual_basic.h"

namespace quorva {

namespace {

// The file a DOS path names, when it exists.
std::optional<FoundProgram> OnDisk(Platform& platform, const std::string& dosPath) {
  const std::optional<std::string> native = ProgramFileOnDisk(platform, dosPath);
  if (!native || !platform.files.FileExists(*native))
    return std::nullopt;
  return FoundProgram{dosPath, *native};
}

}  // namespace

const std::vector<VisualBasicProgramSetting>& VisualBasicProgramSettings() {
  static const std::vector<VisualBasicProgramSetting> settings{
      {kVisualBasic3Start, &Settings::visualBasicPath},
      {kVisualBasic4Start, &Settings::visualBasic4Path},
      {kVisualBasic6Start, &Settings::visualBasic6Path},
  };
  return settings;
}

std::string& ProgramPathSetting(Settings& settings, const VisualBasicVersion& version) {
  for (const VisualBasicProgramSetting& setting : VisualBasicProgramSettings()) {
    if (&setting.start == &version.start)
      return settings.*setting.path;
  }
  return settings.visualBasicPath;
}

std::optional<FoundProgram> FindEnvironmentProgram(Application& app, const VisualBasicStart& start,
                                                   const std::string& settingsPath) {
  Platform& platform = app.platform;
  if (const std::string given = Trim(settingsPath); !given.empty()) {
    if (std::optional<FoundProgram> found = OnDisk(platform, given))
      return found;
  }
  for (const std::string_view home : start.usualHomes) {
    if (std::optional<FoundProgram> found = OnDisk(platform, std::string(home)))
      return found;
  }
  for (const std::string_view program : start.programNames) {
    const std::string result = FindFileInTree(platform.files, platform.drives, "C:\\", program);
    // The first directory of the result, which ends with a line break and a comma.
    const std::size_t end = result.find_first_of("\r\n,");
    if (end == std::string::npos || end == 0)
      continue;
    if (std::optional<FoundProgram> found =
            OnDisk(platform, result.substr(0, end) + std::string(program)))
      return found;
  }
  return std::nullopt;
}

}  // namespace quorva
