// The backup copy of a project, the name proposed for it and the removal of a listed directory.
#include "rewrite/backup_copy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "basic/text.h"
#include "platform/disk_files.h"
#include "platform/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using Names = std::vector<std::string>;
using Snapshot = std::map<std::string, std::string>;

// Disk files that refuse chosen operations on files of a chosen name.
class FailingFiles : public DiskFiles {
 public:
  enum class Op { Copy, Rename };
  void Fail(Op op, const std::string& name) { failures_.insert({op, UCase(name)}); }

  FileError CopyFile(const std::string& from, const std::string& to) override {
    return Fails(Op::Copy, to) ? FileError::PermissionDenied : DiskFiles::CopyFile(from, to);
  }
  FileError RenameFile(const std::string& from, const std::string& to) override {
    return Fails(Op::Rename, to) ? FileError::PermissionDenied : DiskFiles::RenameFile(from, to);
  }

 private:
  bool Fails(Op op, const std::string& path) const {
    return failures_.count({op, UCase(fs::path(path).filename().string())}) > 0;
  }
  std::set<std::pair<Op, std::string>> failures_;
};

// A project PROJ.MAK in VB/P of a temporary directory.
struct BackupFixture {
  BackupFixture() {
    app.project.projectDir = projectDir;
    app.project.projectFile = "PROJ.MAK";
    app.project.projectPath = projectDir + "PROJ.MAK";
  }

  void WriteProject(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines)
      text += std::string(line) + "\r\n";
    dir.Write("VB/P/PROJ.MAK", text);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const RecordedMessage& message : dialogs.Messages())
      texts.push_back(message.text);
    return texts;
  }

  TempDir dir;
  std::string projectDir = dir.Path() + "VB/P/";
  std::string backupDir = projectDir + "probakup";
  ScriptedDialogs dialogs;
  FailingFiles files;
  DriveTable drives;
  PlainProgramExit programExit;
  Platform platform{dialogs, files, drives, programExit};
  NoMainWindow window;
  Application app{platform, window};
};

// Every regular file below root (by relative path) with its bytes, leaving out the subtree
// skip.
Snapshot TakeSnapshot(const std::string& root, const std::string& skip = {}) {
  Snapshot files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    if (!skip.empty() && fs::equivalent(it->path(), skip)) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file())
      files[fs::relative(it->path(), root).string()] = TempDir::ReadPath(it->path().string());
  }
  return files;
}

