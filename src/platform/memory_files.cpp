/*
 * Keeps a file tree in two sorted containers, a map from path to bytes and a set of directories.
 * The file operations first resolve their path with ActualPath, which normalizes it and matches
 * letter case, and use the result as the key; the private helpers expect paths already in that
 * form. Opening, renaming and making a directory require the parent to be in the set, and a
 * directory is removed only when it has no children, because path lookup relies on ancestors being
 * present.
 */
#include "platform/memory_files.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "basic/text.h"

namespace quorva {

namespace {

// Whether the path is absolute, with no empty, "." or ".." component and no trailing "/"
// (the root aside): such a path is its own normal form.
bool IsNormal(const std::string& path) {
  if (!path.starts_with('/'))
    return false;
  if (path.size() == 1)
    return true;
  // The bound is inclusive so that a trailing slash is seen: for "/a/" begin reaches 3, the size,
  // and the empty component there rejects the path.
  for (std::size_t begin = 1; begin <= path.size();) {
    const std::size_t end = std::min(path.find('/', begin), path.size());
    const std::string_view component(path.data() + begin, end - begin);
    if (component.empty() || component == "." || component == "..")
      return false;
    begin = end + 1;
  }
  return true;
}

// An absolute path without "." and ".." and without a trailing "/" (the root is "/").
std::string Normal(const std::string& path) {
  // The paths the engine passes are mostly normal already: they are taken as they are.
  if (IsNormal(path))
    return path;
  // The slash put in front of a relative path also keeps ".." from climbing above the root: "../a"
  // becomes "/../a" and then "/a". An empty path becomes the root.
  std::string normal =
      std::filesystem::path(path.starts_with('/') ? path : "/" + path).lexically_normal().string();
  // lexically_normal can leave a slash at the end, as "/a/b/.." gives "/a/". The size check spares
  // the root.
  while (normal.size() > 1 && normal.back() == '/')
    normal.pop_back();
  return normal;
}

// "/a/b" gives "/a"; both "/a" and the root itself give "/".
std::string ParentOf(const std::string& normal) {
  const std::size_t slash = normal.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : normal.substr(0, slash);
}

// The root is the one normal path that ends with a slash, so it is dropped here to avoid "//name".
std::string Below(const std::string& directory, std::string_view name) {
  return (directory == "/" ? "" : directory) + "/" + std::string(name);
}

std::string LastComponent(const std::string& normal) {
  return normal.substr(normal.rfind('/') + 1);
}

}  // namespace

// Writes go straight into the file's bytes.
class MemoryOutputFile final : public OutputFile {
 public:
  // Keeps a reference, so the MemoryFiles must outlive this object. The bytes are looked up by
  // path at each write instead of being held by pointer, which would dangle once the entry is
  // erased.
  MemoryOutputFile(MemoryFiles& files, std::string path) : files_(files), path_(std::move(path)) {}
  FileError Write(std::string_view bytes) override {
    files_.files_[path_].append(bytes);
    return FileError::None;
  }
  // Nothing is buffered, so there is nothing to flush: written bytes can be read back before the
  // close.
  FileError Close() override { return FileError::None; }

 private:
  MemoryFiles& files_;
  std::string path_;
};

MemoryFiles::MemoryFiles() {
  directories_.insert("/");
}

void MemoryFiles::AddDirectory(const std::string& path) {
  // Climbs towards the root and stops at the first directory already present, whose ancestors are
  // then present too. With "/a" there, "/a/b/c" adds itself and "/a/b". The root, being in the
  // set, ends the climb at the latest.
  for (std::string directory = Normal(path); directories_.insert(directory).second;
       directory = ParentOf(directory)) {
  }
}

void MemoryFiles::AddFile(const std::string& path, std::string bytes) {
  // Only normalized, not matched by letter case: "/A.txt" and "/a.txt" become two files, while the
  // same spelling replaces the bytes.
  const std::string normal = Normal(path);
  AddDirectory(ParentOf(normal));
  files_[normal] = std::move(bytes);
}

void MemoryFiles::Clear() {
  files_.clear();
  directories_ = {"/"};
}

std::map<std::string, bool> MemoryFiles::Children(const std::string& directory) const {
  // The slash at the end keeps "/ab" from passing as something below "/a".
  const std::string prefix = directory == "/" ? "/" : directory + "/";
  std::map<std::string, bool> children;
  // The names just below the prefix among sorted paths, which hold their descendants together.
  const auto childName = [&](const std::string& path) -> std::optional<std::string_view> {
    const std::string_view rest = std::string_view(path).substr(prefix.size());
    // The rest is empty when the root is listed, since "/" is in the set and starts with its own
    // prefix. A slash in the rest marks a deeper descendant.
    if (rest.empty() || rest.find('/') != std::string_view::npos)
      return std::nullopt;
    return rest;
  };
  for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.starts_with(prefix);
       ++it) {
    if (const auto name = childName(it->first))
      children.emplace(*name, false);
  }
  for (auto it = directories_.lower_bound(prefix);
       it != directories_.end() && it->starts_with(prefix); ++it) {
    // emplace keeps an entry that is already there, so a name found among the files stays a file.
    if (const auto name = childName(*it))
      children.emplace(*name, true);
  }
  return children;
}

