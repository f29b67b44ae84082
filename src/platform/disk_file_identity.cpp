// Which file a path reaches on disk, whatever way it takes there.
#include <filesystem>
#include <system_error>

#include "platform/disk_files.h"

namespace quorva {

namespace fs = std::filesystem;

bool DiskFiles::SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  const bool same = fs::equivalent(ActualPath(a), ActualPath(b), error);
  return !error && same;
}

std::string DiskFiles::CanonicalPath(const std::string& path) {
  const std::string actual = ActualPath(fs::path(path).lexically_normal().string());
  std::error_code error;
  const fs::path canonical = fs::weakly_canonical(actual, error);
  return error ? actual : canonical.string();
}

}  // namespace quorva
