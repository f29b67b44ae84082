#include "platform/disk_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "basic/text.h"

namespace quorva {

namespace {

// The directory holding a path's last component ("." for a bare name).
std::string ParentOf(const std::string& path) {
  std::size_t end = path.size();
  while (end > 1 && path[end - 1] == '/')
    --end;
  const std::size_t slash = path.rfind('/', end - 1);
  if (slash == std::string::npos || end == 0)
    return ".";
  if (slash == 0)
    return "/";
  return path.substr(0, slash);
}

// The last component of a path as written (without trailing slashes).
std::string LastComponent(const std::string& path) {
  std::size_t end = path.size();
  while (end > 1 && path[end - 1] == '/')
    --end;
  const std::size_t slash = path.rfind('/', end - 1);
  const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(begin, end - begin);
}

bool IsDirectoryOnDisk(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool EntryExists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// The error of a failed call on a file: ENOENT is "Path not found" when the directory that
// should hold the file is missing, "File not found" when only the file is.
FileError FileCallError(int errnoValue, const std::string& actualPath) {
  if (errnoValue == ENOENT && !IsDirectoryOnDisk(ParentOf(actualPath))) {
    return FileError::PathNotFound;
  }
  return FileErrorFromErrno(errnoValue);
}

// The error of a failed call on a directory: a missing directory is "Path not found".
FileError DirectoryCallError(int errnoValue) {
  return errnoValue == ENOENT ? FileError::PathNotFound : FileErrorFromErrno(errnoValue);
}

// The entry of directory whose name equals component ignoring case; empty when none does.
// Where several do, the first in byte order is taken, so the choice does not depend on the
// order the directory lists them in.
std::string FindIgnoringCase(const std::string& directory, std::string_view component) {
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr)
    return {};
  std::string found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (EqualsIgnoreCase(name, component) && (found.empty() || name < found))
      found = name;
  }
  ::closedir(dir);
  return found;
}

int OpenRetrying(const std::string& path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Writes all bytes, going on after partial writes and interruptions; 0 or an errno value.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Reads a file's bytes, at most limit of them; 0 or an errno value. A directory is refused
// with EISDIR.
int ReadAll(const std::string& path, std::string& contents,
            std::size_t limit = static_cast<std::size_t>(-1)) {
  const int fd = OpenRetrying(path, O_RDONLY);
  if (fd < 0)
    return errno;
  int error = 0;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    error = EISDIR;
  } else {
    if (S_ISREG(info.st_mode) && info.st_size > 0) {
      contents.reserve(std::min(static_cast<std::size_t>(info.st_size), limit));
    }
    char buffer[65536];
    while (contents.size() < limit) {
      const ssize_t count = ::read(fd, buffer, std::min(sizeof buffer, limit - contents.size()));
      if (count < 0) {
        if (errno == EINTR)
          continue;
        error = errno;
        break;
      }
      if (count == 0)
        break;
      contents.append(buffer, static_cast<std::size_t>(count));
    }
  }
  ::close(fd);
  return error;
}

// Writes go through a buffer, so that a file written line by line costs few system calls; an
// error of a delayed write is reported by the Write that flushes, or by Close.
class DiskOutputFile final : public OutputFile {
 public:
  explicit DiskOutputFile(int fd) : fd_(fd) {}
  ~DiskOutputFile() override { Close(); }
  DiskOutputFile(const DiskOutputFile&) = delete;
  DiskOutputFile& operator=(const DiskOutputFile&) = delete;

  FileError Write(std::string_view bytes) override {
    if (fd_ < 0)
      return FileError::PathFileAccessError;
    if (firstError_ != FileError::None)
      return firstError_;
    // A text as large as the buffer goes out as it is, after what the buffer holds, rather
    // than through a copy of it.
    if (bytes.size() >= kBufferSize) {
      if (Flush() == FileError::None) {
        if (const int error = WriteAll(fd_, bytes); error != 0)
          firstError_ = FileErrorFromErrno(error);
      }
      return firstError_;
    }
    buffer_.append(bytes);
    if (buffer_.size() >= kBufferSize)
      return Flush();
    return FileError::None;
  }

  // Reports the first write error as well, so a caller that checks only Close still learns
  // that the file is incomplete.
  FileError Close() override {
    if (fd_ >= 0) {
      Flush();
      // close() is not retried on EINTR: on Linux the descriptor is gone either way.
      if (::close(fd_) != 0 && firstError_ == FileError::None) {
        firstError_ = FileErrorFromErrno(errno);
      }
      fd_ = -1;
    }
    return firstError_;
  }

 private:
  static constexpr std::size_t kBufferSize = 64 * 1024;

