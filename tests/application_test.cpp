#include "conversion/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

using testing::TempDir;

// An application whose four temporary files exist next to the form they came from.
struct TempFilesFixture {
  TempDir dir;
  testing::TestPlatform t;
  NoMainWindow w;
  Application app{t.platform, w};
  std::string form = dir.Write("FORM1.FRM", "form");

  TempFilesFixture() {
    app.conversion.captionsFile = dir.Write("CAPTION0.TMP", "c");
    app.conversion.threeDFile = dir.Write("THREED0.TMP", "3");
    app.conversion.arrayedControlsFile = dir.Write("ARRAYED0.TMP", "a");
    app.conversion.workFormFile = dir.Write("FORM10.FRM", "w");
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir.Path() + name); }
  bool TempFilesGone() const {
    return !Exists("CAPTION0.TMP") && !Exists("THREED0.TMP") && !Exists("ARRAYED0.TMP") &&
           !Exists("FORM10.FRM");
  }
};

TEST(DeleteTempFiles, DeletesTheFourTemporaryFilesOnly) {
  TempFilesFixture f;
  const std::string other = f.dir.Write("NOTES.TMP", "n");
  DeleteTempFiles(f.app);
  EXPECT_TRUE(f.TempFilesGone());
  EXPECT_TRUE(f.Exists("FORM1.FRM"));
  EXPECT_TRUE(f.Exists("NOTES.TMP"));
}

TEST(DeleteTempFiles, PassesOverEmptyMissingAndDirectoryPaths) {
  TempFilesFixture f;
  f.app.conversion.captionsFile.clear();
  f.app.conversion.threeDFile = f.dir.Path() + "NOSUCH.TMP";
  std::filesystem::create_directory(f.dir.Path() + "ARRAYED.DIR");
  f.app.conversion.arrayedControlsFile = f.dir.Path() + "ARRAYED.DIR";
  DeleteTempFiles(f.app);
  EXPECT_FALSE(f.Exists("FORM10.FRM"));
  EXPECT_TRUE(f.Exists("CAPTION0.TMP"));
  EXPECT_TRUE(f.Exists("THREED0.TMP"));
  EXPECT_TRUE(f.Exists("ARRAYED0.TMP"));
  EXPECT_TRUE(f.Exists("ARRAYED.DIR"));
  EXPECT_TRUE(f.Exists("FORM1.FRM"));
}

TEST(ExitProgram, ResetsThePointerDeletesTempFilesAndEnds) {
  TempFilesFixture f;
  f.t.dialogs.SetBusyPointer(true);
  EXPECT_THROW(ExitProgram(f.app), ProgramEnd);
  EXPECT_FALSE(f.t.dialogs.BusyPointer());
  EXPECT_TRUE(f.TempFilesGone());
  EXPECT_TRUE(f.Exists("FORM1.FRM"));
}

TEST(ApplicationExit, AttachedEndsTheApplication) {
  TempFilesFixture f;
  ApplicationExit exit;
  exit.Attach(f.app);
  f.t.dialogs.SetBusyPointer(true);
  EXPECT_THROW(exit.ExitProgram(), ProgramEnd);
  EXPECT_FALSE(f.t.dialogs.BusyPointer());
  EXPECT_TRUE(f.TempFilesGone());
}

TEST(ApplicationExit, UnattachedOnlyEnds) {
  TempFilesFixture f;
  ApplicationExit exit;
  EXPECT_THROW(exit.ExitProgram(), ProgramEnd);
  EXPECT_FALSE(f.TempFilesGone());
  EXPECT_TRUE(f.Exists("CAPTION0.TMP"));
}

}  // namespace
}  // namespace quorva