std::optional<std::string> MemoryFiles::ChildInAnyCase(const std::string& directory,
                                                       std::string_view name) const {
  // The first match in name order, as Children lists them: each sorted set holds the children
  // in name order (their descendants between them), so the first match of each is compared.
  const std::string prefix = directory == "/" ? "/" : directory + "/";
  // Works on both the map and the set, with pathOf picking the path out of an element. The view it
  // returns points into the container's key.
  const auto firstMatch = [&](const auto& paths, auto pathOf) -> std::optional<std::string_view> {
    for (auto it = paths.lower_bound(prefix); it != paths.end(); ++it) {
      const std::string& path = pathOf(*it);
      if (!path.starts_with(prefix))
        break;
      const std::string_view rest = std::string_view(path).substr(prefix.size());
      if (!rest.empty() && rest.find('/') == std::string_view::npos && EqualsIgnoreCase(rest, name))
        return rest;
    }
    return std::nullopt;
  };
  // The explicit reference return type matters: returning a copy would leave firstMatch with a
  // view into a destroyed string.
  const auto file =
      firstMatch(files_, [](const auto& entry) -> const std::string& { return entry.first; });
  const auto subdirectory =
      firstMatch(directories_, [](const std::string& path) -> const std::string& { return path; });
  // The smaller name comes first in byte order, so "README" wins over "readme".
  if (file && subdirectory)
    return std::string(std::min(*file, *subdirectory));
  if (file || subdirectory)
    return std::string(file ? *file : *subdirectory);
  return std::nullopt;
}

// Resolves from the root down, each component looked up in the directory found so far. With
// "/Src/Main.bas" stored, "/src/main.bas" first becomes "/Src" and then "/Src/Main.bas", while
// "/src/new.txt" gives "/Src/new.txt".
std::string MemoryFiles::ActualPath(const std::string& path) {
  const std::string normal = Normal(path);
  // Every directory above an existing file or directory exists: a path that exists as it is
  // spelled resolves to itself, component by component.
  if (files_.contains(normal) || directories_.contains(normal))
    return normal;
  std::string result = "/";
  bool missing = false;  // a component matched nothing, so nothing below it exists
  std::size_t begin = 1;
  while (begin < normal.size()) {
    const std::size_t slash = normal.find('/', begin);
    const std::size_t end = slash == std::string::npos ? normal.size() : slash;
    const std::string_view component(normal.data() + begin, end - begin);
    std::string next = Below(result, component);
    // The exact spelling is tried first, so the scan runs only when it fails. After one component
    // has matched nothing, the rest are appended as given.
    if (!missing && !files_.contains(next) && !directories_.contains(next)) {
      const std::optional<std::string> name = ChildInAnyCase(result, component);
      missing = !name;
      if (name)
        next = Below(result, *name);
    }
    result = std::move(next);
    begin = end + 1;
  }
  return result;
}

FileError MemoryFiles::MissingError(const std::string& actualPath) const {
  return IsDirectory(ParentOf(actualPath)) ? FileError::FileNotFound : FileError::PathNotFound;
}

