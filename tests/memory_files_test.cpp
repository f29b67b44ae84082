// The in-memory files keep the disk's DOS semantics: the same steps give the same results on
// both.
#include "platform/memory_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/disk_files.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

using testing::TempDir;

std::vector<std::string> Listing(Files& files, const std::string& path) {
  std::vector<std::string> names;
  // A directory gets a slash so that the expected lists tell it from a file. The order is the one
  // ListDirectory gives, which the comparison relies on.
  for (const DirectoryEntry& entry : files.ListDirectory(path).value)
    names.push_back(entry.name + (entry.isDirectory ? "/" : ""));
  return names;
}

FileError WriteWhole(Files& files, const std::string& path, std::string_view bytes,
                     WriteMode mode = WriteMode::Replace) {
  FileResult<std::unique_ptr<OutputFile>> output = files.OpenOutput(path, mode);
  if (!output.ok())
    return output.error;
  // Close runs even after a failed write, and the write's error wins: written = DiskFull with
  // closed = None returns DiskFull. If the file could not be opened there is no output to use,
  // hence the early return above.
  const FileError written = output.value->Write(bytes);
  const FileError closed = output.value->Close();
  return written != FileError::None ? written : closed;
}

// The steps, on files below root (an existing, empty directory ending with "/").
void CheckDosSemantics(Files& files, const std::string& root) {
  // The steps build on one another: this directory carries the rest, so a failure here ends the
  // check. By the end everything made is removed again and root must list as empty.
  ASSERT_EQ(files.MakeDirectory(root + "Proj"), FileError::None);
  EXPECT_EQ(files.MakeDirectory(root + "PROJ"), FileError::FileAlreadyExists);
  EXPECT_EQ(files.MakeDirectory(root + "no/sub"), FileError::PathNotFound);
  EXPECT_TRUE(files.DirectoryExists(root + "proj"));

  // Names are found in any letter case; new ones keep the spelling given.
  ASSERT_EQ(WriteWhole(files, root + "PROJ/Form1.frm", "one\r\n"), FileError::None);
  // The same file in another spelling: appending adds to the "one\r\n" written just above rather
  // than making a second file.
  EXPECT_EQ(WriteWhole(files, root + "proj/FORM1.FRM", "two", WriteMode::Append), FileError::None);
  EXPECT_EQ(files.ReadFile(root + "proj/form1.FRM").value, "one\r\ntwo");
  EXPECT_EQ(files.ActualPath(root + "proj/FORM1.FRM"), root + "Proj/Form1.frm");
  EXPECT_EQ(files.ActualPath(root + "proj/NEW.FRM"), root + "Proj/NEW.FRM");
  EXPECT_TRUE(files.FileExists(root + "PROJ/FORM1.FRM"));
  EXPECT_FALSE(files.FileExists(root + "PROJ"));
  EXPECT_TRUE(files.SameFile(root + "proj/../Proj/FORM1.FRM", root + "Proj/form1.frm"));
  // Equal paths are not enough; the file has to exist.
  EXPECT_FALSE(files.SameFile(root + "Proj/FORM2.FRM", root + "Proj/FORM2.FRM"));

  // A missing name in a directory that exists is told apart from a missing directory.
  EXPECT_EQ(files.ReadFile(root + "Proj/NONE.FRM").error, FileError::FileNotFound);
  EXPECT_EQ(files.ReadFile(root + "None/NONE.FRM").error, FileError::PathNotFound);
  EXPECT_EQ(WriteWhole(files, root + "None/NEW.FRM", "x"), FileError::PathNotFound);

  EXPECT_EQ(files.CopyFile(root + "proj/form1.frm", root + "Proj/COPY.FRM"), FileError::None);
  EXPECT_EQ(files.ReadFile(root + "Proj/copy.frm").value, "one\r\ntwo");
  EXPECT_EQ(files.CopyFile(root + "Proj/NONE.FRM", root + "Proj/X.FRM"), FileError::FileNotFound);
  // A rename replaces the target; to the same file it changes the letter case only.
  EXPECT_EQ(files.RenameFile(root + "Proj/copy.frm", root + "Proj/FORM1.FRM"), FileError::None);
  EXPECT_EQ(files.RenameFile(root + "Proj/form1.frm", root + "Proj/FORM1.FRM"), FileError::None);
  EXPECT_EQ(files.RenameFile(root + "Proj/NONE.FRM", root + "Proj/X.FRM"), FileError::FileNotFound);
  EXPECT_EQ(files.MakeDirectory(root + "Proj/sub"), FileError::None);
  EXPECT_EQ(Listing(files, root + "proj"), (std::vector<std::string>{"FORM1.FRM", "sub/"}));

  // Proj still holds FORM1.FRM and sub, and a directory must be empty to be removed. So the file
  // and sub go first, then Proj.
  EXPECT_EQ(files.RemoveDirectory(root + "Proj"), FileError::PathFileAccessError);
  EXPECT_EQ(files.RemoveFile(root + "Proj/none.frm"), FileError::FileNotFound);
  EXPECT_EQ(files.RemoveFile(root + "proj/form1.frm"), FileError::None);
  EXPECT_EQ(files.RemoveDirectory(root + "PROJ/SUB"), FileError::None);
  EXPECT_EQ(files.RemoveDirectory(root + "PROJ"), FileError::None);
  EXPECT_EQ(files.ListDirectory(root + "Proj").error, FileError::PathNotFound);
  EXPECT_EQ(Listing(files, root), std::vector<std::string>{});
}