std::set<std::string> FileNames(const std::string& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(ProposeBackupName, TakesTheFirstFreeName) {
  const struct {
    std::string projectFile;
    Names existing;
    std::string expected;
  } cases[] = {
      {"PROJ.MAK", {}, "probakup"},
      {"PROJ.MAK", {"probakup"}, "probak02"},
      {"PROJ.MAK", {"probakup", "probak02"}, "probak03"},
      {"PROJ.MAK", {"probakup", "probak03"}, "probak02"},
      {"PROJ.MAK", {"probak02"}, "probakup"},
      {"Ab Cd.MAK", {}, "abbakup"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.projectFile + " " + ::testing::PrintToString(c.existing));
    BackupFixture f;
    for (const std::string& name : c.existing)
      fs::create_directories(f.dir.Path() + "parent/" + name);
    EXPECT_EQ(ProposeBackupName(f.app, f.dir.Path() + "parent", c.projectFile), c.expected);
    EXPECT_TRUE(f.dialogs.Messages().empty());
  }
}

TEST(ProposeBackupName, GivesUpWhenNumbersUpTo99AreTaken) {
  BackupFixture f;
  fs::create_directories(f.dir.Path() + "probakup");
  for (int number = 2; number <= 98; ++number) {
    const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
    fs::create_directories(f.dir.Path() + "probak" + digits);
  }
  EXPECT_EQ(ProposeBackupName(f.app, f.dir.Path(), "PROJ.MAK"), "probak99");
  EXPECT_TRUE(f.dialogs.Messages().empty());

  fs::create_directories(f.dir.Path() + "probak99");
  EXPECT_EQ(ProposeBackupName(f.app, f.dir.Path(), "PROJ.MAK"), "");
  EXPECT_EQ(f.Texts(), Names{"Quorva will only make up to 99 copies of a project"});
  EXPECT_EQ(f.dialogs.Messages()[0].icon, Icon::Information);
}

TEST(MakeBackupCopy, CopiesFormsWithDataFilesAndModulesAndRenamesPathEntries) {
  BackupFixture f;
  f.WriteProject({"FORM1.FRM", "..\\COMMON\\ABOUT.FRM", "MODULE1.BAS", "GRID.VBX",
                  "ProjWinSize=152,402,248,215"});
  const std::string original = f.dir.Read("VB/P/PROJ.MAK");
  f.dir.Write("VB/P/FORM1.FRM", "form one");
  f.dir.Write("VB/P/FORM1.FRX", "form one data");
  f.dir.Write("VB/P/MODULE1.BAS", "module");
  f.dir.Write("VB/P/GRID.VBX", "control");
  f.dir.Write("VB/COMMON/ABOUT.FRM", "about");
  f.dir.Write("VB/COMMON/ABOUT.FRX", "about data");
  const Snapshot before = TakeSnapshot(f.dir.Path());

  Names copied;
  EXPECT_TRUE(MakeBackupCopy(f.app, f.backupDir, copied));

  EXPECT_EQ(copied, (Names{"PROJ.MAK", "FORM1.FRM", "..\\COMMON\\ABOUT.FRM", "MODULE1.BAS"}));
  EXPECT_TRUE(f.dialogs.Messages().empty());
  const std::string backup = "VB/P/probakup/";
  EXPECT_EQ(FileNames(f.dir.Path() + backup),
            (std::set<std::string>{"PROJ.MAK", "PROJ.BAK", "FORM1.FRM", "FORM1.FRX", "ABOUT.FRM",
                                   "ABOUT.FRX", "MODULE1.BAS"}));
  EXPECT_EQ(f.dir.Read(backup + "PROJ.MAK"),
            "FORM1.FRM\r\nABOUT.FRM\r\nMODULE1.BAS\r\nGRID.VBX\r\nProjWinSize=152,402,248,215\r\n");
  EXPECT_EQ(f.dir.Read(backup + "PROJ.BAK"), original);
  EXPECT_EQ(f.dir.Read(backup + "FORM1.FRX"), "form one data");
  EXPECT_EQ(f.dir.Read(backup + "ABOUT.FRM"), "about");
  EXPECT_EQ(f.dir.Read(backup + "ABOUT.FRX"), "about data");
  EXPECT_EQ(TakeSnapshot(f.dir.Path(), f.dir.Path() + backup), before);
}

// A full DOS path is found through the drive table and named bare in the backup project; a
// form's data file spelled in lower case is copied under the form's bare name with X. Each
// entry with a path is one edit of the backup project, and each edit leaves its own backup.
TEST(MakeBackupCopy, FullPathEntriesThroughTheDriveAndDataFilesInAnyCase) {
  BackupFixture f;
  f.drives.Set('C', f.dir.Path() + "VB");
  f.WriteProject(
      {"  form1.frm  ", "C:\\SHARED\\GRIDS.BAS", "..\\COMMON\\ABOUT.FRM", "ProjWinShow=2"});
  const std::string original = f.dir.Read("VB/P/PROJ.MAK");
  f.dir.Write("VB/P/FORM1.FRM", "form one");
  f.dir.Write("VB/P/form1.frx", "form one data");
  f.dir.Write("VB/SHARED/GRIDS.BAS", "grids");
  f.dir.Write("VB/COMMON/ABOUT.FRM", "about");

  Names copied;
  EXPECT_TRUE(MakeBackupCopy(f.app, f.backupDir, copied));

  EXPECT_EQ(copied,
            (Names{"PROJ.MAK", "  form1.frm  ", "C:\\SHARED\\GRIDS.BAS", "..\\COMMON\\ABOUT.FRM"}));
  EXPECT_TRUE(f.dialogs.Messages().empty());
  const std::string backup = "VB/P/probakup/";
  EXPECT_EQ(FileNames(f.dir.Path() + backup),
            (std::set<std::string>{"PROJ.MAK", "PROJ.BAK", "PROJ0.BAK", "form1.frm", "FORM1.FRX",
                                   "GRIDS.BAS", "ABOUT.FRM"}));
  EXPECT_EQ(f.dir.Read(backup + "PROJ.MAK"),
            "form1.frm\r\nGRIDS.BAS\r\nABOUT.FRM\r\nProjWinShow=2\r\n");
  EXPECT_EQ(f.dir.Read(backup + "PROJ.BAK"), original);
  EXPECT_EQ(f.dir.Read(backup + "PROJ0.BAK"),
            "form1.frm\r\nGRIDS.BAS\r\n..\\COMMON\\ABOUT.FRM\r\nProjWinShow=2\r\n");
  EXPECT_EQ(f.dir.Read(backup + "form1.frm"), "form one");
  EXPECT_EQ(f.dir.Read(backup + "FORM1.FRX"), "form one data");
  EXPECT_EQ(f.dir.Read(backup + "GRIDS.BAS"), "grids");
}

TEST(MakeBackupCopy, ListsOnlyEntriesCopiedAndNeverOverwritesOne) {
  BackupFixture f;
  f.WriteProject({"FORM1.FRM", "..\\COMMON\\FORM1.FRM", "MISSING.BAS", "MODULE1.BAS", "FORM2.FRM"});
  f.dir.Write("VB/P/FORM1.FRM", "ours");
  f.dir.Write("VB/COMMON/FORM1.FRM", "theirs");
  f.dir.Write("VB/COMMON/FORM1.FRX", "their data");
  f.dir.Write("VB/P/MODULE1.BAS", "module");
  f.dir.Write("VB/P/FORM2.FRM", "form two");
  f.dir.Write("VB/P/FORM2.FRX", "form two data");
  const std::string original = f.dir.Read("VB/P/PROJ.MAK");
  const Snapshot before = TakeSnapshot(f.dir.Path());
  f.files.Fail(FailingFiles::Op::Copy, "MODULE1.BAS");
  f.files.Fail(FailingFiles::Op::Copy, "FORM2.FRX");
  f.dialogs.QueueInput("");  // the path asked for MISSING.BAS

  Names copied;
  EXPECT_TRUE(MakeBackupCopy(f.app, f.backupDir, copied));

  EXPECT_EQ(copied, (Names{"PROJ.MAK", "FORM1.FRM"}));
  EXPECT_EQ(f.dialogs.Prompts(), Names{"Please enter full path and filename for MISSING.BAS"});
  EXPECT_EQ(
      f.Texts(),
      (Names{"File already exists\n\r\n\rUnable to copy file into backup directory.\n\r\n\r\n\r",
             "Permission denied\n\r\n\rUnable to copy file into backup directory.\n\r\n\r\n\r",
             "Permission denied\n\r\n\rUnable to copy .FRX file into backup "
             "directory.\n\r\n\r\n\r"}));
  const std::string backup = "VB/P/probakup/";
  EXPECT_EQ(FileNames(f.dir.Path() + backup),
            (std::set<std::string>{"PROJ.MAK", "FORM1.FRM", "FORM2.FRM"}));
  EXPECT_EQ(f.dir.Read(backup + "FORM1.FRM"), "ours");
  EXPECT_EQ(f.dir.Read(backup + "PROJ.MAK"), original);
  EXPECT_EQ(TakeSnapshot(f.dir.Path(), f.dir.Path() + backup), before);
}

TEST(MakeBackupCopy, UnfixableBackupProjectLeavesTheEntryUnlisted) {
  BackupFixture f;
  f.WriteProject({"..\\COMMON\\ABOUT.FRM"});
  f.dir.Write("VB/COMMON/ABOUT.FRM", "about");
  f.dir.Write("VB/COMMON/ABOUT.FRX", "about data");
  const std::string original = f.dir.Read("VB/P/PROJ.MAK");
  f.files.Fail(FailingFiles::Op::Rename, "PROJ.MAK");

  Names copied;
  EXPECT_TRUE(MakeBackupCopy(f.app, f.backupDir, copied));

  EXPECT_EQ(copied, Names{"PROJ.MAK"});
  EXPECT_EQ(f.Texts(),
            (Names{"Permission denied\n\r\n\rProblem encountered while replacing an entry in a "
                   ".MAK file",
                   "At least one of the files in this project was not located in the same "
                   "directory as the .MAK file.\n\r\n\r\n\r" +
                       f.dir.Path() +
                       "VB/COMMON/ABOUT.FRMQuorva has copied the file into the backup directory, "
                       "but was unable to update the backup .MAK file with the new location for "
                       "this file.\n\r"}));
  EXPECT_EQ(FileNames(f.backupDir), (std::set<std::string>{"PROJ.MAK", "ABOUT.FRM"}));
  EXPECT_EQ(f.dir.Read("VB/P/probakup/PROJ.MAK"), original);
}

TEST(MakeBackupCopy, ExistingDirectoryStopsTheCopy) {
  BackupFixture f;
  f.WriteProject({"FORM1.FRM"});
  f.dir.Write("VB/P/FORM1.FRM", "form one");
  fs::create_directories(f.backupDir);

  Names copied;
  EXPECT_FALSE(MakeBackupCopy(f.app, f.backupDir, copied));

  EXPECT_TRUE(copied.empty());
  EXPECT_EQ(f.Texts(), Names{"File already exists\n\r\n\rQuorva encountered a problem when trying "
                             "to make a backup of PROJ.MAK"});
  EXPECT_TRUE(FileNames(f.backupDir).empty());
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name))
      old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

