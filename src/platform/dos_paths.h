// DOS paths as project files write them, and the native paths they stand for.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// Which native directory each DOS drive letter stands for, as Wine's drive table gives it.
// Z: is the file-system root when the table has no entry for it; any other letter without an
// entry names nothing.
class DriveTable {
 public:
  DriveTable() = default;
  // Letters are upper-cased; directories are absolute native paths.
  void Set(char letter, std::string directory);
  // The native directory of a drive, ending with "/"; empty when the letter names nothing.
  std::string Directory(char letter) const;
  const std::map<char, std::string>& Entries() const { return drives_; }

 private:
  std::map<char, std::string> drives_;  // directory values end with "/"
};

// Reads Wine's drive table: the entries "c:" ... "z:" of $WINEPREFIX/dosdevices (default
// prefix ~/.wine), each taken as the directory it links to. No prefix gives an empty table.
DriveTable LoadWineDriveTable();
// Reads the drive table of the given dosdevices directory.
DriveTable LoadDriveTable(const std::string& dosdevicesDirectory);

// The native path a DOS path names: backslashes become "/", "." and ".." are resolved
// lexically, a drive letter is looked up in the table and a relative path is taken from
// baseDirectory (a native directory). A path that starts with a backslash is on the drive of
// baseDirectory. Empty when the drive letter names nothing.
std::optional<std::string> DosToNativePath(std::string_view dosPath, std::string_view baseDirectory,
                                           const DriveTable& drives);

// The DOS form of an absolute native path: the drive whose directory holds it (the longest
// match), "\" and the rest with backslashes ("C:\VB\P\FORM10.FRM"); else "Z:" followed by the
// whole path with backslashes.
std::string NativeToDosPath(std::string_view nativePath, const DriveTable& drives);

}  // namespace quorva
