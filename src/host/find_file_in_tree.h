// Searching a drive's directory tree for a file, the way Quorva looks for VB.EXE.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos_paths.h"
#include "platform/files.h"

namespace quorva {

// The DOS directories below root (a DOS directory ending with "\") that hold the file, its
// name compared ignoring case: each directory, ending with "\", followed by LB and ",".
// Subdirectories whose names contain "." are passed over; links to directories are not
// followed, and /proc, /sys and /dev are not searched. The root itself is not examined.
// Empty when nothing was found or the root's drive names nothing.
std::string FindFileInTree(Files& files, const DriveTable& drives, std::string_view root,
                           std::string_view file);

}  // namespace quorva
