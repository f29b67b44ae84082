#include "formfile/project_entries.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/disk_files.h"
#include "platform/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

using testing::TempDir;

// Scripted dialogs that also keep the default answer of every input box.
class RecordingDialogs : public ScriptedDialogs {
 public:
  std::string ShowInputBox(std::string_view prompt, std::string_view defaultAnswer,
                           std::string_view title) override {
    defaults.emplace_back(defaultAnswer);
    return ScriptedDialogs::ShowInputBox(prompt, defaultAnswer, title);
  }
  std::vector<std::string> defaults;
};

// A project in VB/PROJ/ of a temporary directory; the directory can act as drive C:.
class ResolveEntry : public ::testing::Test {
 protected:
  ResolveEntry() {
    project.projectDir = dir.Path() + "VB/PROJ/";
    project.projectFile = "PROJ.MAK";
    project.projectPath = project.projectDir + project.projectFile;
    dir.Write("VB/PROJ/PROJ.MAK", "FORM1.FRM\r\n");
  }

  std::optional<ResolvedEntry> Resolve(std::string_view entry,
                                       EntryPurpose purpose = EntryPurpose::LocaliseForm) {
    return ResolveEntrySource(platform, entry, ClassifyEntry(entry), project, purpose);
  }

  std::string Actual(const std::string& path) { return files.ActualPath(path); }

  TempDir dir;
  RecordingDialogs dialogs;
  DiskFiles files;
  DriveTable drives;
  PlainProgramExit programExit;
  Platform platform{dialogs, files, drives, programExit};
  ProjectContext project;
};

constexpr const char* kAgain = "\n\r\n\r\n\rWould you like to try again?";

TEST(ClassifyEntry, Modes) {
  const struct {
    const char* entry;
    PathMode mode;
  } cases[] = {
      {"..\\SHARED\\FORM2.FRM", PathMode::CommonRoot},
      {"  ..\\X.FRM", PathMode::CommonRoot},
      {"..X.FRM", PathMode::CommonRoot},
      {"FORM1.FRM", PathMode::SameAsProj},
      {" FORM1.FRM ", PathMode::SameAsProj},
      {"C:\\VB\\X.FRM", PathMode::FullPath},
      {"SUB\\X.FRM", PathMode::FullPath},
      {"SUB/X.FRM", PathMode::FullPath},
      {".\\X.FRM", PathMode::FullPath},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassifyEntry(c.entry), c.mode) << c.entry;
  }
}

TEST(IsAcceptableBareName, Cases) {
  using std::string_literals::operator""s;
  const struct {
    std::string name;
    EntryPurpose purpose;
    bool accepted;
  } cases[] = {
      {"FORM1.FRM", EntryPurpose::LocaliseForm, true},
      {"form1.frm", EntryPurpose::LocaliseForm, true},
      {"A.FRM", EntryPurpose::LocaliseForm, true},
      {"ABCDEFGH.FRM", EntryPurpose::LocaliseForm, true},
      {"MODULE1.BAS", EntryPurpose::LocaliseForm, false},
      {"MODULE1.BAS", EntryPurpose::BackupCopy, true},
      {"FORM1.FRM", EntryPurpose::BackupCopy, true},
      {"FORM1.TXT", EntryPurpose::BackupCopy, false},
      {"ABCDEFGHI.FRM", EntryPurpose::LocaliseForm, false},  // 13 characters
      {".FRM", EntryPurpose::LocaliseForm, false},           // 4 characters
      {"?.FRM", EntryPurpose::LocaliseForm, true},
      {"FORM1.FRM ", EntryPurpose::LocaliseForm, false},
      {"A\\B.FRM", EntryPurpose::LocaliseForm, false},
      {"C:B.FRM", EntryPurpose::LocaliseForm, false},
      {"A/B.FRM", EntryPurpose::LocaliseForm, false},
      {"A\0B.FRM"s, EntryPurpose::LocaliseForm, false},
      {".", EntryPurpose::LocaliseForm, false},
      {"..", EntryPurpose::LocaliseForm, false},
      {"", EntryPurpose::BackupCopy, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsAcceptableBareName(c.name, c.purpose), c.accepted)
        << ::testing::PrintToString(c.name) << " purpose " << static_cast<int>(c.purpose);
  }
}

