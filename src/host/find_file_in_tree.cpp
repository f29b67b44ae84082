#include "host/find_file_in_tree.h"

#include <optional>
#include <vector>

#include "basic/text.h"

namespace quorva {

namespace {

// Kernel file systems: endless or huge, and never holding a DOS program.
bool IsSystemDirectory(std::string_view nativeDirectory) {
  return nativeDirectory == "/proc/" || nativeDirectory == "/sys/" || nativeDirectory == "/dev/";
}

// The subdirectories of a native directory that the search enters, in listing order.
std::vector<std::string> Subdirectories(Files& files, const std::string& nativeDirectory) {
  std::vector<std::string> names;
  // A directory that cannot be read counts as empty.
  const FileResult<std::vector<DirectoryEntry>> listing = files.ListDirectory(nativeDirectory);
  if (!listing.ok())
    return names;
  for (const DirectoryEntry& entry : listing.value) {
    // A link is not a directory entry here, so links to directories are never followed.
    if (entry.isDirectory && entry.name.find('.') == std::string::npos &&
        !IsSystemDirectory(nativeDirectory + entry.name + "/")) {
      names.push_back(entry.name);
    }
  }
  return names;
}

std::string Search(Files& files, const std::string& dosDirectory,
                   const std::string& nativeDirectory, std::string_view file) {
  const std::vector<std::string> subdirectories = Subdirectories(files, nativeDirectory);
  std::string result;
  for (const std::string& name : subdirectories) {
    if (files.FileExists(nativeDirectory + name + "/" + std::string(file))) {
      result += dosDirectory + name + "\\";
      result += LB;
      result += ",";
    }
  }
  for (const std::string& name : subdirectories) {
    const std::string nested =
        Search(files, dosDirectory + name + "\\", nativeDirectory + name + "/", file);
    if (nested.size() > 2) {
      result += nested;
      result += LB;
      result += ",";
    }
  }
  return result;
}

}  // namespace

std::string FindFileInTree(Files& files, const DriveTable& drives, std::string_view root,
                           std::string_view file) {
  std::string dosRoot(root);
  if (dosRoot.empty() || dosRoot.back() != '\\')
    dosRoot += '\\';
  const std::optional<std::string> nativeRoot = DosToNativePath(dosRoot, "/", drives);
  if (!nativeRoot)
    return {};
  std::string native = *nativeRoot;
  if (native.empty() || native.back() != '/')
    native += '/';
  return Search(files, dosRoot, native, file);
}

}  // namespace quorva
