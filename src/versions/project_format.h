// How a version's project file lists its members.
#pragma once

#include <string_view>

namespace quorva {

struct ProjectFormat {
  std::string_view extension;   // of the project file, as Visual Basic writes it: ".MAK"
  std::string_view openFilter;  // the Open Project dialog's filter: "*.mak"
};

extern const ProjectFormat kMakProject;
extern const ProjectFormat kVbpProject;

}  // namespace quorva
