// A file's new contents written beside it under a temporary name and then renamed over it, so
// that the file holds either what it held before or all of the new contents.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace quorva {

class StagedFile {
 public:
  // destination is a file in directory (a native directory ending with "/").
  StagedFile(Files& files, std::string directory, std::string destination);
  // Removes the temporary file unless it was put in place.
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Writes the bytes under a free temporary name in the directory; on failure nothing of them
  // stays behind.
  FileError Write(std::string_view bytes);
  // Renames the written file over the destination. A destination that exists in another letter
  // case then takes the spelling given.
  FileError Commit();

 private:
  void Discard();

  Files& files_;
  std::string directory_;
  std::string destination_;
  std::string temporary_;  // the written file's path until it is committed or discarded
};

}  // namespace quorva