TEST_F(ResolveEntry, CommonRootIsTakenFromTheParentWhateverTheLetterCaseOnDisk) {
  dir.Write("VB/shared/form2.frm", "form");
  const std::optional<ResolvedEntry> resolved = Resolve("..\\SHARED\\FORM2.FRM");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(Actual(resolved->sourcePath), dir.Path() + "VB/shared/form2.frm");
  EXPECT_EQ(resolved->bareName, "FORM2.FRM");
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(ResolveEntry, OnlyTheFirstParentStepIsTakenAway) {
  dir.Write("X.FRM", "form");
  const std::optional<ResolvedEntry> resolved = Resolve("..\\..\\X.FRM");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->sourcePath, dir.Path() + "X.FRM");
  EXPECT_EQ(resolved->bareName, "X.FRM");
}

TEST_F(ResolveEntry, SameAsProjIsInTheProjectDirectory) {
  const std::optional<ResolvedEntry> resolved = Resolve(" FORM1.FRM ");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->sourcePath, project.projectDir + "FORM1.FRM");
  EXPECT_EQ(resolved->bareName, "FORM1.FRM");
}

TEST_F(ResolveEntry, FullPathGoesThroughTheDriveTable) {
  drives.Set('C', dir.Path());
  dir.Write("COMMON/Form3.frm", "form");
  const std::optional<ResolvedEntry> resolved = Resolve("C:\\COMMON\\FORM3.FRM");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(Actual(resolved->sourcePath), dir.Path() + "COMMON/Form3.frm");
  EXPECT_EQ(resolved->bareName, "FORM3.FRM");
}

TEST_F(ResolveEntry, MissingFullPathIsLookedForOnlyForABackupCopy) {
  drives.Set('C', dir.Path());
  const std::optional<ResolvedEntry> localised = Resolve("C:\\COMMON\\FORM3.FRM");
  ASSERT_TRUE(localised);
  EXPECT_EQ(localised->sourcePath, dir.Path() + "COMMON/FORM3.FRM");
  EXPECT_TRUE(dialogs.Prompts().empty());

  dialogs.QueueInput("");
  EXPECT_FALSE(Resolve("C:\\COMMON\\FORM3.FRM", EntryPurpose::BackupCopy));
  EXPECT_EQ(
      dialogs.Prompts(),
      (std::vector<std::string>{"Please enter full path and filename for C:\\COMMON\\FORM3.FRM"}));
  EXPECT_EQ(dialogs.defaults, (std::vector<std::string>{"C:\\???C:\\COMMON\\FORM3.FRM"}));
}

TEST_F(ResolveEntry, MissingFileIsAskedForUntilOneExists) {
  const std::string real = dir.Write("ELSEWHERE/FORM2.FRM", "form");
  dialogs.QueueInput("NOPE.FRM");
  dialogs.QueueAnswer(Answer::Retry);
  dialogs.QueueInput(real);  // a native path, as typed

  const std::optional<ResolvedEntry> resolved = Resolve("..\\SHARED\\FORM2.FRM");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->sourcePath, real);
  EXPECT_EQ(resolved->bareName, "FORM2.FRM");
  const std::string prompt = "Please enter full path and filename for ..\\SHARED\\FORM2.FRM";
  EXPECT_EQ(dialogs.Prompts(), (std::vector<std::string>{prompt, prompt}));
  EXPECT_EQ(dialogs.defaults[0], "Z:\\???..\\SHARED\\FORM2.FRM");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text, std::string("NOPE.FRM doesn't seem to Exist") + kAgain);
  EXPECT_EQ(dialogs.Messages()[0].icon, Icon::Question);
  EXPECT_EQ(dialogs.Messages()[0].buttons, Buttons::RetryCancel);
  EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST_F(ResolveEntry, TypedDosPathIsTakenFromTheProjectDirectory) {
  dir.Write("VB/Other/form2.frm", "form");
  dialogs.QueueInput("..\\OTHER\\FORM2.FRM");
  const std::optional<ResolvedEntry> resolved = Resolve("..\\SHARED\\FORM2.FRM");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(Actual(resolved->sourcePath), dir.Path() + "VB/Other/form2.frm");
}

