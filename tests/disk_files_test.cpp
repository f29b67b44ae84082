#include "platform/disk_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/forwarding_files.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

using namespace std::string_literals;
using testing::TempDir;

std::string ReadOrFail(Files& files, const std::string& path) {
  FileResult<std::string> result = files.ReadFile(path);
  EXPECT_TRUE(result.ok()) << path << ": " << ErrorText(result.error);
  return result.value;
}

void WriteWhole(Files& files, const std::string& path, std::string_view text, WriteMode mode) {
  auto output = files.OpenOutput(path, mode);
  ASSERT_TRUE(output.ok()) << path << ": " << ErrorText(output.error);
  EXPECT_EQ(output.value->Write(text), FileError::None);
  EXPECT_EQ(output.value->Close(), FileError::None);
}

std::vector<std::string> Names(const std::vector<DirectoryEntry>& entries) {
  std::vector<std::string> names;
  for (const DirectoryEntry& entry : entries)
    names.push_back(entry.name);
  return names;
}

bool RunningAsRoot() {
  return ::geteuid() == 0;
}

TEST(DiskFiles, FindsUpperCaseNameSpelledInLowerCase) {
  TempDir dir;
  dir.Write("FORM1.FRM", "upper");
  DiskFiles files;
  EXPECT_TRUE(files.FileExists(dir.Path() + "form1.frm"));
  EXPECT_EQ(ReadOrFail(files, dir.Path() + "form1.frm"), "upper");
  EXPECT_EQ(files.ActualPath(dir.Path() + "form1.frm"), dir.Path() + "FORM1.FRM");
}

TEST(DiskFiles, FindsLowerCaseNameSpelledInUpperCase) {
  TempDir dir;
  dir.Write("form1.frm", "lower");
  DiskFiles files;
  EXPECT_TRUE(files.FileExists(dir.Path() + "FORM1.FRM"));
  EXPECT_EQ(ReadOrFail(files, dir.Path() + "Form1.Frm"), "lower");
}

TEST(DiskFiles, PrefersTheExactSpellingWhenBothExist) {
  TempDir dir;
  dir.Write("form1.frm", "lower");
  dir.Write("FORM1.FRM", "upper");
  DiskFiles files;
  EXPECT_EQ(ReadOrFail(files, dir.Path() + "form1.frm"), "lower");
  EXPECT_EQ(ReadOrFail(files, dir.Path() + "FORM1.FRM"), "upper");
  EXPECT_EQ(files.ActualPath(dir.Path() + "FORM1.FRM"), dir.Path() + "FORM1.FRM");
}

TEST(DiskFiles, MatchesDirectoryComponentsIgnoringCase) {
  TempDir dir;
  dir.Write("vb/Shared/form2.frm", "shared");
  DiskFiles files;
  EXPECT_EQ(ReadOrFail(files, dir.Path() + "VB/SHARED/FORM2.FRM"), "shared");
  EXPECT_TRUE(files.DirectoryExists(dir.Path() + "VB/SHARED"));
  EXPECT_TRUE(files.DirectoryExists(dir.Path() + "VB/SHARED/"));
  EXPECT_EQ(files.ActualPath(dir.Path() + "VB/PROJ/../SHARED/FORM2.FRM"),
            dir.Path() + "vb/PROJ/../SHARED/FORM2.FRM");  // PROJ does not exist
  EXPECT_EQ(files.ActualPath(dir.Path() + "VB/SHARED/./FORM2.FRM"),
            dir.Path() + "vb/Shared/./form2.frm");
}

TEST(DiskFiles, KeepsTheGivenSpellingOfNamesThatMatchNothing) {
  TempDir dir;
  dir.Write("vb/a.txt", "");
  DiskFiles files;
  EXPECT_EQ(files.ActualPath(dir.Path() + "VB/NEW/FORM3.FRM"), dir.Path() + "vb/NEW/FORM3.FRM");
  EXPECT_FALSE(files.FileExists(dir.Path() + "VB/NEW/FORM3.FRM"));
}

