// How a version's development environment is found and given the new project.
#pragma once

#include <string_view>

namespace quorva {

struct VisualBasicStart {
  std::string_view programName;  // the environment's program file: "VB.EXE"
  // True when the program opens the project named on its command line; otherwise the
  // project is opened through keystrokes once the environment is there.
  bool projectOnCommandLine;
};

extern const VisualBasicStart kVisualBasic3Start;
extern const VisualBasicStart kVisualBasic4Start;
extern const VisualBasicStart kVisualBasic6Start;

}  // namespace quorva