  FileError Flush() {
    if (firstError_ == FileError::None && !buffer_.empty()) {
      if (const int error = WriteAll(fd_, buffer_); error != 0)
        firstError_ = FileErrorFromErrno(error);
    }
    buffer_.clear();
    return firstError_;
  }

  int fd_;
  std::string buffer_;
  FileError firstError_ = FileError::None;
};

}  // namespace

std::string DiskFiles::ActualPath(const std::string& path) {
  // A path that exists as given matches exactly at every component; a new file in an existing
  // directory needs only its own name looked up.
  if (EntryExists(path))
    return path;
  const std::size_t lastSlash = path.rfind('/');
  if (lastSlash != std::string::npos && lastSlash + 1 < path.size()) {
    const std::string parent = lastSlash == 0 ? std::string("/") : path.substr(0, lastSlash);
    const std::string_view name(path.data() + lastSlash + 1, path.size() - lastSlash - 1);
    if (name != "." && name != ".." && IsDirectoryOnDisk(parent)) {
      const std::string found = FindIgnoringCase(parent, name);
      return path.substr(0, lastSlash + 1) + (found.empty() ? std::string(name) : found);
    }
  }
  std::string result;    // the components resolved so far, each followed by its "/"
  bool missing = false;  // a component matched nothing, so nothing below it exists
  std::size_t begin = 0;
  for (;;) {
    const std::size_t slash = path.find('/', begin);
    const std::size_t end = slash == std::string::npos ? path.size() : slash;
    const std::string_view component(path.data() + begin, end - begin);
    if (missing || component.empty() || component == "." || component == ".." ||
        EntryExists(result + std::string(component))) {
      result += component;
    } else {
      const std::string found = FindIgnoringCase(result.empty() ? "." : result, component);
      if (found.empty()) {
        missing = true;
        result += component;
      } else {
        result += found;
      }
    }
    if (slash == std::string::npos)
      break;
    result += '/';
    begin = slash + 1;
  }
  return result;
}

FileResult<std::string> DiskFiles::ReadFile(const std::string& path) {
  const std::string actual = ActualPath(path);
  FileResult<std::string> result;
  if (const int error = ReadAll(actual, result.value); error != 0) {
    result.value.clear();
    result.error = FileCallError(error, actual);
  }
  return result;
}

FileResult<std::string> DiskFiles::ReadFileStart(const std::string& path, std::size_t size) {
  const std::string actual = ActualPath(path);
  FileResult<std::string> result;
  if (const int error = ReadAll(actual, result.value, size); error != 0) {
    result.value.clear();
    result.error = FileCallError(error, actual);
  }
  return result;
}

FileResult<std::unique_ptr<OutputFile>> DiskFiles::OpenOutput(const std::string& path,
                                                              WriteMode mode) {
  const std::string actual = ActualPath(path);
  const int flags = O_WRONLY | O_CREAT | (mode == WriteMode::Append ? O_APPEND : O_TRUNC);
  const int fd = OpenRetrying(actual, flags, 0666);
  if (fd < 0) {
    const int error = errno;
    Unmark(actual);  // never made
    return {nullptr, FileCallError(error, actual)};
  }
  return {std::make_unique<DiskOutputFile>(fd), FileError::None};
}

bool DiskFiles::FileExists(const std::string& path) {
  struct stat info {};
  // A file at the path as given needs no look-up of its components.
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
    return true;
  return ::stat(ActualPath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DiskFiles::DirectoryExists(const std::string& path) {
  return IsDirectoryOnDisk(ActualPath(path));
}

namespace {

// Copies the open source into a target just created, through a small buffer; 0 or an errno
// value, with readError telling which side failed.
int StreamCopy(int in, int out, bool& readError) {
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(in, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR)
        continue;
      readError = true;
      return errno;
    }
    if (count == 0)
      return 0;
    if (const int error = WriteAll(out, std::string_view(buffer, static_cast<std::size_t>(count))))
      return error;
  }
}

}  // namespace

FileError DiskFiles::CopyFile(const std::string& from, const std::string& to) {
  const std::string source = ActualPath(from);
  // A target that does not exist yet is created and filled as the source is read; a failure
  // removes it again, so nothing of the user's is lost.
  if (const int in = OpenRetrying(source, O_RDONLY); in >= 0) {
    struct stat info {};
    if (::fstat(in, &info) == 0 && S_ISREG(info.st_mode)) {
      const std::string target = ActualPath(to);
      if (const int out = OpenRetrying(target, O_WRONLY | O_CREAT | O_EXCL, 0666); out >= 0) {
        bool readError = false;
        int error = StreamCopy(in, out, readError);
        ::close(in);
        if (::close(out) != 0 && error == 0)
          error = errno;
        if (error == 0)
          return FileError::None;
        ::unlink(target.c_str());
        Unmark(target);
        return readError ? FileCallError(error, source) : FileErrorFromErrno(error);
      }
    }
    ::close(in);
  }
  // Otherwise the source is read whole before the target is opened: a read error leaves an
  // existing target untouched, and copying a file onto itself cannot empty it.
  std::string contents;
  if (const int error = ReadAll(source, contents); error != 0) {
    return FileCallError(error, source);
  }
  const std::string target = ActualPath(to);
  const int fd = OpenRetrying(target, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) {
    const int openError = errno;
    Unmark(target);
    return FileCallError(openError, target);
  }
  int error = WriteAll(fd, contents);
  if (::close(fd) != 0 && error == 0)
    error = errno;
  if (error != 0) {
    ::unlink(target.c_str());  // a partial copy is worse than none
    Unmark(target);
    return FileErrorFromErrno(error);
  }
  return FileError::None;
}