FileResult<std::string> MemoryFiles::ReadFile(const std::string& path) {
  const std::string actual = ActualPath(path);
  if (const auto file = files_.find(actual); file != files_.end())
    return {file->second, FileError::None};
  // Tells a path that names a directory from one that names nothing.
  return {{}, IsDirectory(actual) ? FileError::PathFileAccessError : MissingError(actual)};
}

FileResult<std::unique_ptr<OutputFile>> MemoryFiles::OpenOutput(const std::string& path,
                                                                WriteMode mode) {
  const std::string actual = ActualPath(path);
  if (IsDirectory(actual))
    return {nullptr, FileError::PathFileAccessError};
  if (!IsDirectory(ParentOf(actual)))
    return {nullptr, FileError::PathNotFound};
  // Creates the entry in both modes, so the file exists from here on even if nothing is written.
  std::string& bytes = files_[actual];
  if (mode == WriteMode::Replace)
    bytes.clear();
  return {std::make_unique<MemoryOutputFile>(*this, actual), FileError::None};
}

bool MemoryFiles::FileExists(const std::string& path) {
  return files_.contains(ActualPath(path));
}

bool MemoryFiles::DirectoryExists(const std::string& path) {
  return IsDirectory(ActualPath(path));
}

FileError MemoryFiles::CopyFile(const std::string& from, const std::string& to) {
  // The bytes are copied out before the target is opened, because opening empties it; copying a
  // file onto itself therefore keeps its contents.
  FileResult<std::string> source = ReadFile(from);
  if (!source.ok())
    return source.error;
  FileResult<std::unique_ptr<OutputFile>> target = OpenOutput(to, WriteMode::Replace);
  if (!target.ok())
    return target.error;
  return target.value->Write(source.value);
}

FileError MemoryFiles::RemoveFile(const std::string& path) {
  const std::string actual = ActualPath(path);
  if (IsDirectory(actual))
    return FileError::PathFileAccessError;
  return files_.erase(actual) == 1 ? FileError::None : MissingError(actual);
}

FileError MemoryFiles::RenameFile(const std::string& from, const std::string& to) {
  const std::string source = ActualPath(from);
  const auto file = files_.find(source);
  if (file == files_.end())
    return IsDirectory(source) ? FileError::PathFileAccessError : MissingError(source);
  // Renaming "/a.txt" to "/A.TXT" finds the source again through the lookup, so the new spelling
  // has to be taken from the argument.
  std::string target = ActualPath(to);
  // A target that resolves to the source itself is a change of letter case only.
  if (target == source)
    target = Below(ParentOf(target), LastComponent(Normal(to)));
  if (!IsDirectory(ParentOf(target)))
    return FileError::PathNotFound;
  if (IsDirectory(target))
    return FileError::PathFileAccessError;
  // The old entry goes before the new one is stored. The two keys can be equal, and erasing last
  // would then drop the file.
  std::string bytes = std::move(file->second);
  files_.erase(file);
  files_[target] = std::move(bytes);
  return FileError::None;
}

FileError MemoryFiles::MakeDirectory(const std::string& path) {
  const std::string actual = ActualPath(path);
  // The lookup ignores letter case, so "/SRC" is refused when "/Src" exists, as is a name held by
  // a file.
  if (IsDirectory(actual) || files_.contains(actual))
    return FileError::FileAlreadyExists;
  if (!IsDirectory(ParentOf(actual)))
    return FileError::PathNotFound;
  directories_.insert(actual);
  return FileError::None;
}

FileError MemoryFiles::RemoveDirectory(const std::string& path) {
  const std::string actual = ActualPath(path);
  if (!IsDirectory(actual) || actual == "/")
    return FileError::PathNotFound;
  // Erasing a directory with children would leave entries whose parent is no longer in the set.
  if (!Children(actual).empty())
    return FileError::PathFileAccessError;
  directories_.erase(actual);
  return FileError::None;
}

FileResult<std::vector<DirectoryEntry>> MemoryFiles::ListDirectory(const std::string& path) {
  const std::string actual = ActualPath(path);
  if (!IsDirectory(actual))
    return {{}, FileError::PathNotFound};
  FileResult<std::vector<DirectoryEntry>> result;
  // Children returns a map, which already gives the order by name.
  for (const auto& [name, isDirectory] : Children(actual))
    result.value.push_back({name, isDirectory});
  return result;
}

}  // namespace quorva
