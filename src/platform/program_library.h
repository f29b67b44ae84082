// Libraries of the program's own that are opened only for the runs that need them (the X11
// desktop for --vb, the preview's drawing for --preview), so that other runs load nothing of
// what they link.
#pragma once

#include <string>

namespace quorva {

// Where such a library may lie. It is looked for beside the running program, where an
// installation puts it, then where the build put it: only at these absolute paths, never
// through the library search path or the current directory.
struct ProgramLibrary {
  std::string fileName;      // e.g. "libquorva_desktop_x11.so"
  std::string installedDir;  // below the installation's prefix; empty when not installed
  std::string buildDir;      // absolute; empty when none
  std::string description;   // for the failure texts, e.g. "the desktop library"
};

// Opens the first candidate that loads and returns its entry symbol (kept loaded for the rest
// of the run); null, with the reason in failure, when none gives the entry.
void* OpenProgramLibraryEntry(const ProgramLibrary& library, const char* entryName,
                              std::string& failure);

}  // namespace quorva
