// quorva-convert on a project in a read-only directory and on a file system that fills up:
// the original project stays as it was, and the run ends in an orderly way with a message.
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "batch/batch_run.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      files[entry.path().filename().string()] = TempDir::ReadPath(entry.path().string());
    }
  }
  return files;
}

// A small tmpfs mounted for one test, or the reason it could not be.
struct SmallFileSystem {
  explicit SmallFileSystem(const std::string& sizeOption) {
    path = dir.Path() + "fs";
    fs::create_directories(path);
    if (::mount("tmpfs", path.c_str(), "tmpfs", 0, sizeOption.c_str()) != 0) {
      failure = std::string("cannot mount a small file system here: ") + std::strerror(errno);
      return;
    }
    mounted = true;
  }
  ~SmallFileSystem() {
    if (mounted)
      ::umount2(path.c_str(), MNT_DETACH);
  }
  bool MakeReadOnly() {
    return ::mount("tmpfs", path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  TempDir dir;
  std::string path;
  bool mounted = false;
  std::string failure;
};

void CopySample(const std::string& to) {
  for (const auto& entry : fs::directory_iterator(testing::FixturePath("../../examples/sample"))) {
    fs::copy_file(entry.path(), to + "/" + entry.path().filename().string());
  }
}

int Convert(const std::vector<std::string>& args, std::string& err) {
  std::ostringstream out, errors;
  const int status = RunBatch(args, out, errors);
  err = errors.str();
  return status;
}

TEST(DiskLimits, AReadOnlyProjectDirectory) {
  SmallFileSystem fs("size=256k");
  if (!fs.mounted)
    GTEST_SKIP() << fs.failure;
  CopySample(fs.path);
  const auto before = Snapshot(fs.path);
  if (!fs.MakeReadOnly())
    GTEST_SKIP() << "cannot make the file system read-only here";
  std::string err;
  const int status = Convert({fs.path + "/SAMPLE.MAK", "--new-project"}, err);
  EXPECT_EQ(status, 1);
  // The form's work copy cannot be made: the form choice says so and the run ends.
  EXPECT_NE(err.find("Permission denied\n\nQuorva encountered a problem when attempting to copy "
                     "the original form file MAIN.FRM.\n\nTry again when you're ready."),
            std::string::npos)
      << err;
  EXPECT_EQ(Snapshot(fs.path), before);
}

TEST(DiskLimits, AFileSystemThatFillsUp) {
  // Room for the project and a little more, whatever the run needs to write.
  for (const char* size : {"size=24k", "size=40k", "size=64k"}) {
    SCOPED_TRACE(size);
    SmallFileSystem fs(size);
    if (!fs.mounted)
      GTEST_SKIP() << fs.failure;
    CopySample(fs.path);
    const auto before = Snapshot(fs.path);
    std::string err;
    const int status = Convert({fs.path + "/SAMPLE.MAK", "--new-project"}, err);
    // Each of these sizes runs out of room somewhere on the way.
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("Disk full"), std::string::npos) << err;
    const auto after = Snapshot(fs.path);
    for (const auto& [name, bytes] : before)
      EXPECT_EQ(after.at(name), bytes) << name;
    // What may stay besides the project: the new project's files, a partly written new form.
    for (const auto& [name, bytes] : after) {
      const bool allowed = before.contains(name) || name == "SAMPLE0.MAK" || name == "MAIN0.FRM" ||
                           name == "quorvapi.bas" || name.ends_with(".BAK");
      EXPECT_TRUE(allowed) << "left behind: " << name;
    }
  }
}

}  // namespace
}  // namespace quorva
