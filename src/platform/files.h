// Access to files and directories with the semantics of the DOS file system that Visual Basic
// projects come from. Paths are native; a directory path may end with "/".
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.h"
#include "platform/lines.h"

namespace quorva {

// The value of a file operation, or the error that stopped it.
template <typename T>
struct FileResult {
  T value{};
  FileError error = FileError::None;
  bool ok() const { return error == FileError::None; }
};

// A file open for writing. Text written to it is passed through unchanged.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual FileError Write(std::string_view bytes) = 0;
  // Flushes and closes; an error here means the data may not all have reached the disk.
  virtual FileError Close() = 0;
};

// Writes text followed by CR LF, the line ending of every text file Quorva writes.
FileError WriteLine(OutputFile& file, std::string_view text);

enum class WriteMode { Replace, Append };

struct DirectoryEntry {
  std::string name;
  bool isDirectory = false;
};

// Every lookup of an existing file or directory is case-insensitive within its directory, an
// exact match first; a name that matches nothing is used as given (new files are created with
// the name as the caller spells it).
class Files {
 public:
  virtual ~Files() = default;

  // The whole contents of a file.
  virtual FileResult<std::string> ReadFile(const std::string& path) = 0;
  // The first bytes of a file, at most size of them (the whole file when it is no longer),
  // with the errors ReadFile gives. The default reads the whole file through ReadFile.
  virtual FileResult<std::string> ReadFileStart(const std::string& path, std::size_t size);
  // Opens a file for writing, creating it or (Replace) emptying it first.
  virtual FileResult<std::unique_ptr<OutputFile>> OpenOutput(const std::string& path,
                                                             WriteMode mode) = 0;
  // True when a regular file exists at the path.
  virtual bool FileExists(const std::string& path) = 0;
  virtual bool DirectoryExists(const std::string& path) = 0;
  // Copies a file's bytes; the target is replaced when it exists.
  virtual FileError CopyFile(const std::string& from, const std::string& to) = 0;
  virtual FileError RemoveFile(const std::string& path) = 0;
  // Renames a file, replacing the target when it exists; a file replaced so passes its
  // permission bits to the one that takes its place.
  virtual FileError RenameFile(const std::string& from, const std::string& to) = 0;
  virtual FileError MakeDirectory(const std::string& path) = 0;
  // Removes an empty directory.
  virtual FileError RemoveDirectory(const std::string& path) = 0;
  // The entries of a directory (without "." and ".."), sorted by name.
  virtual FileResult<std::vector<DirectoryEntry>> ListDirectory(const std::string& path) = 0;
  // The path as it exists on disk after the case-insensitive lookup of each component (the
  // path as given where nothing matches).
  virtual std::string ActualPath(const std::string& path) = 0;
  // True when both paths name one existing file, however they reach it (links, letter case,
  // "." and ".."). The default compares the paths after the lookup.
  virtual bool SameFile(const std::string& a, const std::string& b);
  // The path with "." and ".." resolved and, where the files are real, every link followed;
  // the parts that do not exist are kept as given. The default resolves them lexically.
  virtual std::string CanonicalPath(const std::string& path);

  // True when the file exists and may not be changed: no one may write to it, as to a file
  // with DOS's read-only attribute (the default: false).
  virtual bool IsReadOnly(const std::string& path);
  // Marks a file that does not exist yet as one this run is about to make and has not
  // finished: should the run be interrupted, it is removed. A path that exists is not marked,
  // so that no file the run did not make is ever removed. Removing the file ends its mark; a
  // rename carries the mark to a name that did not exist (a file replaced keeps what it had).
  // The default keeps no marks.
  virtual void MarkUnfinished(const std::string& path);
  // The file is finished: it stays, whatever becomes of the run.
  virtual void MarkFinished(const std::string& path);

  // Writes the file's whole contents, creating it or replacing it, as OpenOutput (Replace),
  // one Write and Close do, whose first error it gives. An implementation that keeps what it
  // read may keep the contents as what the file holds; contents is left as it was when it
  // returns an error, and may be taken otherwise.
  virtual FileError WriteWholeFile(const std::string& path, std::string& contents);

  // A text file's lines, split by the given rule. An implementation may keep what it read
  // until a file is changed through it or ForgetReads is called.
  virtual FileResult<LineReader> ReadLines(const std::string& path, LineEnds ends);
  // Drops whatever was kept from earlier reads. Choosing a project or a form starts with it:
  // the conversion then works on the files as they were when the form was chosen.
  virtual void ForgetReads() {}
};

// Reads a text file's lines (CR LF, lone CR and lone LF end a line).
FileResult<LineReader> OpenForInput(Files& files, const std::string& path);
// Reads a text file's lines the way Basic's Line Input does (see SplitBasicLines).
FileResult<LineReader> OpenForLineInput(Files& files, const std::string& path);

}  // namespace quorva