TEST(MemoryFiles, BehaveAsTheDiskDoes) {
  {
    SCOPED_TRACE("disk");
    TempDir dir;
    DiskFiles disk;
    CheckDosSemantics(disk, dir.Path());
  }
  {
    SCOPED_TRACE("memory");
    MemoryFiles memory;
    // The steps expect root to exist; on disk TempDir provides it.
    memory.AddDirectory("/projects");
    CheckDosSemantics(memory, "/projects/");
  }
}

TEST(MemoryFiles, OfSeveralSpellingsTheFirstInCharacterOrderIsFound) {
  // The names differ in letter case only; one of them is a directory.
  const auto check = [](Files& files, const std::string& root) {
    // Capitals sort before small letters, so B.TXT comes ahead of b.txt, and the request B.txt
    // matches neither exactly. Next, D.txt wins although it is a directory. In the third, the
    // spelling is chosen for C.TXT in mid-path, and x, which does not exist, stays as given.
    EXPECT_EQ(files.ActualPath(root + "proj/B.txt"), root + "Proj/B.TXT");
    EXPECT_EQ(files.ActualPath(root + "proj/d.TXT"), root + "Proj/D.txt");
    EXPECT_EQ(files.ActualPath(root + "PROJ/C.Txt/x"), root + "Proj/C.TXT/x");
  };
  {
    SCOPED_TRACE("disk");
    TempDir dir;
    // Having both spellings side by side needs a case-sensitive file system.
    dir.Write("Proj/b.txt", "b");
    dir.Write("Proj/B.TXT", "B");
    dir.Write("Proj/d.txt", "d");
    dir.Write("Proj/D.txt/inside", "D");
    dir.Write("Proj/c.txt", "c");
    dir.Write("Proj/C.TXT/inside", "C");
    DiskFiles disk;
    check(disk, dir.Path());
  }
  {
    SCOPED_TRACE("memory");
    MemoryFiles memory;
    for (const char* name : {"Proj/b.txt", "Proj/B.TXT", "Proj/d.txt", "Proj/D.txt/inside",
                             "Proj/c.txt", "Proj/C.TXT/inside"})
      memory.AddFile(std::string("/projects/") + name, "x");
    check(memory, "/projects/");
  }
}

TEST(MemoryFiles, AddFileMakesItsDirectoriesAndClearEmptiesAll) {
  MemoryFiles files;
  files.AddFile("/a/b/F.FRM", "bytes");
  EXPECT_TRUE(files.DirectoryExists("/A/B"));
  EXPECT_EQ(files.ReadFile("/A/b/f.frm").value, "bytes");
  // Clearing takes the directories that AddFile made as well as the file, but the root directory
  // itself remains.
  files.Clear();
  EXPECT_FALSE(files.DirectoryExists("/a"));
  EXPECT_TRUE(files.DirectoryExists("/"));
}

}  // namespace
}  // namespace quorva
