#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/batch_desktop.h"
#include "desktop/x11_desktop_library.h"

namespace quorva {

namespace {

constexpr const char* kLibraryName = "libquorva_desktop_x11.so";

// The X11 desktop is a library of its own, opened only for a run that drives Visual Basic,
// so that a conversion starts without loading Xlib and libxdo. It is looked for beside the
// running program, where an installation puts it, then where the build put it: only at these
// absolute paths, never through the library search path or the current directory.
std::vector<std::filesystem::path> LibraryCandidates() {
  std::vector<std::filesystem::path> candidates;
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    candidates.push_back(self.parent_path() / kLibraryName);
    candidates.push_back(self.parent_path().parent_path() / QUORVA_DESKTOP_INSTALLED_DIR /
                         kLibraryName);
  }
  candidates.push_back(std::filesystem::path(QUORVA_DESKTOP_LIBRARY_DIR) / kLibraryName);
  return candidates;
}

using OpenDesktop = decltype(&quorva_open_x11_desktop);

// The library's entry, loaded once and kept for the rest of the run; null, with the reason
// in failure, when no candidate can be loaded.
OpenDesktop LoadLibrary(std::string& failure) {
  static OpenDesktop entry = nullptr;
  if (entry)
    return entry;
  for (const std::filesystem::path& candidate : LibraryCandidates()) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error))
      continue;
    void* library = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* why = ::dlerror();
      failure = why ? why : "the desktop library cannot be loaded";
      continue;
    }
    entry = reinterpret_cast<OpenDesktop>(::dlsym(library, "quorva_open_x11_desktop"));
    if (entry)
      return entry;
    failure = candidate.string() + " is not the X11 desktop library";
  }
  if (failure.empty())
    failure = std::string("the desktop library ") + kLibraryName + " is not installed";
  return nullptr;
}

}  // namespace

std::unique_ptr<Desktop> MakeBatchDesktop(std::ostream& err) {
  std::string failure;
  if (const OpenDesktop open = LoadLibrary(failure)) {
    if (Desktop* desktop = open())
      return std::unique_ptr<Desktop>(desktop);
    failure = "the desktop cannot start";
  }
  err << "quorva-convert: no desktop: " << failure << "\n";
  return std::make_unique<NoDesktop>();
}

}  // namespace quorva
