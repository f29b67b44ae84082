#include "platform/program_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

namespace quorva {

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Candidates(const ProgramLibrary& library) {
  std::vector<fs::path> candidates;
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    candidates.push_back(self.parent_path() / library.fileName);
    if (!library.installedDir.empty())
      candidates.push_back(self.parent_path().parent_path() / library.installedDir /
                           library.fileName);
  }
  if (!library.buildDir.empty())
    candidates.push_back(fs::path(library.buildDir) / library.fileName);
  return candidates;
}

}  // namespace

void* OpenProgramLibraryEntry(const ProgramLibrary& library, const char* entryName,
                              std::string& failure) {
  for (const fs::path& candidate : Candidates(library)) {
    std::error_code error;
    if (!fs::is_regular_file(candidate, error))
      continue;
    void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = ::dlerror();
      failure = why ? why : library.description + " cannot be loaded";
      continue;
    }
    if (void* entry = ::dlsym(handle, entryName))
      return entry;
    failure = candidate.string() + " is not " + library.description;
  }
  if (failure.empty())
    failure = library.description + " " + library.fileName + " is not installed";
  return nullptr;
}

}  // namespace quorva
