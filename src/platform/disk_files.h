// Files on the local file system (POSIX), with case-insensitive lookup of every component.
#pragma once

#include "platform/files.h"
#include "platform/unfinished_files.h"

namespace quorva {

class DiskFiles : public Files {
 public:
  // Unfinished files are marked in the table given; without one, no marks are kept.
  explicit DiskFiles(UnfinishedFiles* unfinished = nullptr) : unfinished_(unfinished) {}

  FileResult<std::string> ReadFile(const std::string& path) override;
  FileResult<std::string> ReadFileStart(const std::string& path, std::size_t size) override;
  FileResult<std::unique_ptr<OutputFile>> OpenOutput(const std::string& path,
                                                     WriteMode mode) override;
  bool FileExists(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override;
  FileError CopyFile(const std::string& from, const std::string& to) override;
  FileError RemoveFile(const std::string& path) override;
  FileError RenameFile(const std::string& from, const std::string& to) override;
  FileError MakeDirectory(const std::string& path) override;
  FileError RemoveDirectory(const std::string& path) override;
  FileResult<std::vector<DirectoryEntry>> ListDirectory(const std::string& path) override;
  std::string ActualPath(const std::string& path) override;
  // By device and inode.
  bool SameFile(const std::string& a, const std::string& b) override;
  std::string CanonicalPath(const std::string& path) override;
  // No write permission for anyone: what Wine shows as DOS's read-only attribute.
  bool IsReadOnly(const std::string& path) override;
  void MarkUnfinished(const std::string& path) override;
  void MarkFinished(const std::string& path) override;

 private:
  // Ends the mark of the file at its actual path, if it has one.
  void Unmark(const std::string& actual);

  UnfinishedFiles* unfinished_;
};

}  // namespace quorva