TEST(DiskFiles, ResolvesRelativePathsAgainstTheCurrentDirectory) {
  TempDir dir;
  dir.Write("Sub/File.Txt", "relative");
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  DiskFiles files;
  EXPECT_EQ(files.ActualPath("SUB/FILE.TXT"), "Sub/File.Txt");
  EXPECT_EQ(files.ActualPath("./sub/file.txt"), "./Sub/File.Txt");
  FileResult<std::string> read = files.ReadFile("sub/file.txt");
  std::filesystem::current_path(previous);
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(read.value, "relative");
}

TEST(DiskFiles, WritingToAnotherSpellingWritesTheExistingFile) {
  TempDir dir;
  dir.Write("proj.mak", "old");
  DiskFiles files;
  WriteWhole(files, dir.Path() + "PROJ.MAK", "new", WriteMode::Replace);
  EXPECT_EQ(dir.Read("proj.mak"), "new");
  const auto listing = files.ListDirectory(dir.Path());
  ASSERT_TRUE(listing.ok());
  EXPECT_EQ(Names(listing.value), (std::vector<std::string>{"proj.mak"}));
}

TEST(DiskFiles, CreatesNewFilesWithTheGivenName) {
  TempDir dir;
  DiskFiles files;
  WriteWhole(files, dir.Path() + "FORM10.FRM", "x", WriteMode::Replace);
  const auto listing = files.ListDirectory(dir.Path());
  ASSERT_TRUE(listing.ok());
  EXPECT_EQ(Names(listing.value), (std::vector<std::string>{"FORM10.FRM"}));
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat info {};
  ASSERT_EQ(::stat((dir.Path() + "FORM10.FRM").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST(DiskFiles, WriteLineEndsLinesWithCrLf) {
  TempDir dir;
  DiskFiles files;
  auto output = files.OpenOutput(dir.Path() + "OUT.TXT", WriteMode::Replace);
  ASSERT_TRUE(output.ok());
  EXPECT_EQ(WriteLine(*output.value, "first"), FileError::None);
  EXPECT_EQ(WriteLine(*output.value, ""), FileError::None);
  EXPECT_EQ(WriteLine(*output.value, "third"), FileError::None);
  EXPECT_EQ(output.value->Close(), FileError::None);
  EXPECT_EQ(dir.Read("OUT.TXT"), "first\r\n\r\nthird\r\n");
}

TEST(DiskFiles, ReplaceEmptiesAndAppendAddsToTheEnd) {
  TempDir dir;
  dir.Write("LOG.TXT", "a long first text");
  DiskFiles files;
  WriteWhole(files, dir.Path() + "log.txt", "one\r\n", WriteMode::Replace);
  EXPECT_EQ(dir.Read("LOG.TXT"), "one\r\n");
  WriteWhole(files, dir.Path() + "log.txt", "two\r\n", WriteMode::Append);
  EXPECT_EQ(dir.Read("LOG.TXT"), "one\r\ntwo\r\n");
  WriteWhole(files, dir.Path() + "NEW.TXT", "created", WriteMode::Append);
  EXPECT_EQ(dir.Read("NEW.TXT"), "created");
}

TEST(DiskFiles, DestructorClosesAnOpenOutput) {
  TempDir dir;
  DiskFiles files;
  {
    auto output = files.OpenOutput(dir.Path() + "A.TXT", WriteMode::Replace);
    ASSERT_TRUE(output.ok());
    EXPECT_EQ(output.value->Write("kept"), FileError::None);
  }
  EXPECT_EQ(dir.Read("A.TXT"), "kept");
}

TEST(DiskFiles, ReadsEveryByte) {
  TempDir dir;
  const std::string contents = "a\0b\r\n"s + std::string(200000, 'y') + "\xFF\x80\n"s;
  dir.Write("BIN.DAT", contents);
  DiskFiles files;
  EXPECT_EQ(ReadOrFail(files, dir.Path() + "bin.dat"), contents);
  dir.Write("EMPTY.TXT", "");
  EXPECT_EQ(ReadOrFail(files, dir.Path() + "EMPTY.TXT"), "");
}

// The start of a file, the whole file when it is shorter, and ReadFile's errors; the default
// of every Files (through ReadFile) gives the same.
TEST(DiskFiles, ReadsTheStartOfAFile) {
  TempDir dir;
  const std::string contents = "VERSION 5.00\r\n" + std::string(100000, 'x');
  dir.Write("A.FRM", contents);
  DiskFiles files;
  ForwardingFiles throughReadFile(files);
  for (Files* reader : {static_cast<Files*>(&files), static_cast<Files*>(&throughReadFile)}) {
    const FileResult<std::string> start = reader->ReadFileStart(dir.Path() + "a.frm", 70000);
    ASSERT_TRUE(start.ok());
    EXPECT_EQ(start.value, contents.substr(0, 70000));
    EXPECT_EQ(reader->ReadFileStart(dir.Path() + "A.FRM", 200000).value, contents);
    EXPECT_EQ(reader->ReadFileStart(dir.Path() + "B.FRM", 10).error, FileError::FileNotFound);
    dir.Write("SUB/C.TXT", "x");
    EXPECT_EQ(reader->ReadFileStart(dir.Path() + "sub", 10).error, FileError::PathFileAccessError);
  }
}

// Writes as large as the output's buffer go out as they are, in order with those buffered.
TEST(DiskFiles, LargeWritesKeepTheirPlaceAmongSmallOnes) {
  TempDir dir;
  DiskFiles files;
  const std::string large(200000, 'L');
  auto output = files.OpenOutput(dir.Path() + "OUT.TXT", WriteMode::Replace);
  ASSERT_TRUE(output.ok());
  EXPECT_EQ(output.value->Write("small "), FileError::None);
  EXPECT_EQ(output.value->Write(large), FileError::None);
  EXPECT_EQ(output.value->Write(" after"), FileError::None);
  EXPECT_EQ(output.value->Write(large), FileError::None);
  EXPECT_EQ(output.value->Close(), FileError::None);
  EXPECT_EQ(dir.Read("OUT.TXT"), "small " + large + " after" + large);
}

TEST(DiskFiles, OpenForInputSplitsTheLines) {
  TempDir dir;
  dir.Write("A.FRM", "one\r\ntwo\nthree");
  DiskFiles files;
  auto reader = OpenForInput(files, dir.Path() + "a.frm");
  ASSERT_TRUE(reader.ok());
  EXPECT_EQ(reader.value.AllLines(), (Lines{"one", "two", "three"}));
  auto basic = OpenForLineInput(files, dir.Path() + "a.frm");
  ASSERT_TRUE(basic.ok());
  EXPECT_EQ(basic.value.AllLines(), (Lines{"one", "two\nthree"}));
  EXPECT_EQ(OpenForInput(files, dir.Path() + "B.FRM").error, FileError::FileNotFound);
}

TEST(DiskFiles, MissingFileIsFileNotFound) {
  TempDir dir;
  DiskFiles files;
  const auto result = files.ReadFile(dir.Path() + "NOFILE.FRM");
  EXPECT_EQ(result.error, FileError::FileNotFound);
  EXPECT_EQ(static_cast<int>(result.error), 53);
  EXPECT_EQ(ErrorText(result.error), "File not found");
  EXPECT_FALSE(files.FileExists(dir.Path() + "NOFILE.FRM"));
}

TEST(DiskFiles, MissingDirectoryIsPathNotFound) {
  TempDir dir;
  DiskFiles files;
  const auto read = files.ReadFile(dir.Path() + "NODIR/FORM1.FRM");
  EXPECT_EQ(read.error, FileError::PathNotFound);
  EXPECT_EQ(static_cast<int>(read.error), 76);
  EXPECT_EQ(ErrorText(read.error), "Path not found");
  const auto write = files.OpenOutput(dir.Path() + "NODIR/FORM1.FRM", WriteMode::Replace);
  EXPECT_EQ(write.error, FileError::PathNotFound);
  EXPECT_EQ(write.value, nullptr);
  EXPECT_EQ(files.ListDirectory(dir.Path() + "NODIR").error, FileError::PathNotFound);
}

TEST(DiskFiles, FileUsedAsDirectoryIsPathNotFound) {
  TempDir dir;
  dir.Write("PLAIN.TXT", "x");
  DiskFiles files;
  EXPECT_EQ(files.ReadFile(dir.Path() + "PLAIN.TXT/A.FRM").error, FileError::PathNotFound);
}

TEST(DiskFiles, ReadingADirectoryIsAnError) {
  TempDir dir;
  dir.Write("SUB/A.TXT", "x");
  DiskFiles files;
  const auto result = files.ReadFile(dir.Path() + "sub");
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, FileError::PathFileAccessError);
  EXPECT_TRUE(result.value.empty());
  EXPECT_FALSE(files.FileExists(dir.Path() + "sub"));
  EXPECT_FALSE(files.OpenOutput(dir.Path() + "sub", WriteMode::Replace).ok());
}

TEST(DiskFiles, ReadOnlyDirectoryIsPermissionDenied) {
  if (RunningAsRoot())
    GTEST_SKIP() << "root ignores file permissions";
  TempDir dir;
  dir.Write("RO/OLD.TXT", "old");
  ASSERT_EQ(::chmod((dir.Path() + "RO").c_str(), 0555), 0);
  DiskFiles files;
  const auto result = files.OpenOutput(dir.Path() + "ro/NEW.TXT", WriteMode::Replace);
  EXPECT_EQ(result.error, FileError::PermissionDenied);
  EXPECT_EQ(static_cast<int>(result.error), 70);
  EXPECT_EQ(ErrorText(result.error), "Permission denied");
  EXPECT_EQ(files.RemoveFile(dir.Path() + "ro/old.txt"), FileError::PermissionDenied);
  EXPECT_EQ(files.CopyFile(dir.Path() + "ro/old.txt", dir.Path() + "ro/copy.txt"),
            FileError::PermissionDenied);
  EXPECT_EQ(ReadOrFail(files, dir.Path() + "ro/old.txt"), "old");
}

TEST(DiskFiles, FullDiskIsReportedByWrite) {
  if (!std::filesystem::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full";
  DiskFiles files;
  // Writes are buffered: a small one fails when the file is closed...
  auto output = files.OpenOutput("/dev/full", WriteMode::Replace);
  ASSERT_TRUE(output.ok());
  EXPECT_EQ(output.value->Write("some text"), FileError::None);
  EXPECT_EQ(output.value->Close(), FileError::DiskFull);
  // ...a large one at once, and every later write reports it too.
  auto large = files.OpenOutput("/dev/full", WriteMode::Replace);
  ASSERT_TRUE(large.ok());
  EXPECT_EQ(large.value->Write(std::string(100000, 'x')), FileError::DiskFull);
  EXPECT_EQ(large.value->Write("more"), FileError::DiskFull);
  EXPECT_EQ(large.value->Close(), FileError::DiskFull);
  EXPECT_EQ(ErrorText(FileError::DiskFull), "Disk full");
}

TEST(DiskFiles, CopyFileCreatesOrReplacesTheTarget) {
  TempDir dir;
  dir.Write("FORM1.FRM", "form\0bytes"s);
  dir.Write("copy.frm", "old contents that are longer");
  DiskFiles files;
  EXPECT_EQ(files.CopyFile(dir.Path() + "form1.frm", dir.Path() + "NEW.FRM"), FileError::None);
  EXPECT_EQ(dir.Read("NEW.FRM"), "form\0bytes"s);
  EXPECT_EQ(files.CopyFile(dir.Path() + "form1.frm", dir.Path() + "COPY.FRM"), FileError::None);
  EXPECT_EQ(dir.Read("copy.frm"), "form\0bytes"s);
  const auto listing = files.ListDirectory(dir.Path());
  ASSERT_TRUE(listing.ok());
  EXPECT_EQ(Names(listing.value), (std::vector<std::string>{"FORM1.FRM", "NEW.FRM", "copy.frm"}));
}

TEST(DiskFiles, CopyFileOntoItselfKeepsTheContents) {
  TempDir dir;
  dir.Write("A.FRM", "same");
  DiskFiles files;
  EXPECT_EQ(files.CopyFile(dir.Path() + "A.FRM", dir.Path() + "a.frm"), FileError::None);
  EXPECT_EQ(dir.Read("A.FRM"), "same");
}

TEST(DiskFiles, CopyFileReportsTheErrors) {
  TempDir dir;
  dir.Write("A.FRM", "a");
  dir.Write("SUB/X.TXT", "x");
  DiskFiles files;
  EXPECT_EQ(files.CopyFile(dir.Path() + "MISSING.FRM", dir.Path() + "B.FRM"),
            FileError::FileNotFound);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "B.FRM"));
  EXPECT_EQ(files.CopyFile(dir.Path() + "A.FRM", dir.Path() + "NODIR/B.FRM"),
            FileError::PathNotFound);
  EXPECT_EQ(files.CopyFile(dir.Path() + "SUB", dir.Path() + "B.FRM"),
            FileError::PathFileAccessError);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "B.FRM"));
}

