#include "platform/files.h"

#include <filesystem>

namespace quorva {

bool Files::SameFile(const std::string& a, const std::string& b) {
  return FileExists(a) && CanonicalPath(a) == CanonicalPath(b);
}

bool Files::IsReadOnly(const std::string&) {
  return false;
}

void Files::MarkUnfinished(const std::string&) {}

void Files::MarkFinished(const std::string&) {}

std::string Files::CanonicalPath(const std::string& path) {
  return ActualPath(std::filesystem::path(path).lexically_normal().string());
}

FileError WriteLine(OutputFile& file, std::string_view text) {
  if (const FileError error = file.Write(text); error != FileError::None)
    return error;
  return file.Write("\r\n");
}

FileResult<std::string> Files::ReadFileStart(const std::string& path, std::size_t size) {
  FileResult<std::string> contents = ReadFile(path);
  if (contents.ok() && contents.value.size() > size)
    contents.value.resize(size);
  return contents;
}

FileError Files::WriteWholeFile(const std::string& path, std::string& contents) {
  FileResult<std::unique_ptr<OutputFile>> file = OpenOutput(path, WriteMode::Replace);
  if (!file.ok())
    return file.error;
  const FileError error = file.value->Write(contents);
  const FileError closed = file.value->Close();
  return error != FileError::None ? error : closed;
}

FileResult<LineReader> Files::ReadLines(const std::string& path, LineEnds ends) {
  FileResult<std::string> contents = ReadFile(path);
  if (!contents.ok())
    return {{}, contents.error};
  return {LineReader(std::move(contents.value), ends), FileError::None};
}

FileResult<LineReader> OpenForInput(Files& files, const std::string& path) {
  return files.ReadLines(path, LineEnds::Any);
}

FileResult<LineReader> OpenForLineInput(Files& files, const std::string& path) {
  return files.ReadLines(path, LineEnds::Basic);
}

}  // namespace quorva