FileError DiskFiles::RemoveFile(const std::string& path) {
  const std::string actual = ActualPath(path);
  struct stat info {};
  if (::lstat(actual.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    return FileErrorFromErrno(EISDIR);
  }
  if (::unlink(actual.c_str()) != 0) {
    const int error = errno;
    if (error == ENOENT)
      Unmark(actual);
    return FileCallError(error, actual);
  }
  Unmark(actual);
  return FileError::None;
}

FileError DiskFiles::RenameFile(const std::string& from, const std::string& to) {
  const std::string source = ActualPath(from);
  std::string target = ActualPath(to);
  // A target that resolves to the source itself is a change of letter case only: keep the
  // new spelling of the last component.
  if (target == source) {
    std::string directory = ActualPath(ParentOf(to));
    if (directory.back() != '/')
      directory += '/';
    target = directory + LastComponent(to);
  }
  // An unfinished file stays unfinished under a new name; a file it replaces keeps its mark,
  // or its want of one, and passes on its permission bits (a read-only project file stays
  // read-only, a private one private).
  struct stat replaced {};
  const bool replacing = ::lstat(target.c_str(), &replaced) == 0;
  const bool markMoves =
      unfinished_ != nullptr && !replacing && target != source && unfinished_->Contains(source);
  if (markMoves)
    unfinished_->Add(target);
  if (replacing && S_ISREG(replaced.st_mode) && target != source)
    ::chmod(source.c_str(), replaced.st_mode & 0777);
  if (::rename(source.c_str(), target.c_str()) == 0) {
    if (target != source)
      Unmark(source);
    return FileError::None;
  }
  const int error = errno;
  if (markMoves)
    Unmark(target);
  if (error == ENOENT) {
    if (!IsDirectoryOnDisk(ParentOf(source)))
      return FileError::PathNotFound;
    if (!EntryExists(source))
      return FileError::FileNotFound;
    return FileError::PathNotFound;  // the target's directory is missing
  }
  return FileErrorFromErrno(error);
}

bool DiskFiles::IsReadOnly(const std::string& path) {
  struct stat info {};
  return ::stat(ActualPath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

void DiskFiles::MarkUnfinished(const std::string& path) {
  if (unfinished_ == nullptr)
    return;
  const std::string actual = ActualPath(path);
  if (!EntryExists(actual))
    unfinished_->Add(actual);
}

void DiskFiles::MarkFinished(const std::string& path) {
  Unmark(ActualPath(path));
}

void DiskFiles::Unmark(const std::string& actual) {
  if (unfinished_ != nullptr)
    unfinished_->Remove(actual);
}

FileError DiskFiles::MakeDirectory(const std::string& path) {
  if (::mkdir(ActualPath(path).c_str(), 0777) != 0)
    return DirectoryCallError(errno);
  return FileError::None;
}

FileError DiskFiles::RemoveDirectory(const std::string& path) {
  if (::rmdir(ActualPath(path).c_str()) != 0)
    return DirectoryCallError(errno);
  return FileError::None;
}

FileResult<std::vector<DirectoryEntry>> DiskFiles::ListDirectory(const std::string& path) {
  const std::string actual = ActualPath(path);
  FileResult<std::vector<DirectoryEntry>> result;
  DIR* dir = ::opendir(actual.c_str());
  if (dir == nullptr) {
    result.error = DirectoryCallError(errno);
    return result;
  }
  const std::string prefix = actual.empty() || actual.back() == '/' ? actual : actual + "/";
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) {
      if (errno != 0)
        result.error = FileErrorFromErrno(errno);
      break;
    }
    const std::string name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    bool isDirectory = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN) {
      struct stat info {};
      isDirectory = ::lstat((prefix + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    result.value.push_back({name, isDirectory});
  }
  ::closedir(dir);
  if (!result.ok()) {
    result.value.clear();
    return result;
  }
  std::sort(result.value.begin(), result.value.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return result;
}

}  // namespace quorva
