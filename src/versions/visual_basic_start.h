// How a version's development environment is found and given the new project.
#pragma once

#include <span>
#include <string_view>

namespace quorva {

struct VisualBasicStart {
  std::string_view programName;  // the environment's program file: "VB.EXE"
  // True when the program opens the project named on its command line; otherwise the
  // project is opened through keystrokes once the environment is there.
  bool projectOnCommandLine;
  // The DOS paths where the environment is usually installed, the preferred program
  // first: where the settings name no program on disk, the first that exists is started.
  std::span<const std::string_view> usualHomes;
  // The program files a search of drive C: looks for, in this order.
  std::span<const std::string_view> programNames;
  // How the settings and the messages name the environment: "Visual Basic 5 and 6".
  std::string_view environmentName;
};

extern const VisualBasicStart kVisualBasic3Start;
extern const VisualBasicStart kVisualBasic4Start;
extern const VisualBasicStart kVisualBasic6Start;

}  // namespace quorva
