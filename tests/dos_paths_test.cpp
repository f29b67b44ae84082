/*
 * Checks the translation between DOS paths with drive letters and native paths, in both
 * directions, by way of a DriveTable that maps letters to directories. The path tests use a fixed
 * table built in memory and touch no files. The loading tests lay out a small Wine prefix on disk
 * and read the table from its drive links. Those that set WINEPREFIX change the environment of the
 * whole process and restore it before checking anything.
 */
#include "platform/dos_paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace quorva {
namespace {

using testing::TempDir;

// The entries differ on purpose: c is in lower case and lacks the final slash, and E lies inside
// the directory of D, so that paths below it match two drives.
DriveTable WineTable() {
  DriveTable drives;
  drives.Set('c', "/h/.wine/drive_c");
  drives.Set('D', "/mnt/data/");
  drives.Set('E', "/mnt/data/vb/");
  return drives;
}

// Set stores the letter in upper case and adds a slash only where it is missing, and Directory
// accepts either case. Code that walks Entries can therefore rely on upper-case keys and on
// directories that end in a slash.
TEST(DriveTable, UpperCasesLettersAndEndsDirectoriesWithSlash) {
  const DriveTable drives = WineTable();
  EXPECT_EQ(drives.Directory('C'), "/h/.wine/drive_c/");
  EXPECT_EQ(drives.Directory('c'), "/h/.wine/drive_c/");
  EXPECT_EQ(drives.Directory('d'), "/mnt/data/");
  ASSERT_EQ(drives.Entries().count('C'), 1u);
  EXPECT_EQ(drives.Entries().count('c'), 0u);
}

TEST(DriveTable, ZIsTheRootWithoutAnEntryAndOtherLettersNameNothing) {
  DriveTable drives = WineTable();
  // Z falls back to the root though the table has no entry for it. Another unknown letter gives an
  // empty string, which callers must not take for a directory.
  EXPECT_EQ(drives.Directory('Z'), "/");
  EXPECT_EQ(drives.Directory('z'), "/");
  EXPECT_EQ(drives.Directory('Q'), "");
  // An entry of its own replaces the fallback for Z.
  drives.Set('z', "/srv");
  EXPECT_EQ(drives.Directory('Z'), "/srv/");
  EXPECT_EQ(DriveTable().Directory('C'), "");
}

// A DOS path, the directory it is relative to, and the expected native path. No value means that
// the drive is not in the table.
struct DosCase {
  std::string_view dos;
  std::string_view base;
  std::optional<std::string> native;
};

// For "..\SHARED\FORM2.FRM" in /p/VB/PROJ/ the "..", applied to the base, drops PROJ, which gives
// /p/VB/SHARED/FORM2.FRM. The base may lack its final slash, blanks around the path are dropped,
// and letter case is kept. "C:VB\F.FRM" is taken from the root of the drive, as no current
// directory is kept for each drive. If the base lies on a drive, ".." cannot climb above that
// drive's directory.
TEST(DosToNativePath, Cases) {
  const DriveTable drives = WineTable();
  const DosCase cases[] = {
      {"FORM1.FRM", "/p/VB/PROJ/", "/p/VB/PROJ/FORM1.FRM"},
      {"FORM1.FRM", "/p/VB/PROJ", "/p/VB/PROJ/FORM1.FRM"},
      {"  FORM1.FRM  ", "/p/VB/PROJ/", "/p/VB/PROJ/FORM1.FRM"},
      {"..\\SHARED\\FORM2.FRM", "/p/VB/PROJ/", "/p/VB/SHARED/FORM2.FRM"},
      {"..\\SHARED\\FORM2.FRM", "/p/VB/PROJ", "/p/VB/SHARED/FORM2.FRM"},
      {".\\SUB\\.\\F.FRM", "/p/", "/p/SUB/F.FRM"},
      {"..\\..\\..\\..\\F.FRM", "/p/VB/", "/F.FRM"},
      {"SUB\\", "/p/", "/p/SUB/"},
      {"C:\\VB\\P\\F.FRM", "/p/", "/h/.wine/drive_c/VB/P/F.FRM"},
      {"c:\\vb\\p\\f.frm", "/p/", "/h/.wine/drive_c/vb/p/f.frm"},
      {"C:VB\\F.FRM", "/p/", "/h/.wine/drive_c/VB/F.FRM"},
      {"C:\\", "/p/", "/h/.wine/drive_c/"},
      {"C:\\..\\..\\X.FRM", "/p/", "/h/.wine/drive_c/X.FRM"},  // ".." stops at the drive's root
      {"D:\\VB\\F.FRM", "/p/", "/mnt/data/VB/F.FRM"},
      {"Q:\\X.FRM", "/p/", std::nullopt},
      {"q:X.FRM", "/p/", std::nullopt},
      {"Z:\\tmp\\A.FRM", "/p/", "/tmp/A.FRM"},
      {"z:\\tmp\\..\\A.FRM", "/p/", "/A.FRM"},
      // A leading backslash is the root of the drive the base directory is on.
      {"\\VB\\F.FRM", "/h/.wine/drive_c/VB/P/", "/h/.wine/drive_c/VB/F.FRM"},
      {"\\VB\\F.FRM", "/h/.wine/drive_c", "/h/.wine/drive_c/VB/F.FRM"},
      {"\\F.FRM", "/mnt/data/vb/p/", "/mnt/data/vb/F.FRM"},  // E: is the longer match
      {"\\F.FRM", "/mnt/data/other/", "/mnt/data/F.FRM"},
      {"\\tmp\\F.FRM", "/home/u/p/", "/tmp/F.FRM"},
      {"\\..\\F.FRM", "/h/.wine/drive_c/VB/", "/h/.wine/drive_c/F.FRM"},
      {"..\\..\\..\\F.FRM", "/h/.wine/drive_c/VB/", "/h/.wine/drive_c/F.FRM"},
      {"..\\F.FRM", "/h/.wine/drive_c/VB/P", "/h/.wine/drive_c/VB/F.FRM"},
  };
  for (const DosCase& c : cases) {
    SCOPED_TRACE(std::string(c.dos) + " in " + std::string(c.base));
    EXPECT_EQ(DosToNativePath(c.dos, c.base, drives), c.native);
  }
}

// A leading backslash means the entry's directory only if the base lies below it: /srv/p/ gives
// /srv/F.FRM. The base /home/p/ is on no drive of the table, so there it means the real root. A
// path that names Z itself uses the entry whatever the base is.
TEST(DosToNativePath, LeadingBackslashUsesAZEntryOfTheTable) {
  DriveTable drives = WineTable();
  drives.Set('Z', "/srv/");
  EXPECT_EQ(DosToNativePath("\\F.FRM", "/srv/p/", drives), "/srv/F.FRM");
  EXPECT_EQ(DosToNativePath("\\F.FRM", "/home/p/", drives), "/F.FRM");
  EXPECT_EQ(DosToNativePath("Z:\\F.FRM", "/home/p/", drives), "/srv/F.FRM");
}

struct NativeCase {
  std::string_view native;
  std::string_view dos;
};

// The drive with the longest matching directory wins: /mnt/data/vb/P/F.FRM lies below both D and E
// and becomes E:\P\F.FRM. The directory of a drive gives the drive's root even without its final
// slash, and a path below no drive is written from Z.
TEST(NativeToDosPath, Cases) {
  const DriveTable drives = WineTable();
  const NativeCase cases[] = {
      {"/h/.wine/drive_c/VB/P/FORM10.FRM", "C:\\VB\\P\\FORM10.FRM"},
      {"/h/.wine/drive_c/", "C:\\"},
      {"/h/.wine/drive_c", "C:\\"},
      {"/h/.wine/drive_cx/F.FRM", "Z:\\h\\.wine\\drive_cx\\F.FRM"},  // not at a boundary
      {"/mnt/data/F.FRM", "D:\\F.FRM"},
      {"/mnt/data/vb/P/F.FRM", "E:\\P\\F.FRM"},  // the longest match
      {"/home/u/p/F.FRM", "Z:\\home\\u\\p\\F.FRM"},
      {"/", "Z:\\"},
  };
  for (const NativeCase& c : cases) {
    SCOPED_TRACE(std::string(c.native));
    EXPECT_EQ(NativeToDosPath(c.native, drives), c.dos);
  }
}

TEST(NativeToDosPath, AZEntryIsUsedOnlyWhenNoOtherDriveHoldsThePath) {
  DriveTable drives = WineTable();
  drives.Set('Z', "/");
  // The root holds this path as well, but the directory of C is the longer match.
  EXPECT_EQ(NativeToDosPath("/h/.wine/drive_c/F.FRM", drives), "C:\\F.FRM");
  EXPECT_EQ(NativeToDosPath("/home/u/F.FRM", drives), "Z:\\home\\u\\F.FRM");
  drives.Set('Z', "/srv/");
  EXPECT_EQ(NativeToDosPath("/srv/F.FRM", drives), "Z:\\F.FRM");
  // A path outside the directory of Z still gets the letter Z, followed by its full path from the
  // root.
  EXPECT_EQ(NativeToDosPath("/home/u/F.FRM", drives), "Z:\\home\\u\\F.FRM");
}

TEST(NativeToDosPath, EmptyTableGivesZ) {
  EXPECT_EQ(NativeToDosPath("/tmp/A.FRM", DriveTable()), "Z:\\tmp\\A.FRM");
}

// The three paths go through C, D and the fallback to Z. The base /other/ must have no effect, as
// each DOS path names its drive.
TEST(DosPaths, RoundTripThroughTheTable) {
  const DriveTable drives = WineTable();
  for (std::string_view native :
       {"/h/.wine/drive_c/VB/P/F.FRM", "/mnt/data/X.MAK", "/home/u/p/F.FRM"}) {
    SCOPED_TRACE(std::string(native));
    EXPECT_EQ(DosToNativePath(NativeToDosPath(native, drives), "/other/", drives), native);
  }
}

// A prefix laid out as Wine lays it out: dosdevices/c: -> ../drive_c, z: -> /, and devices.
class WinePrefix : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // Writing this file also creates drive_c, which the links below point to.
    dir_.Write("drive_c/windows/win.ini", "");
    dosdevices_ = dir_.Path() + "dosdevices/";
    fs::create_directory(dosdevices_);
    // The target is relative to the dosdevices directory, as link targets are resolved from where
    // the link stands.
    fs::create_directory_symlink("../drive_c", dosdevices_ + "c:");
    fs::create_directory_symlink("/", dosdevices_ + "z:");
    // Of the entries from here on only E: is a drive. The others must be skipped: a port, a name
    // with two colons, names that are not a single letter before the colon, and a plain file.
    fs::create_symlink("/dev/ttyS0", dosdevices_ + "com1");
    fs::create_symlink("/dev/sr0", dosdevices_ + "d::");
    fs::create_symlink("../missing_media", dosdevices_ + "E:");
    fs::create_directory_symlink("../drive_c", dosdevices_ + "cc:");
    fs::create_directory_symlink("../drive_c", dosdevices_ + "1:");
    dir_.Write("dosdevices/readme.txt", "junk");
    // The loader resolves links, and the temporary directory may itself be reached through one, so
    // the expected path is resolved in the same way.
    driveC_ = fs::canonical(dir_.Path() + "drive_c").string() + "/";
  }

  TempDir dir_;
  std::string dosdevices_;
  std::string driveC_;
};

