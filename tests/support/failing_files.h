// Files that make one chosen operation fail, for tests that fail every operation of a flow in
// turn. Every operation that can fail counts: reading, opening, writing, closing, copying,
// removing, renaming, making, removing and listing directories. Existence tests and path
// lookups do not fail and do not count.
#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

namespace quorva::testing {

class FailingFiles : public Files {
 public:
  // failAt is 1-based; 0 fails nothing (and counts the operations).
  FailingFiles(Files& files, std::size_t failAt, FileError error)
      : files_(files), failAt_(failAt), error_(error) {}

  std::size_t Operations() const { return count_; }
  // What the failed operation was ("RemoveFile path"), or empty when none failed.
  const std::string& FailedOperation() const { return failed_; }

  FileResult<std::string> ReadFile(const std::string& path) override {
    if (Fails("ReadFile " + path))
      return {{}, error_};
    return files_.ReadFile(path);
  }
  FileResult<std::unique_ptr<OutputFile>> OpenOutput(const std::string& path,
                                                     WriteMode mode) override;
  bool FileExists(const std::string& path) override { return files_.FileExists(path); }
  bool DirectoryExists(const std::string& path) override { return files_.DirectoryExists(path); }
  FileError CopyFile(const std::string& from, const std::string& to) override {
    return Fails("CopyFile " + from + " " + to) ? error_ : files_.CopyFile(from, to);
  }
  FileError RemoveFile(const std::string& path) override {
    return Fails("RemoveFile " + path) ? error_ : files_.RemoveFile(path);
  }
  FileError RenameFile(const std::string& from, const std::string& to) override {
    return Fails("RenameFile " + from + " " + to) ? error_ : files_.RenameFile(from, to);
  }
  FileError MakeDirectory(const std::string& path) override {
    return Fails("MakeDirectory " + path) ? error_ : files_.MakeDirectory(path);
  }
  FileError RemoveDirectory(const std::string& path) override {
    return Fails("RemoveDirectory " + path) ? error_ : files_.RemoveDirectory(path);
  }
  FileResult<std::vector<DirectoryEntry>> ListDirectory(const std::string& path) override {
    if (Fails("ListDirectory " + path))
      return {{}, error_};
    return files_.ListDirectory(path);
  }
  std::string ActualPath(const std::string& path) override { return files_.ActualPath(path); }
  bool SameFile(const std::string& a, const std::string& b) override {
    return files_.SameFile(a, b);
  }
  std::string CanonicalPath(const std::string& path) override { return files_.CanonicalPath(path); }
  bool IsReadOnly(const std::string& path) override { return files_.IsReadOnly(path); }
  void MarkUnfinished(const std::string& path) override { files_.MarkUnfinished(path); }
  void MarkFinished(const std::string& path) override { files_.MarkFinished(path); }

  // True when this operation is the one to fail.
  bool Fails(const std::string& operation) {
    if (++count_ != failAt_)
      return false;
    failed_ = operation;
    return true;
  }
  FileError Error() const { return error_; }

 private:
  Files& files_;
  std::size_t failAt_;
  FileError error_;
  std::size_t count_ = 0;
  std::string failed_;
};

// An output file whose first write and close count as operations of its FailingFiles (a
// later write fails the same way the first does, and a flow writes thousands of lines).
class FailingOutputFile : public OutputFile {
 public:
  FailingOutputFile(FailingFiles& owner, std::unique_ptr<OutputFile> file, std::string path)
      : owner_(owner), file_(std::move(file)), path_(std::move(path)) {}
  FileError Write(std::string_view bytes) override {
    if (!written_) {
      written_ = true;
      if (owner_.Fails("Write " + path_)) {
        failed_ = true;
        return owner_.Error();
      }
    }
    // A file whose write failed stays failed, as a full disk does.
    return failed_ ? owner_.Error() : file_->Write(bytes);
  }
  FileError Close() override {
    const FileError closed = file_->Close();
    if (closed_)
      return closed;
    closed_ = true;
    if (owner_.Fails("Close " + path_))
      return owner_.Error();
    return closed;
  }

 private:
  FailingFiles& owner_;
  std::unique_ptr<OutputFile> file_;
  std::string path_;
  bool closed_ = false;
  bool written_ = false;
  bool failed_ = false;
};

inline FileResult<std::unique_ptr<OutputFile>> FailingFiles::OpenOutput(const std::string& path,
                                                                        WriteMode mode) {
  if (Fails("OpenOutput " + path))
    return {nullptr, error_};
  FileResult<std::unique_ptr<OutputFile>> opened = files_.OpenOutput(path, mode);
  if (!opened.ok())
    return opened;
  return {std::make_unique<FailingOutputFile>(*this, std::move(opened.value), path),
          FileError::None};
}

}  // namespace quorva::testing
