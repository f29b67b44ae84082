#include "platform/unfinished_files.h"

#include <unistd.h>

#include <cstring>

namespace quorva {

namespace {

bool Holds(const char* held, std::string_view path) {
  return std::strlen(held) == path.size() && std::memcmp(held, path.data(), path.size()) == 0;
}

}  // namespace

bool UnfinishedFiles::Add(std::string_view path) {
  if (path.empty() || path.size() >= PATH_MAX || Contains(path))
    return false;
  for (Slot& slot : slots_) {
    if (slot.state.load() != kFree)
      continue;
    // Marked as being written first: a reader passes over the slot until the path is whole.
    slot.state.store(kWriting);
    std::memcpy(slot.path, path.data(), path.size());
    slot.path[path.size()] = '\0';
    slot.state.store(kHeld);
    return true;
  }
  return false;
}

void UnfinishedFiles::Remove(std::string_view path) {
  for (Slot& slot : slots_) {
    if (slot.state.load() == kHeld && Holds(slot.path, path))
      slot.state.store(kFree);
  }
}

bool UnfinishedFiles::Contains(std::string_view path) const {
  for (const Slot& slot : slots_) {
    if (slot.state.load() == kHeld && Holds(slot.path, path))
      return true;
  }
  return false;
}

std::vector<std::string> UnfinishedFiles::Paths() const {
  std::vector<std::string> paths;
  for (const Slot& slot : slots_) {
    if (slot.state.load() == kHeld)
      paths.emplace_back(slot.path);
  }
  return paths;
}

void UnfinishedFiles::RemoveAll() const noexcept {
  for (const Slot& slot : slots_) {
    if (slot.state.load() == kHeld)
      ::unlink(slot.path);
  }
}

UnfinishedFiles& ProcessUnfinishedFiles() {
  static UnfinishedFiles files;
  return files;
}

}  // namespace quorva