constexpr const char* kRefusal = "Cannot delete the current directory";

TEST(DeleteListedDirectory, AsksFirstAndDeletesNothingUnlessYes) {
  for (const Answer answer : {Answer::No, Answer::Cancel}) {
    BackupFixture f;
    const std::string target = f.dir.Path() + "VB/OLD";
    f.dir.Write("VB/OLD/A.FRM", "a");
    f.dialogs.QueueAnswer(answer);

    EXPECT_FALSE(DeleteListedDirectory(f.app, " " + target + " "));

    ASSERT_EQ(f.dialogs.Messages().size(), 1u);
    const RecordedMessage& question = f.dialogs.Messages()[0];
    EXPECT_EQ(question.text, "Are you sure you want to delete this directory?\n\r\n\r" + target +
                                 "\n\r\n\rAll files will be deleted without further "
                                 "questioning.\n\rUndelete will not be an option.");
    EXPECT_EQ(question.icon, Icon::Stop);
    EXPECT_EQ(question.buttons, Buttons::YesNoCancel);
    EXPECT_EQ(question.title, "WARNING! Do you really want to delete " + target + "?");
    EXPECT_EQ(question.defaultButton, 2);  // No
    EXPECT_EQ(f.dir.Read("VB/OLD/A.FRM"), "a");
  }
  BackupFixture f;
  EXPECT_FALSE(DeleteListedDirectory(f.app, "   "));
  EXPECT_TRUE(f.dialogs.Messages().empty());
}