TEST_F(ResolveEntry, RetryThenCancelAbandons) {
  dialogs.QueueInput("A.FRM");
  dialogs.QueueAnswer(Answer::Retry);
  dialogs.QueueInput("B.FRM");
  dialogs.QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(Resolve("..\\SHARED\\FORM2.FRM"));
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[1].text, std::string("B.FRM doesn't seem to Exist") + kAgain);
  EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST_F(ResolveEntry, ProjectInADriveRootAsksForTheFullPath) {
  drives.Set('C', dir.Path() + "VB/PROJ/");
  const std::string real = dir.Write("VB/PROJ/ELSE/Form2.frm", "form");
  dialogs.QueueInput("C:\\ELSE\\FORM2.FRM");

  const std::optional<ResolvedEntry> resolved = Resolve("..\\SHARED\\FORM2.FRM");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(Actual(resolved->sourcePath), real);
  EXPECT_EQ(resolved->bareName, "FORM2.FRM");
  EXPECT_EQ(
      dialogs.Prompts(),
      (std::vector<std::string>{"Please enter full path and filename for ..\\SHARED\\FORM2.FRM"}));
  EXPECT_EQ(dialogs.defaults, (std::vector<std::string>{"C:\\???..\\SHARED\\FORM2.FRM"}));
}

TEST_F(ResolveEntry, EntryWithoutAFileNameAsksForJustTheName) {
  drives.Set('C', dir.Path());
  dialogs.QueueInput("TOOLONGNAME.FRM");
  dialogs.QueueAnswer(Answer::Retry);
  dialogs.QueueInput("SUB/F.FRM");
  dialogs.QueueAnswer(Answer::Retry);
  dialogs.QueueInput("FORM7.FRM");

  const std::optional<ResolvedEntry> resolved = Resolve("C:\\FORMS\\");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->bareName, "FORM7.FRM");
  EXPECT_EQ(dialogs.Prompts(),
            std::vector<std::string>(3, "Please enter JUST the filename for C:\\FORMS\\"));
  EXPECT_EQ(dialogs.defaults[0], "?.FRM");
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[0].text,
            std::string("TOOLONGNAME.FRM doesn't seem right.") + kAgain);
  EXPECT_EQ(dialogs.Messages()[1].text, std::string("SUB/F.FRM doesn't seem right.") + kAgain);
  EXPECT_EQ(dialogs.Messages()[1].buttons, Buttons::RetryCancel);
}

TEST_F(ResolveEntry, BackupCopyOffersTheEntrysExtensionAndAcceptsModules) {
  const std::string real = dir.Write("MODULE1.BAS", "module");
  dialogs.QueueInput(real);  // the file the odd entry stands for
  dialogs.QueueInput("MODULE1.BAS");

  const std::optional<ResolvedEntry> resolved = Resolve("..MODULE1.BAS", EntryPurpose::BackupCopy);
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->sourcePath, real);
  EXPECT_EQ(resolved->bareName, "MODULE1.BAS");
  ASSERT_EQ(dialogs.defaults.size(), 2u);
  EXPECT_EQ(dialogs.defaults[1], "?.BAS");
}

TEST_F(ResolveEntry, CancelledNamePromptAbandons) {
  drives.Set('C', dir.Path());
  dialogs.QueueInput("..");
  dialogs.QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(Resolve("C:\\FORMS\\"));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text, std::string(".. doesn't seem right.") + kAgain);
}

}  // namespace
}  // namespace quorva
