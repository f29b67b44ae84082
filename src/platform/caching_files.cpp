#include "platform/caching_files.h"

#include <algorithm>

#include "basic/text.h"

namespace quorva {

namespace {

// The last component of a path.
std::string_view FileName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void CachingFiles::Forget(const std::string& path) {
  // Only a kept file of the same name, ignoring case, can be the one at path: the look-up on
  // disk is left out for the others.
  const std::string_view name = FileName(path);
  if (std::none_of(kept_.begin(), kept_.end(), [&](const auto& kept) {
        return EqualsIgnoreCase(FileName(kept.first.first), name);
      })) {
    return;
  }
  const std::string actual = Inner().ActualPath(path);
  std::erase_if(kept_, [&](const auto& kept) { return kept.first.first == actual; });
}

FileResult<LineReader> CachingFiles::ReadLines(const std::string& path, LineEnds ends) {
  const auto key = std::make_pair(Inner().ActualPath(path), ends);
  if (const auto kept = kept_.find(key); kept != kept_.end()) {
    LineReader reader = kept->second;
    reader.Rewind();
    return {std::move(reader), FileError::None};
  }
  FileResult<LineReader> read = Inner().ReadLines(path, ends);
  if (read.ok())
    kept_.emplace(key, read.value);
  return read;
}

FileResult<std::unique_ptr<OutputFile>> CachingFiles::OpenOutput(const std::string& path,
                                                                 WriteMode mode) {
  Forget(path);
  return Inner().OpenOutput(path, mode);
}

FileError CachingFiles::CopyFile(const std::string& from, const std::string& to) {
  Forget(to);
  const FileError error = Inner().CopyFile(from, to);
  if (error != FileError::None)
    return error;
  // The copy holds the source's bytes: what was kept of the source is the copy's too, so a
  // work copy made from a file just read is not read again.
  const std::string source = Inner().ActualPath(from);
  const std::string target = Inner().ActualPath(to);
  if (source == target)
    return error;
  std::vector<std::pair<Key, LineReader>> copies;
  for (const auto& [key, lines] : kept_) {
    if (key.first == source)
      copies.emplace_back(Key{target, key.second}, lines);
  }
  for (auto& [key, lines] : copies)
    kept_.insert_or_assign(std::move(key), std::move(lines));
  return error;
}

FileError CachingFiles::WriteWholeFile(const std::string& path, std::string& contents) {
  // Written through this object's OpenOutput, which drops what was kept of the file.
  const FileError error = Files::WriteWholeFile(path, contents);
  if (error == FileError::None) {
    kept_.insert_or_assign(Key{Inner().ActualPath(path), LineEnds::Any},
                           LineReader(std::move(contents), LineEnds::Any));
  }
  return error;
}

FileError CachingFiles::RemoveFile(const std::string& path) {
  Forget(path);
  return Inner().RemoveFile(path);
}

FileError CachingFiles::RenameFile(const std::string& from, const std::string& to) {
  Forget(from);
  Forget(to);
  return Inner().RenameFile(from, to);
}

FileError CachingFiles::MakeDirectory(const std::string& path) {
  kept_.clear();
  return Inner().MakeDirectory(path);
}

FileError CachingFiles::RemoveDirectory(const std::string& path) {
  kept_.clear();
  return Inner().RemoveDirectory(path);
}

}  // namespace quorva
