// Files held in memory, with the same DOS semantics as the disk's: for fuzzing and tests, where
// no input should touch the disk.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace quorva {

class MemoryFiles : public Files {
 public:
  MemoryFiles();

  // Puts a file at an absolute path, making the directories above it.
  void AddFile(const std::string& path, std::string bytes);
  // Makes a directory and the ones above it.
  void AddDirectory(const std::string& path);
  // Drops every file and directory but the root.
  void Clear();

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
  // Resolved lexically: "." and ".." go, relative paths are taken from the root.
  std::string ActualPath(const std::string& path) override;

 private:
  friend class MemoryOutputFile;

  // The error for a path that names nothing: whether its directory exists decides.
  FileError MissingError(const std::string& actualPath) const;
  bool IsDirectory(const std::string& actualPath) const {
    return directories_.contains(actualPath);
  }
  // The children of a directory, by name.
  std::map<std::string, bool> Children(const std::string& actualDirectory) const;
  // The first child of a directory, in name order, whose name equals name in any letter case.
  std::optional<std::string> ChildInAnyCase(const std::string& actualDirectory,
                                            std::string_view name) const;

  std::map<std::string, std::string> files_;  // absolute normal path to bytes
  std::set<std::string> directories_;         // absolute normal paths, the root "/" included
};

}  // namespace quorva
