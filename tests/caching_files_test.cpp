// Files that keep what they read: each file is read from disk once until it changes, and a
// copy keeps its source's lines.
#include "platform/caching_files.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/disk_files.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

using testing::TempDir;

// The disk, counting the reads of each file.
class CountingFiles : public DiskFiles {
 public:
  FileResult<std::string> ReadFile(const std::string& path) override {
    ++reads[path];
    return DiskFiles::ReadFile(path);
  }
  std::map<std::string, int> reads;
};

Lines ReadAll(Files& files, const std::string& path) {
  const FileResult<LineReader> read = OpenForInput(files, path);
  EXPECT_TRUE(read.ok()) << path;
  return read.value.AllLines();
}

TEST(CachingFiles, ReadsAFileOnceUntilItIsWrittenThrough) {
  TempDir dir;
  const std::string path = dir.Write("FORM1.FRM", "one\r\ntwo\r\n");
  CountingFiles disk;
  CachingFiles files(disk);
  EXPECT_EQ(ReadAll(files, path), (Lines{"one", "two"}));
  EXPECT_EQ(ReadAll(files, dir.Path() + "form1.frm"), (Lines{"one", "two"}));
  EXPECT_EQ(disk.reads[path], 1);
  // The other rule is another reading.
  EXPECT_EQ(OpenForLineInput(files, path).value.AllLines(), (Lines{"one", "two"}));
  EXPECT_EQ(disk.reads[path], 2);

  FileResult<std::unique_ptr<OutputFile>> out =
      files.OpenOutput(dir.Path() + "Form1.frm", WriteMode::Append);
  ASSERT_TRUE(out.ok());
  ASSERT_EQ(WriteLine(*out.value, "three"), FileError::None);
  ASSERT_EQ(out.value->Close(), FileError::None);
  EXPECT_EQ(ReadAll(files, path), (Lines{"one", "two", "three"}));
  EXPECT_EQ(disk.reads[path], 3);

  files.ForgetReads();
  ReadAll(files, path);
  EXPECT_EQ(disk.reads[path], 4);
}

// A file written whole is kept as written: reading it back reads nothing, until a write
// through the files or ForgetReads. A failed write keeps nothing and leaves the text.
TEST(CachingFiles, KeepsAFileWrittenWholeAsItsLines) {
  TempDir dir;
  CountingFiles disk;
  CachingFiles files(disk);
  const std::string path = dir.Path() + "NEW.FRM";
  std::string text = "one\r\ntwo\rthree\n";
  ASSERT_EQ(files.WriteWholeFile(path, text), FileError::None);
  EXPECT_EQ(dir.Read("NEW.FRM"), "one\r\ntwo\rthree\n");
  EXPECT_EQ(ReadAll(files, path), (Lines{"one", "two", "three"}));
  EXPECT_EQ(disk.reads[path], 0);
  std::string again = "four\r\n";
  ASSERT_EQ(files.WriteWholeFile(path, again), FileError::None);
  EXPECT_EQ(ReadAll(files, path), (Lines{"four"}));
  files.ForgetReads();
  EXPECT_EQ(ReadAll(files, path), (Lines{"four"}));
  EXPECT_EQ(disk.reads[path], 1);

  std::string kept = "five\r\n";
  EXPECT_EQ(files.WriteWholeFile(dir.Path() + "NODIR/NEW.FRM", kept), FileError::PathNotFound);
  EXPECT_EQ(kept, "five\r\n");
}

TEST(CachingFiles, ACopyKeepsItsSourcesLines) {
  TempDir dir;
  const std::string source = dir.Write("FORM1.FRM", "a\r\nb\r\n");
  const std::string copy = dir.Path() + "FORM10.FRM";
  CountingFiles disk;
  CachingFiles files(disk);
  ReadAll(files, source);
  ASSERT_EQ(files.CopyFile(source, copy), FileError::None);
  EXPECT_EQ(ReadAll(files, copy), (Lines{"a", "b"}));
  EXPECT_EQ(disk.reads[copy], 0);
  EXPECT_EQ(dir.Read("FORM10.FRM"), "a\r\nb\r\n");

  // Removing the copy forgets it, and the source is kept still.
  ASSERT_EQ(files.RemoveFile(copy), FileError::None);
  EXPECT_FALSE(OpenForInput(files, copy).ok());
  ReadAll(files, source);
  EXPECT_EQ(disk.reads[source], 1);

  // A copy that fails keeps nothing for its target.
  EXPECT_NE(files.CopyFile(source, dir.Path() + "NODIR/X.FRM"), FileError::None);
  EXPECT_FALSE(OpenForInput(files, dir.Path() + "NODIR/X.FRM").ok());
}

TEST(CachingFiles, ARenameForgetsBothNames) {
  TempDir dir;
  const std::string a = dir.Write("A.FRM", "old\r\n");
  const std::string b = dir.Write("B.FRM", "new\r\n");
  DiskFiles disk;
  CachingFiles files(disk);
  EXPECT_EQ(ReadAll(files, a), (Lines{"old"}));
  EXPECT_EQ(ReadAll(files, b), (Lines{"new"}));
  ASSERT_EQ(files.RenameFile(b, a), FileError::None);
  EXPECT_EQ(ReadAll(files, a), (Lines{"new"}));
  EXPECT_FALSE(OpenForInput(files, b).ok());
}

}  // namespace
}  // namespace quorva
