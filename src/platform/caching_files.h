// Files that keep the lines of the text files read, so that a step that looks at one file in
// several ways reads it once. Anything written through them drops what was kept of the file
// written; a copy keeps what was kept of its source.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/forwarding_files.h"

namespace quorva {

class CachingFiles : public ForwardingFiles {
 public:
  explicit CachingFiles(Files& files) : ForwardingFiles(files) {}

  FileResult<LineReader> ReadLines(const std::string& path, LineEnds ends) override;
  // Read as the files below read it: these files read the same bytes their ReadFile does.
  FileResult<std::string> ReadFileStart(const std::string& path, std::size_t size) override {
    return Inner().ReadFileStart(path, size);
  }
  void ForgetReads() override { kept_.clear(); }

  FileResult<std::unique_ptr<OutputFile>> OpenOutput(const std::string& path,
                                                     WriteMode mode) override;
  FileError CopyFile(const std::string& from, const std::string& to) override;
  // Keeps the contents written as the file's lines (CR LF, lone CR and lone LF end a line),
  // so that reading the file back reads nothing.
  FileError WriteWholeFile(const std::string& path, std::string& contents) override;
  FileError RemoveFile(const std::string& path) override;
  FileError RenameFile(const std::string& from, const std::string& to) override;
  FileError MakeDirectory(const std::string& path) override;
  FileError RemoveDirectory(const std::string& path) override;

 private:
  // Drops what was kept of the file at path.
  void Forget(const std::string& path);

  // Keyed by the path as it is on disk and the splitting rule.
  using Key = std::pair<std::string, LineEnds>;
  std::map<Key, LineReader> kept_;
};

}  // namespace quorva