TEST(DeleteListedDirectory, RefusesTheProjectItsParentsRootsAndHome) {
  BackupFixture f;
  f.dir.Write("VB/P/PROJ.MAK", "FORM1.FRM\r\n");
  f.dir.Write("VB/TOP.TXT", "top");
  f.dir.Write("ROOT.TXT", "root");
  f.dir.Write("home/PROFILE", "home");
  f.dir.Write("drive_c/AUTOEXEC.BAT", "drive");
  f.drives.Set('C', f.dir.Path() + "drive_c");
  fs::create_directory_symlink(f.dir.Path() + "VB/P", f.dir.Path() + "VB/LINK");
  // A link to a directory nothing else protects: deleting its files would follow it.
  f.dir.Write("OTHER/DATA.TXT", "data");
  fs::create_directory_symlink(f.dir.Path() + "OTHER", f.dir.Path() + "VB/ELSEWHERE");
  const ScopedEnv home("HOME", f.dir.Path() + "home");
  const Snapshot before = TakeSnapshot(f.dir.Path());

  for (const std::string& target :
       {f.projectDir, f.dir.Path() + "VB/P", f.dir.Path() + "vb/p/", f.dir.Path() + "VB",
        f.dir.Path(), std::string("/"), f.dir.Path() + "home", f.dir.Path() + "drive_c",
        f.dir.Path() + "VB/LINK", f.dir.Path() + "VB/ELSEWHERE"}) {
    SCOPED_TRACE(target);
    f.dialogs.QueueAnswer(Answer::Yes);
    const std::size_t shown = f.dialogs.Messages().size();
    EXPECT_FALSE(DeleteListedDirectory(f.app, target));
    ASSERT_EQ(f.dialogs.Messages().size(), shown + 2);
    EXPECT_EQ(f.dialogs.Messages().back().text, kRefusal);
  }
  EXPECT_EQ(TakeSnapshot(f.dir.Path()), before);
  EXPECT_TRUE(fs::is_symlink(f.dir.Path() + "VB/LINK"));
  EXPECT_TRUE(fs::is_symlink(f.dir.Path() + "VB/ELSEWHERE"));
}

