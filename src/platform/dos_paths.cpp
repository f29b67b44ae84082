#include "platform/dos_paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "basic/text.h"

namespace quorva {

namespace fs = std::filesystem;

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char UpperLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// True when the text begins with a drive letter and a colon ("C:", "c:").
bool HasDrivePrefix(std::string_view text) {
  return text.size() >= 2 && IsAsciiLetter(text[0]) && text[1] == ':';
}

// True when directory (ending with "/") holds path, or is path itself without its "/".
bool Holds(std::string_view directory, std::string_view path) {
  return path.starts_with(directory) || path == directory.substr(0, directory.size() - 1);
}

struct DriveMatch {
  char letter;
  std::string_view directory;  // ends with "/"
};

// The drive whose directory holds the path: the longest match among the entries other than
// Z:, else Z: when the table has an entry for it that holds the path.
std::optional<DriveMatch> FindDrive(std::string_view nativePath, const DriveTable& drives) {
  std::optional<DriveMatch> best;
  for (const auto& [letter, directory] : drives.Entries()) {
    if (letter == 'Z' || !Holds(directory, nativePath))
      continue;
    if (!best || directory.size() > best->directory.size())
      best = DriveMatch{letter, directory};
  }
  if (best)
    return best;
  const auto z = drives.Entries().find('Z');
  if (z != drives.Entries().end() && Holds(z->second, nativePath)) {
    return DriveMatch{'Z', z->second};
  }
  return std::nullopt;
}

std::string Normal(const std::string& path) {
  return fs::path(path).lexically_normal().string();
}

std::string WithSlash(std::string_view directory) {
  std::string result(directory);
  if (!result.empty() && result.back() != '/')
    result += '/';
  return result;
}

// A path below a drive's directory (ending with "/"), normalised lexically; as in DOS, ".."
// does not go above the drive's root.
std::string BelowRoot(const std::string& root, std::string_view below) {
  while (!below.empty() && below.front() == '/')
    below.remove_prefix(1);
  const std::string normal = Normal("/" + std::string(below));  // begins with "/"
  return root + normal.substr(1);
}

}  // namespace

void DriveTable::Set(char letter, std::string directory) {
  if (directory.empty() || directory.back() != '/')
    directory += '/';
  drives_[UpperLetter(letter)] = std::move(directory);
}

std::string DriveTable::Directory(char letter) const {
  const char upper = UpperLetter(letter);
  if (const auto it = drives_.find(upper); it != drives_.end())
    return it->second;
  return upper == 'Z' ? "/" : "";
}

DriveTable LoadDriveTable(const std::string& dosdevicesDirectory) {
  DriveTable table;
  std::error_code error;
  const fs::path base = fs::absolute(dosdevicesDirectory, error);
  if (error)
    return table;
  for (fs::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() != 2 || !HasDrivePrefix(name))
      continue;
    std::error_code ignored;
    fs::path target = fs::canonical(it->path(), ignored);
    if (ignored) {
      // A link to something absent (a medium not inserted): its target as written.
      target = fs::read_symlink(it->path(), ignored);
      if (ignored)
        continue;
      if (target.is_relative())
        target = base / target;
      target = target.lexically_normal();
    }
    table.Set(name[0], target.string());
  }
  return table;
}

DriveTable LoadWineDriveTable() {
  std::string prefix;
  if (const char* winePrefix = std::getenv("WINEPREFIX"); winePrefix && *winePrefix) {
    prefix = winePrefix;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    prefix = std::string(home) + "/.wine";
  } else {
    return {};
  }
  return LoadDriveTable(WithSlash(prefix) + "dosdevices");
}

std::optional<std::string> DosToNativePath(std::string_view dosPath, std::string_view baseDirectory,
                                           const DriveTable& drives) {
  std::string path = Trim(dosPath);
  std::replace(path.begin(), path.end(), '\\', '/');
  if (HasDrivePrefix(path)) {
    const std::string root = drives.Directory(path[0]);
    if (root.empty())
      return std::nullopt;
    return BelowRoot(root, std::string_view(path).substr(2));
  }
  const std::string base = WithSlash(Normal(std::string(baseDirectory)));
  if (base.empty() || base.front() != '/')
    return Normal(base + path);  // no drive to stay on
  const std::optional<DriveMatch> drive = FindDrive(base, drives);
  const std::string root = drive ? std::string(drive->directory) : "/";
  if (!path.empty() && path.front() == '/')
    return BelowRoot(root, path);
  return BelowRoot(root, base.substr(root.size()) + path);
}

std::string NativeToDosPath(std::string_view nativePath, const DriveTable& drives) {
  const std::string path = Normal(std::string(nativePath));
  std::string dos;
  if (const std::optional<DriveMatch> drive = FindDrive(path, drives)) {
    dos = std::string(1, drive->letter) + ":\\";
    if (path.size() > drive->directory.size())
      dos += path.substr(drive->directory.size());
  } else {
    dos = "Z:" + path;
  }
  std::replace(dos.begin(), dos.end(), '/', '\\');
  return dos;
}

}  // namespace quorva