TEST_F(WinePrefix, LoadDriveTableReadsTheDriveLinks) {
  const DriveTable drives = LoadDriveTable(dosdevices_);
  // The three entries are C, E and Z.
  ASSERT_EQ(drives.Entries().size(), 3u);
  EXPECT_EQ(drives.Directory('C'), driveC_);
  EXPECT_EQ(drives.Directory('Z'), "/");
  // A link whose target is absent is taken as written, made absolute.
  EXPECT_EQ(drives.Directory('E'), dir_.Path() + "missing_media/");
  // The link "d::" must not be taken for drive D.
  EXPECT_EQ(drives.Directory('D'), "");
}

TEST_F(WinePrefix, LoadDriveTableAcceptsADirectoryWithoutSlash) {
  const DriveTable drives = LoadDriveTable(dosdevices_.substr(0, dosdevices_.size() - 1));
  EXPECT_EQ(drives.Directory('C'), driveC_);
}

TEST_F(WinePrefix, LoadWineDriveTableUsesWinePrefix) {
  const char* previous = ::getenv("WINEPREFIX");
  // The value is copied, because the pointer from getenv may no longer be valid once setenv has
  // changed the variable.
  const std::string saved = previous ? previous : "";
  ::setenv("WINEPREFIX", dir_.Path().c_str(), 1);
  const DriveTable drives = LoadWineDriveTable();
  // A variable that was not set before is removed again, not left empty, so later tests find the
  // environment as it was.
  if (previous) {
    ::setenv("WINEPREFIX", saved.c_str(), 1);
  } else {
    ::unsetenv("WINEPREFIX");
  }
  EXPECT_EQ(drives.Directory('C'), driveC_);
  EXPECT_EQ(NativeToDosPath(driveC_ + "VB/P/FORM10.FRM", drives), "C:\\VB\\P\\FORM10.FRM");
  EXPECT_EQ(DosToNativePath("C:\\VB\\P\\FORM10.FRM", "/", drives), driveC_ + "VB/P/FORM10.FRM");
}

// A missing directory is not an error: the result is a table without entries.
TEST(LoadDriveTable, MissingDirectoryGivesAnEmptyTable) {
  TempDir dir;
  EXPECT_TRUE(LoadDriveTable(dir.Path() + "no/dosdevices").Entries().empty());
}

TEST(LoadWineDriveTable, MissingPrefixGivesAnEmptyTable) {
  TempDir dir;
  const char* previous = ::getenv("WINEPREFIX");
  const std::string saved = previous ? previous : "";
  ::setenv("WINEPREFIX", (dir.Path() + "none").c_str(), 1);
  const DriveTable drives = LoadWineDriveTable();
  if (previous) {
    ::setenv("WINEPREFIX", saved.c_str(), 1);
  } else {
    ::unsetenv("WINEPREFIX");
  }
  EXPECT_TRUE(drives.Entries().empty());
  // Even then paths can be translated, as Z stands for the root without an entry.
  EXPECT_EQ(drives.Directory('Z'), "/");
}

}  // namespace
}  // namespace quorva