TEST(DiskFiles, RenameFileMovesAndReplaces) {
  TempDir dir;
  dir.Write("a.frm", "a");
  dir.Write("b.frm", "b");
  DiskFiles files;
  EXPECT_EQ(files.RenameFile(dir.Path() + "A.FRM", dir.Path() + "C.FRM"), FileError::None);
  EXPECT_FALSE(files.FileExists(dir.Path() + "a.frm"));
  EXPECT_EQ(dir.Read("C.FRM"), "a");
  EXPECT_EQ(files.RenameFile(dir.Path() + "c.frm", dir.Path() + "B.FRM"), FileError::None);
  EXPECT_EQ(dir.Read("b.frm"), "a");
  const auto listing = files.ListDirectory(dir.Path());
  ASSERT_TRUE(listing.ok());
  EXPECT_EQ(Names(listing.value), (std::vector<std::string>{"b.frm"}));
}

// The mode bits of a file, as stat gives them.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST(DiskFiles, AFileReplacedByRenamePassesOnItsPermissionBits) {
  TempDir dir;
  const std::string project = dir.Write("P.MAK", "old");
  const std::string fresh = dir.Write("P.TMP", "new");
  ::chmod(project.c_str(), 0640);
  ::chmod(fresh.c_str(), 0666);
  DiskFiles files;
  EXPECT_EQ(files.RenameFile(fresh, dir.Path() + "p.mak"), FileError::None);
  EXPECT_EQ(dir.Read("P.MAK"), "new");
  EXPECT_EQ(ModeOf(project), 0640u);
  // A rename to a new name keeps the file's own bits.
  ::chmod(project.c_str(), 0604);
  EXPECT_EQ(files.RenameFile(project, dir.Path() + "Q.MAK"), FileError::None);
  EXPECT_EQ(ModeOf(dir.Path() + "Q.MAK"), 0604u);
}

