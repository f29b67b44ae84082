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
  for (std::size_t slot = 0; slot < kCapacity; ++slot) {
    if (states_[slot].load() != kFree)
      continue;
    // Marked as being written first: a reader passes over the slot until the path is whole.
    states_[slot].store(kWriting);
    std::memcpy(paths_[slot], path.data(), path.size());
    paths_[slot][path.size()] = '\0';
    states_[slot].store(kHeld);
    return true;
  }
  return false;
}

void UnfinishedFiles::Remove(std::string_view path) {
  for (std::size_t slot = 0; slot < kCapacity; ++slot) {
    if (states_[slot].load() == kHeld && Holds(paths_[slot], path))
      states_[slot].store(kFree);
  }
}

bool UnfinishedFiles::Contains(std::string_view path) const {
  for (std::size_t slot = 0; slot < kCapacity; ++slot) {
    if (states_[slot].load() == kHeld && Holds(paths_[slot], path))
      return true;
  }
  return false;
}

std::vector<std::string> UnfinishedFiles::Paths() const {
  std::vector<std::string> paths;
  for (std::size_t slot = 0; slot < kCapacity; ++slot) {
    if (states_[slot].load() == kHeld)
      paths.emplace_back(paths_[slot]);
  }
  return paths;
}

void UnfinishedFiles::RemoveAll() const noexcept {
  for (std::size_t slot = 0; slot < kCapacity; ++slot) {
    if (states_[slot].load() == kHeld)
      ::unlink(paths_[slot]);
  }
}

UnfinishedFiles& ProcessUnfinishedFiles() {
  // Constant-initialised: no guard, and no page of it written before a file is marked.
  constinit static UnfinishedFiles files;
  return files;
}

}  // namespace quorva
