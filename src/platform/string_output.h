// An output "file" that is a text in memory: for a pass whose result the next pass reads.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace quorva {

class StringOutputFile : public OutputFile {
 public:
  explicit StringOutputFile(std::string& text) : text_(text) {}
  FileError Write(std::string_view bytes) override {
    text_.append(bytes);
    return FileError::None;
  }
  FileError Close() override { return FileError::None; }

 private:
  std::string& text_;
};

}  // namespace quorva