TEST(DiskFiles, ReadOnlyMeansNoWritePermissionForAnyone) {
  TempDir dir;
  const std::string file = dir.Write("P.MAK", "p");
  DiskFiles files;
  const struct {
    mode_t mode;
    bool readOnly;
  } cases[] = {{0444, true}, {0400, true}, {0644, false}, {0464, false}, {0446, false}};
  for (const auto& c : cases) {
    ::chmod(file.c_str(), c.mode);
    EXPECT_EQ(files.IsReadOnly(dir.Path() + "p.mak"), c.readOnly) << std::oct << c.mode;
  }
  EXPECT_FALSE(files.IsReadOnly(dir.Path() + "NONE.MAK"));
  EXPECT_FALSE(files.IsReadOnly(dir.Path()));
}

TEST(DiskFiles, UnfinishedMarksFollowTheFile) {
  TempDir dir;
  UnfinishedFiles table;
  DiskFiles files(&table);
  const std::string user = dir.Write("USER.FRM", "mine");
  const auto marked = [&] {
    std::vector<std::string> names;
    for (const std::string& path : table.Paths())
      names.push_back(std::filesystem::path(path).filename().string());
    std::ranges::sort(names);
    return names;
  };
  // A file that exists is never marked, in any spelling.
  files.MarkUnfinished(user);
  files.MarkUnfinished(dir.Path() + "user.frm");
  EXPECT_TRUE(marked().empty());
  // A new file is marked until it is finished or removed.
  files.MarkUnfinished(dir.Path() + "A.TMP");
  auto out = files.OpenOutput(dir.Path() + "A.TMP", WriteMode::Replace);
  ASSERT_TRUE(out.ok());
  out.value->Close();
  files.MarkUnfinished(dir.Path() + "B.TMP");
  EXPECT_EQ(marked(), (std::vector<std::string>{"A.TMP", "B.TMP"}));
  EXPECT_EQ(files.RemoveFile(dir.Path() + "B.TMP"), FileError::FileNotFound);
  EXPECT_EQ(marked(), (std::vector<std::string>{"A.TMP"}));
  // Renamed to a new name, the mark goes with it; over an existing file, the mark ends.
  EXPECT_EQ(files.RenameFile(dir.Path() + "A.TMP", dir.Path() + "NEW.FRM"), FileError::None);
  EXPECT_EQ(marked(), (std::vector<std::string>{"NEW.FRM"}));
  files.MarkUnfinished(dir.Path() + "C.TMP");
  dir.Write("C.TMP", "c");
  EXPECT_EQ(files.RenameFile(dir.Path() + "C.TMP", user), FileError::None);
  EXPECT_EQ(marked(), (std::vector<std::string>{"NEW.FRM"}));
  // A file that could not be made is not marked.
  files.MarkUnfinished(dir.Path() + "NODIR/D.TMP");
  EXPECT_FALSE(files.OpenOutput(dir.Path() + "NODIR/D.TMP", WriteMode::Replace).ok());
  EXPECT_EQ(marked(), (std::vector<std::string>{"NEW.FRM"}));
  files.MarkFinished(dir.Path() + "new.frm");
  EXPECT_TRUE(marked().empty());

  // The signal handler's removal takes exactly the marked files.
  files.MarkUnfinished(dir.Path() + "E.TMP");
  dir.Write("E.TMP", "e");
  table.RemoveAll();
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "E.TMP"));
  EXPECT_EQ(dir.Read("USER.FRM"), "c");
  EXPECT_TRUE(std::filesystem::exists(dir.Path() + "NEW.FRM"));
}

