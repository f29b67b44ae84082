// Files on the local file system (POSIX), with case-insensitive lookup of every component.
#pragma once

#include "platform/files.h"

namespace quorva {

class DiskFiles : public Files {
 public:
  FileResult<std::string> ReadFile(const std::string& path) override;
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
};

}  // namespace quorva