// A project in the root of drive C: is worked on from C:\, where no directory is deleted;
// from a directory below it, one is.
TEST(DeleteListedDirectory, NothingIsDeletedWhileTheProjectIsInTheRootOfDriveC) {
  const struct {
    const char* projectFolder;
    bool deleted;
  } cases[] = {{"drive_c/", false}, {"drive_c/VB/", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.projectFolder);
    BackupFixture f;
    f.drives.Set('C', f.dir.Path() + "drive_c");
    f.app.project.projectDir = f.dir.Path() + c.projectFolder;
    f.dir.Write(std::string(c.projectFolder) + "PROJ.MAK", "FORM1.FRM\r\n");
    f.dir.Write("drive_c/OLD/A.FRM", "a");
    f.dialogs.QueueAnswer(Answer::Yes);

    EXPECT_EQ(DeleteListedDirectory(f.app, f.dir.Path() + "drive_c/OLD"), c.deleted);

    EXPECT_EQ(fs::exists(f.dir.Path() + "drive_c/OLD/A.FRM"), !c.deleted);
    if (!c.deleted) {
      ASSERT_EQ(f.dialogs.Messages().size(), 2u);
      EXPECT_EQ(f.dialogs.Messages()[1].text, kRefusal);
    } else {
      EXPECT_EQ(f.dialogs.Messages().size(), 1u);
    }
  }
}

TEST(DeleteListedDirectory, DeletesTheFilesAndTheDirectory) {
  BackupFixture f;
  f.dir.Write("VB/P/PROJ.MAK", "FORM1.FRM\r\n");
  f.dir.Write("VB/P/probakup/PROJ.MAK", "copy");
  f.dir.Write("VB/P/probakup/FORM1.FRM", "copy");
  f.dialogs.QueueAnswer(Answer::Yes);

  EXPECT_TRUE(DeleteListedDirectory(f.app, f.backupDir));

  EXPECT_FALSE(fs::exists(f.backupDir));
  EXPECT_EQ(f.dialogs.Messages().size(), 1u);
  EXPECT_EQ(f.dir.Read("VB/P/PROJ.MAK"), "FORM1.FRM\r\n");
}

TEST(DeleteListedDirectory, ASubdirectoryOrALinkInsideIsRefusedBeforeAnyFileIsDeleted) {
  struct Case {
    const char* title;
    std::function<void(const std::string&)> make;
    const char* found;
  };
  const Case cases[] = {
      {"subdirectory", [](const std::string& d) { fs::create_directories(d + "/SUB"); }, "SUB"},
      {"link", [](const std::string& d) { fs::create_symlink(d + "/A.FRM", d + "/LINK.TXT"); },
       "LINK.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    BackupFixture f;
    const std::string target = f.dir.Path() + "VB/OLD";
    f.dir.Write("VB/OLD/A.FRM", "a");
    f.dir.Write("VB/OLD/B.BAS", "b");
    c.make(target);
    const Snapshot before = TakeSnapshot(f.dir.Path());
    f.dialogs.QueueAnswer(Answer::Yes);

    EXPECT_FALSE(DeleteListedDirectory(f.app, target));

    EXPECT_EQ(f.dialogs.Messages().back().text, "Unable to delete " + target +
                                                    ". There is a subdirectory or a link in it: " +
                                                    c.found + "\n\r\n\rNothing has been deleted.");
    EXPECT_EQ(TakeSnapshot(f.dir.Path()), before);
  }
}

}  // namespace
}  // namespace quorva
