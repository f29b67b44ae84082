// The files a run is making and has not finished (temporary files, outputs being written), kept
// where the handler of an interrupting signal can remove them.
#pragma once

#include <limits.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// A fixed table of paths, changed by one thread and read without locks: a signal handler that
// interrupts a change sees every entry either whole or not at all.
class UnfinishedFiles {
 public:
  static constexpr std::size_t kCapacity = 128;

  // Adds a path; false when the table is full or the path too long (the file is then not
  // removed by RemoveAll). A path already there is not added twice.
  bool Add(std::string_view path);
  void Remove(std::string_view path);
  bool Contains(std::string_view path) const;
  // The paths held, in no particular order.
  std::vector<std::string> Paths() const;
  // Removes the file of every path held. Safe in a signal handler: it calls unlink only.
  void RemoveAll() const noexcept;

 private:
  enum State : int { kFree = 0, kWriting = 1, kHeld = 2 };
  // The states side by side, apart from the paths: a walk over the table reads one small
  // array, and a path's memory is touched only once a file is held there. All zero (free)
  // from the start, so the process's table costs nothing until it is used.
  std::array<std::atomic<int>, kCapacity> states_{};
  char paths_[kCapacity][PATH_MAX]{};
};

// The one table of this process, which the interrupt handling removes the files of.
UnfinishedFiles& ProcessUnfinishedFiles();

}  // namespace quorva