TEST(DiskFiles, RenameFileCanChangeTheLetterCase) {
  TempDir dir;
  dir.Write("form1.frm", "f");
  DiskFiles files;
  EXPECT_EQ(files.RenameFile(dir.Path() + "form1.frm", dir.Path() + "FORM1.FRM"), FileError::None);
  const auto listing = files.ListDirectory(dir.Path());
  ASSERT_TRUE(listing.ok());
  EXPECT_EQ(Names(listing.value), (std::vector<std::string>{"FORM1.FRM"}));
}

TEST(DiskFiles, RenameFileReportsTheErrors) {
  TempDir dir;
  dir.Write("A.FRM", "a");
  DiskFiles files;
  EXPECT_EQ(files.RenameFile(dir.Path() + "MISSING.FRM", dir.Path() + "B.FRM"),
            FileError::FileNotFound);
  EXPECT_EQ(files.RenameFile(dir.Path() + "NODIR/A.FRM", dir.Path() + "B.FRM"),
            FileError::PathNotFound);
  EXPECT_EQ(files.RenameFile(dir.Path() + "A.FRM", dir.Path() + "NODIR/B.FRM"),
            FileError::PathNotFound);
  EXPECT_TRUE(files.FileExists(dir.Path() + "A.FRM"));
}

TEST(DiskFiles, RemoveFileRemovesFilesOnly) {
  TempDir dir;
  dir.Write("Old.Bak", "x");
  dir.Write("SUB/A.TXT", "x");
  DiskFiles files;
  EXPECT_EQ(files.RemoveFile(dir.Path() + "OLD.BAK"), FileError::None);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "Old.Bak"));
  EXPECT_EQ(files.RemoveFile(dir.Path() + "OLD.BAK"), FileError::FileNotFound);
  EXPECT_EQ(files.RemoveFile(dir.Path() + "NODIR/OLD.BAK"), FileError::PathNotFound);
  EXPECT_NE(files.RemoveFile(dir.Path() + "SUB"), FileError::None);
  EXPECT_TRUE(files.DirectoryExists(dir.Path() + "SUB"));
}

