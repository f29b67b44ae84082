// Which program starts a version's development environment: the path the settings keep for
// it, the places it is usually installed, a search of drive C:.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conversion/application.h"
#include "versions/visual_basic_start.h"
#include "versions/visual_basic_version.h"

namespace quorva {

// One environment whose program the settings keep, as the Options dialog lists them.
struct VisualBasicProgramSetting {
  const VisualBasicStart& start;
  std::string Settings::*path;  // its DOS path in the settings; empty when not known
};

// Visual Basic 3, 4, and 5 and 6, in that order.
const std::vector<VisualBasicProgramSetting>& VisualBasicProgramSettings();

// The settings' path of the program that starts the environment of the version.
std::string& ProgramPathSetting(Settings& settings, const VisualBasicVersion& version);

// A Visual Basic 4 to 6 program found on disk: its DOS path and the native file.
struct FoundProgram {
  std::string dosPath;
  std::string nativePath;
};

// The program of the environment: the settings' path when its file exists, else the first
// usual home that exists, else the first of the program names a search of drive C: finds
// (the first directory found). Nothing when none is on disk.
std::optional<FoundProgram> FindEnvironmentProgram(Application& app, const VisualBasicStart& start,
                                                   const std::string& settingsPath);

}  // namespace quorva
