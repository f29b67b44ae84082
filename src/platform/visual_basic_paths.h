// The DOS paths that Visual Basic, a 16-bit program running under Wine, can open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace quorva {

// True when the name is a DOS file name: a stem of 1 to 8 characters, optionally a "." and an
// extension of 1 to 3, made of ASCII letters, digits and the marks DOS allows in names.
bool IsDosName(std::string_view name);

// True when every component of the DOS path after its drive ("C:\") is a DOS name.
bool IsDosPath(std::string_view dosPath);

// The DOS path of each native path: the canonical path (links followed) through the drive
// whose directory is the longest that holds it; where a component is no DOS name and Wine
// can say, its short form (Wine is asked once, for all such paths together), else the long
// form.
std::vector<std::string> VisualBasicPaths(Platform& platform,
                                          const std::vector<std::string>& nativePaths);
std::string VisualBasicPath(Platform& platform, const std::string& nativePath);

}  // namespace quorva