TEST(DiskFiles, MakeAndRemoveDirectories) {
  TempDir dir;
  DiskFiles files;
  EXPECT_EQ(files.MakeDirectory(dir.Path() + "NEWDIR"), FileError::None);
  EXPECT_TRUE(files.DirectoryExists(dir.Path() + "newdir"));
  EXPECT_FALSE(files.FileExists(dir.Path() + "newdir"));
  EXPECT_EQ(files.MakeDirectory(dir.Path() + "newdir"), FileError::FileAlreadyExists);
  EXPECT_EQ(files.MakeDirectory(dir.Path() + "NODIR/SUB"), FileError::PathNotFound);

  dir.Write("NEWDIR/A.TXT", "x");
  EXPECT_EQ(files.RemoveDirectory(dir.Path() + "newdir"), FileError::PathFileAccessError);
  EXPECT_EQ(files.RemoveFile(dir.Path() + "newdir/a.txt"), FileError::None);
  EXPECT_EQ(files.RemoveDirectory(dir.Path() + "newdir/"), FileError::None);
  EXPECT_FALSE(files.DirectoryExists(dir.Path() + "NEWDIR"));
  EXPECT_EQ(files.RemoveDirectory(dir.Path() + "NEWDIR"), FileError::PathNotFound);
}

TEST(DiskFiles, ListDirectorySortsAndMarksDirectories) {
  TempDir dir;
  dir.Write("b.frm", "");
  dir.Write("A.FRM", "");
  dir.Write("Sub/x.txt", "");
  std::filesystem::create_symlink(dir.Path() + "Sub", dir.Path() + "link");
  DiskFiles files;
  const auto listing = files.ListDirectory(dir.Path().substr(0, dir.Path().size() - 1));
  ASSERT_TRUE(listing.ok());
  ASSERT_EQ(listing.value.size(), 4u);
  EXPECT_EQ(Names(listing.value), (std::vector<std::string>{"A.FRM", "Sub", "b.frm", "link"}));
  EXPECT_FALSE(listing.value[0].isDirectory);
  EXPECT_TRUE(listing.value[1].isDirectory);
  EXPECT_FALSE(listing.value[2].isDirectory);
  EXPECT_FALSE(listing.value[3].isDirectory);  // a link to a directory is not one itself
  const auto sub = files.ListDirectory(dir.Path() + "SUB/");
  ASSERT_TRUE(sub.ok());
  EXPECT_EQ(Names(sub.value), (std::vector<std::string>{"x.txt"}));
  EXPECT_EQ(files.ListDirectory(dir.Path() + "b.frm").error, FileError::PathNotFound);
}

