#include "platform/files.h"

namespace quorva {

FileError WriteLine(OutputFile& file, std::string_view text) {
  if (const FileError error = file.Write(text); error != FileError::None)
    return error;
  return file.Write("\r\n");
}

namespace {
FileResult<LineReader> ReadWith(Files& files, const std::string& path,
                                Lines (*split)(std::string_view)) {
  FileResult<std::string> contents = files.ReadFile(path);
  if (!contents.ok())
    return {{}, contents.error};
  return {LineReader(split(contents.value)), FileError::None};
}
}  // namespace

FileResult<LineReader> OpenForInput(Files& files, const std::string& path) {
  return ReadWith(files, path, SplitLines);
}

FileResult<LineReader> OpenForLineInput(Files& files, const std::string& path) {
  return ReadWith(files, path, SplitBasicLines);
}

}  // namespace quorva
