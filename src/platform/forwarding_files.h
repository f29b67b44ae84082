// Files that pass every operation on to other files; a base for files that change a few.
// Reading lines is left to Files::ReadLines, which reads through this object's ReadFile, so a
// ReadFile that a derived class changes applies to lines too.
#pragma once

#include "platform/files.h"

namespace quorva {

class ForwardingFiles : public Files {
 public:
  explicit ForwardingFiles(Files& files) : files_(files) {}

  FileResult<std::string> ReadFile(const std::string& path) override {
    return files_.ReadFile(path);
  }
  FileResult<std::unique_ptr<OutputFile>> OpenOutput(const std::string& path,
                                                     WriteMode mode) override {
    return files_.OpenOutput(path, mode);
  }
  bool FileExists(const std::string& path) override { return files_.FileExists(path); }
  bool DirectoryExists(const std::string& path) override { return files_.DirectoryExists(path); }
  FileError CopyFile(const std::string& from, const std::string& to) override {
    return files_.CopyFile(from, to);
  }
  FileError RemoveFile(const std::string& path) override { return files_.RemoveFile(path); }
  FileError RenameFile(const std::string& from, const std::string& to) override {
    return files_.RenameFile(from, to);
  }
  FileError MakeDirectory(const std::string& path) override { return files_.MakeDirectory(path); }
  FileError RemoveDirectory(const std::string& path) override {
    return files_.RemoveDirectory(path);
  }
  FileResult<std::vector<DirectoryEntry>> ListDirectory(const std::string& path) override {
    return files_.ListDirectory(path);
  }
  std::string ActualPath(const std::string& path) override { return files_.ActualPath(path); }
  bool SameFile(const std::string& a, const std::string& b) override {
    return files_.SameFile(a, b);
  }
  std::string CanonicalPath(const std::string& path) override { return files_.CanonicalPath(path); }
  void ForgetReads() override { files_.ForgetReads(); }
  bool IsReadOnly(const std::string& path) override { return files_.IsReadOnly(path); }
  void MarkUnfinished(const std::string& path) override { files_.MarkUnfinished(path); }
  void MarkFinished(const std::string& path) override { files_.MarkFinished(path); }

 protected:
  Files& Inner() { return files_; }

 private:
  Files& files_;
};

}  // namespace quorva