TEST(DiskFiles, EmptyDirectoryListsNothing) {
  TempDir dir;
  DiskFiles files;
  const auto listing = files.ListDirectory(dir.Path());
  ASSERT_TRUE(listing.ok());
  EXPECT_TRUE(listing.value.empty());
}

struct ErrnoCase {
  int errnoValue;
  FileError error;
  int number;
  std::string_view text;
};

TEST(FileError, MapsErrnoToTheBasicErrorAndItsText) {
  const ErrnoCase cases[] = {
      {0, FileError::None, 0, ""},
      {ENOENT, FileError::FileNotFound, 53, "File not found"},
      {ENOTDIR, FileError::PathNotFound, 76, "Path not found"},
      {EACCES, FileError::PermissionDenied, 70, "Permission denied"},
      {EPERM, FileError::PermissionDenied, 70, "Permission denied"},
      {EROFS, FileError::PermissionDenied, 70, "Permission denied"},
      {ENOSPC, FileError::DiskFull, 61, "Disk full"},
      {EDQUOT, FileError::DiskFull, 61, "Disk full"},
      {EFBIG, FileError::DiskFull, 61, "Disk full"},
      {EEXIST, FileError::FileAlreadyExists, 58, "File already exists"},
      {ENAMETOOLONG, FileError::BadFileName, 64, "Bad file name"},
      {EINVAL, FileError::BadFileName, 64, "Bad file name"},
      {EIO, FileError::DeviceIoError, 57, "Device I/O error"},
      {ENXIO, FileError::DeviceUnavailable, 68, "Device unavailable"},
      {ENODEV, FileError::DeviceUnavailable, 68, "Device unavailable"},
      {EISDIR, FileError::PathFileAccessError, 75, "Path/File access error"},
      {ENOTEMPTY, FileError::PathFileAccessError, 75, "Path/File access error"},
      {EBUSY, FileError::PathFileAccessError, 75, "Path/File access error"},
  };
  for (const ErrnoCase& c : cases) {
    SCOPED_TRACE(c.errnoValue);
    const FileError error = FileErrorFromErrno(c.errnoValue);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(static_cast<int>(error), c.number);
    EXPECT_EQ(ErrorText(error), c.text);
  }
}

}  // namespace
}  // namespace quorva
