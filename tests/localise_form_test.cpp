#include "formfile/localise_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "formfile/data_file_references.h"
#include "support/failing_files.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::FailingFiles;
using testing::TempDir;
using testing::TestPlatform;

constexpr const char* kProject =
    "FORM1.FRM\r\n"
    "  ..\\SHARED\\FORM2.FRM  \r\n"
    "MODULE1.BAS\r\n"
    "ProjWinSize=152,402,248,215\r\n";
constexpr const char* kSharedForm = "VERSION 2.00\r\nBegin Form Form2\r\nEnd\r\n";

constexpr const char* kCopiedReport =
    "   The file you selected was located in a different directory than your project.\n\r\n\r"
    "   In order to make processing a little easier, Quorva has copied this Form file to your "
    "project directory and updated your .MAK file.\n\r\n\r"
    "   The original form file still exists in it's former directory, and PROJ.BAK is a backup "
    "of your original .MAK file.";

// The project VB/PROJ/PROJ.MAK with a form of its own and one in VB/shared/.
class LocaliseForm : public ::testing::Test {
 protected:
  LocaliseForm() {
    dir.Write("VB/PROJ/PROJ.MAK", kProject);
    dir.Write("VB/PROJ/FORM1.FRM", "form one");
    dir.Write("VB/shared/form2.frm", kSharedForm);
    project.projectDir = dir.Path() + "VB/PROJ/";
    project.projectFile = "PROJ.MAK";
    project.projectPath = project.projectDir + "PROJ.MAK";
  }

  std::string Localise(std::string_view entry) {
    return LocaliseFormEntry(test.platform, project, entry);
  }
  std::string Source() const { return dir.Path() + "VB/SHARED/FORM2.FRM"; }
  std::string Destination() const { return project.projectDir + "FORM2.FRM"; }
  std::string UsedExistingReport() const {
    return "   The file you selected was located in a different directory than your project."
           "\n\r\n\r"
           "   However, you chose to use the file located in the project directory instead."
           "Quorva has updated your .MAK file.\n\r\n\r" +
           Source() +
           " still exists in it's directory, and PROJ.BAK is a backup of your "
           "original .MAK file.";
  }

  TempDir dir;
  TestPlatform test;
  ProjectContext project;
};

// The project PROJ.MAK in the directory.
ProjectContext ProjectIn(const std::string& projectDir) {
  ProjectContext project;
  project.projectDir = projectDir;
  project.projectFile = "PROJ.MAK";
  project.projectPath = projectDir + "PROJ.MAK";
  return project;
}

constexpr const char* kRewritten =
    "FORM1.FRM\r\nFORM2.FRM\r\nMODULE1.BAS\r\nProjWinSize=152,402,248,215\r\n";

TEST_F(LocaliseForm, FormInTheProjectDirectoryIsReturnedUnchanged) {
  EXPECT_EQ(Localise("FORM1.FRM"), "FORM1.FRM");
  EXPECT_TRUE(test.dialogs.Messages().empty());
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.MAK"), kProject);
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.BAK"), "");
}

TEST_F(LocaliseForm, FormElsewhereIsCopiedAndTheProjectFileRewritten) {
  EXPECT_EQ(Localise("..\\SHARED\\FORM2.FRM"), "FORM2.FRM");
  EXPECT_EQ(dir.Read("VB/PROJ/FORM2.FRM"), kSharedForm);
  EXPECT_EQ(dir.Read("VB/shared/form2.frm"), kSharedForm);
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.MAK"), kRewritten);
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.BAK"), kProject);
  ASSERT_EQ(test.dialogs.Messages().size(), 1u);
  EXPECT_EQ(test.dialogs.Messages()[0].text, kCopiedReport);
  EXPECT_EQ(test.dialogs.Messages()[0].icon, Icon::Information);
}

TEST_F(LocaliseForm, ExistingDestinationYesOverwritesIt) {
  dir.Write("VB/PROJ/form2.frm", "local copy");
  test.dialogs.QueueAnswer(Answer::Yes);

  EXPECT_EQ(Localise("..\\SHARED\\FORM2.FRM"), "FORM2.FRM");
  // The old file goes; the copy is made under the bare name as the entry spells it.
  EXPECT_EQ(dir.Read("VB/PROJ/FORM2.FRM"), kSharedForm);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "VB/PROJ/form2.frm"));
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.MAK"), kRewritten);
  ASSERT_EQ(test.dialogs.Messages().size(), 2u);
  const RecordedMessage& question = test.dialogs.Messages()[0];
  EXPECT_EQ(question.text, "The Form file you have selected:\n\r\n\r  " + Source() +
                               "\n\r\n\ris not in the project's directory.\n\r\n\r"
                               "Quorva needs to copy this file into the\n\r"
                               "project directory, but there is already a file\n\r"
                               "by the same name in the project directory.\n\r\n\r"
                               "You can overwrite " +
                               Destination() +
                               "\n\ror you can use it as the form to convert.\n\r\n\r\n\r"
                               "YES will overwrite " +
                               Destination() +
                               "\n\r\n\rNO will update the .MAK file to use the file\n\r"
                               "already located in it's directory. No files\n\r"
                               "will be overwritten.\n\r\n\r"
                               "          Use CANCEL to exit Quorva");
  EXPECT_EQ(question.icon, Icon::Exclamation);
  EXPECT_EQ(question.buttons, Buttons::YesNoCancel);
  EXPECT_EQ(question.defaultButton, 2);
  EXPECT_EQ(test.dialogs.Messages()[1].text, kCopiedReport);
}

TEST_F(LocaliseForm, ExistingDestinationNoKeepsIt) {
  dir.Write("VB/PROJ/form2.frm", "local copy");
  test.dialogs.QueueAnswer(Answer::No);

  EXPECT_EQ(Localise("..\\SHARED\\FORM2.FRM"), "FORM2.FRM");
  EXPECT_EQ(dir.Read("VB/PROJ/form2.frm"), "local copy");
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.MAK"), kRewritten);
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.BAK"), kProject);
  ASSERT_EQ(test.dialogs.Messages().size(), 2u);
  EXPECT_EQ(test.dialogs.Messages()[1].text, UsedExistingReport());
}

TEST_F(LocaliseForm, ExistingDestinationCancelEndsWithNothingChanged) {
  dir.Write("VB/PROJ/form2.frm", "local copy");
  test.dialogs.QueueAnswer(Answer::Cancel);

  EXPECT_THROW(Localise("..\\SHARED\\FORM2.FRM"), ProgramEnd);
  EXPECT_EQ(dir.Read("VB/PROJ/form2.frm"), "local copy");
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.MAK"), kProject);
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.BAK"), "");
}

TEST_F(LocaliseForm, EntryNamingTheProjectsOwnFileAsksNothingAndCopiesNothing) {
  dir.Write("VB/PROJ/PROJ.MAK", "..\\proj\\form1.frm\r\nMODULE1.BAS\r\n");

  EXPECT_EQ(Localise("..\\proj\\form1.frm"), "form1.frm");
  EXPECT_EQ(dir.Read("VB/PROJ/FORM1.FRM"), "form one");
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.MAK"), "form1.frm\r\nMODULE1.BAS\r\n");
  ASSERT_EQ(test.dialogs.Messages().size(), 1u);  // the report, no question
  // Nothing was chosen: the report says what was done.
  EXPECT_EQ(test.dialogs.Messages()[0].text,
            "   The project file named ..\\proj\\form1.frm, which is the file " +
                project.projectDir +
                "FORM1.FRM in the project directory.\n\r\n\r   Quorva has updated your .MAK "
                "file to name it form1.frm; no file was copied, and PROJ.BAK is a backup of your "
                "original .MAK file.");
}

TEST_F(LocaliseForm, CancelledPromptEndsTheProgramAndSaysWhy) {
  test.dialogs.QueueInput("");
  EXPECT_THROW(Localise("..\\MISSING\\FORM5.FRM"), ProgramEnd);
  EXPECT_EQ(test.dialogs.Prompts().size(), 1u);
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.MAK"), kProject);
  ASSERT_EQ(test.dialogs.Messages().size(), 1u);
  EXPECT_EQ(test.dialogs.Messages()[0].text,
            "Quorva needs to know where ..\\MISSING\\FORM5.FRM is, and what it is called,\n\rto "
            "bring it into the project directory. No answer was given, so Quorva cannot "
            "convert\n\rthis form.");
}

TEST_F(LocaliseForm, FailedCopyShowsTheManualProcedure) {
  const std::string source = dir.Path() + "NOWHERE/FORM5.FRM";
  const std::string destination = project.projectDir + "FORM5.FRM";
  test.drives.Set('C', dir.Path());

  EXPECT_THROW(Localise("C:\\NOWHERE\\FORM5.FRM"), ProgramEnd);
  ASSERT_EQ(test.dialogs.Messages().size(), 1u);
  EXPECT_EQ(test.dialogs.Messages()[0].text,
            "Path not found\n\r\n\rUnable to put Form file in .MAK directory.\n\r\n\r\n\r"
            "1) Copy " +
                source + " to\n\r   " + destination + "\n\r\n\r2) Then remove " + source +
                " from\n\r   " + project.projectPath + "\n\r\n\r3) Then add " + destination +
                " to\n\r   " + project.projectPath + "\n\r\n\r4) Try Quorva again");
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.MAK"), kProject);
}

TEST_F(LocaliseForm, FailedProjectUpdateShowsWhatToDo) {
  project.projectFile = "GONE.MAK";
  project.projectPath = project.projectDir + "GONE.MAK";

  EXPECT_THROW(Localise("..\\SHARED\\FORM2.FRM"), ProgramEnd);
  ASSERT_EQ(test.dialogs.Messages().size(), 1u);
  EXPECT_EQ(test.dialogs.Messages()[0].text, "Uable to update .MAK file.\n\r\n\r\n\r1) Remove " +
                                                 Source() + " from\n\r   " + project.projectPath +
                                                 "\n\r2) Then add " + Destination() + " to\n\r   " +
                                                 project.projectPath + "\n\r3) Try Quorva again");
}

TEST_F(LocaliseForm, MissingFullPathSourceChangesNothingAndAsksNothing) {
  test.drives.Set('C', dir.Path());
  dir.Write("VB/PROJ/PROJ.MAK", "C:\\OLD\\FORM1.FRM\r\nMODULE1.BAS\r\n");
  test.dialogs.QueueAnswer(Answer::Yes);

  EXPECT_THROW(Localise("C:\\OLD\\FORM1.FRM"), ProgramEnd);
  EXPECT_EQ(dir.Read("VB/PROJ/FORM1.FRM"), "form one");
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.MAK"), "C:\\OLD\\FORM1.FRM\r\nMODULE1.BAS\r\n");
  ASSERT_EQ(test.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(test.dialogs.Messages()[0].text.starts_with(
      "Path not found\n\r\n\rUnable to put Form file in .MAK directory.\n\r"));
  EXPECT_FALSE(test.dialogs.AllAnswersUsed());  // the overwrite question never came
}

TEST_F(LocaliseForm, TheFormsDataFileComesAlongWhenThereIsOne) {
  for (const bool withDataFile : {true, false}) {
    SCOPED_TRACE(withDataFile ? "with form2.frx" : "without a data file");
    TempDir fresh;
    fresh.Write("VB/PROJ/PROJ.MAK", kProject);
    fresh.Write("VB/shared/form2.frm", kSharedForm);
    if (withDataFile)
      fresh.Write("VB/shared/form2.frx", std::string("\0\x01picture\r\n", 11));
    TestPlatform t;
    const ProjectContext p = ProjectIn(fresh.Path() + "VB/PROJ/");

    EXPECT_EQ(LocaliseFormEntry(t.platform, p, "..\\SHARED\\FORM2.FRM"), "FORM2.FRM");
    EXPECT_EQ(fresh.Read("VB/PROJ/FORM2.FRM"), kSharedForm);
    EXPECT_EQ(fs::exists(fresh.Path() + "VB/PROJ/FORM2.FRX"), withDataFile);
    if (withDataFile) {
      EXPECT_EQ(fresh.Read("VB/PROJ/FORM2.FRX"), std::string("\0\x01picture\r\n", 11));
    }
    ASSERT_EQ(t.dialogs.Messages().size(), 1u);
    EXPECT_EQ(t.dialogs.Messages()[0].text, kCopiedReport);
  }
}

// The project VB/PROJ/PROJ.MAK lists two forms named FORM1.FRM, its own and the one in VB/A.
TEST(LocaliseFormOfAnotherFormsName, TakesAFreeNameAndKeepsBothFormsListed) {
  const std::string project = "FORM1.FRM\r\n..\\A\\FORM1.FRM\r\nMODULE1.BAS\r\n";
  const std::string ownForm =
      "VERSION 2.00\r\nBegin Form Form1\r\n   Icon = FORM1.FRX:0000\r\nEnd\r\n";
  const std::string otherForm =
      "VERSION 2.00\r\nBegin Form Other\r\n   Icon            =   FORM1.FRX:0000\r\n"
      "   Begin PictureBox Picture1\r\n      Picture         =   \"form1.frx\":0A12\r\n"
      "   End\r\nEnd\r\nSub Form_Load ()\r\n   x = FORM1.FRX:0000\r\nEnd Sub\r\n";
  const std::string renamedForm =
      "VERSION 2.00\r\nBegin Form Other\r\n   Icon            =   FORM10.FRX:0000\r\n"
      "   Begin PictureBox Picture1\r\n      Picture         =   \"FORM10.FRX\":0A12\r\n"
      "   End\r\nEnd\r\nSub Form_Load ()\r\n   x = FORM1.FRX:0000\r\nEnd Sub\r\n";
  for (const bool withDataFiles : {false, true}) {
    SCOPED_TRACE(withDataFiles ? "with data files" : "without data files");
    TempDir dir;
    dir.Write("VB/PROJ/PROJ.MAK", project);
    dir.Write("VB/PROJ/FORM1.FRM", ownForm);
    dir.Write("VB/A/FORM1.FRM", otherForm);
    if (withDataFiles) {
      dir.Write("VB/PROJ/FORM1.FRX", "own pictures");
      dir.Write("VB/A/FORM1.FRX", "other pictures");
    }
    TestPlatform t;
    const ProjectContext p = ProjectIn(dir.Path() + "VB/PROJ/");

    EXPECT_EQ(LocaliseFormEntry(t.platform, p, "..\\A\\FORM1.FRM"), "FORM10.FRM");
    EXPECT_EQ(dir.Read("VB/PROJ/PROJ.MAK"), "FORM1.FRM\r\nFORM10.FRM\r\nMODULE1.BAS\r\n");
    EXPECT_EQ(dir.Read("VB/PROJ/FORM1.FRM"), ownForm);
    EXPECT_EQ(dir.Read("VB/A/FORM1.FRM"), otherForm);
    // The copy names its own data file, in the description only.
    EXPECT_EQ(dir.Read("VB/PROJ/FORM10.FRM"), withDataFiles ? renamedForm : otherForm);
    if (withDataFiles) {
      EXPECT_EQ(dir.Read("VB/PROJ/FORM1.FRX"), "own pictures");
      EXPECT_EQ(dir.Read("VB/PROJ/FORM10.FRX"), "other pictures");
    } else {
      EXPECT_FALSE(fs::exists(dir.Path() + "VB/PROJ/FORM10.FRX"));
    }
    ASSERT_EQ(t.dialogs.Messages().size(), 1u);  // no question: the report alone
    EXPECT_NE(t.dialogs.Messages()[0].text.find("has copied this Form file"), std::string::npos);
  }
}

// The layout Wine makes: dosdevices/c: links to ../drive_c, and the project was opened
// through the link.
TEST(LocaliseFormThroughADriveLink, AnEntryOnDriveCNamingTheProjectsOwnFormKeepsIt) {
  TempDir dir;
  const std::string project = "C:\\VB\\PROJ\\FORM1.FRM\r\nMODULE1.BAS\r\n";
  dir.Write("prefix/drive_c/VB/PROJ/PROJ.MAK", project);
  dir.Write("prefix/drive_c/VB/PROJ/FORM1.FRM", "form one");
  fs::create_directory(dir.Path() + "prefix/dosdevices");
  fs::create_directory_symlink("../drive_c", dir.Path() + "prefix/dosdevices/c:");
  TestPlatform t;
  t.drives = LoadDriveTable(dir.Path() + "prefix/dosdevices");
  const std::string projectDir = dir.Path() + "prefix/dosdevices/c:/VB/PROJ/";
  const ProjectContext p = ProjectIn(projectDir);
  t.dialogs.QueueAnswer(Answer::Yes);

  EXPECT_EQ(LocaliseFormEntry(t.platform, p, "C:\\VB\\PROJ\\FORM1.FRM"), "FORM1.FRM");
  EXPECT_EQ(dir.Read("prefix/drive_c/VB/PROJ/FORM1.FRM"), "form one");
  EXPECT_EQ(dir.Read("prefix/drive_c/VB/PROJ/PROJ.MAK"), "FORM1.FRM\r\nMODULE1.BAS\r\n");
  ASSERT_EQ(t.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(t.dialogs.Messages()[0].text.starts_with(
      "   The project file named C:\\VB\\PROJ\\FORM1.FRM, which is the file "))
      << t.dialogs.Messages()[0].text;
}

// The files of the project directory, by name.
std::map<std::string, std::string> Files(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir))
    files[entry.path().filename().string()] = TempDir::ReadPath(entry.path().string());
  return files;
}

// A data file of the copy's name in the project directory is never written over: the copy's
// data file takes a free name, and the copy's property lines name it.
TEST(LocaliseFormDataFiles, ATakenDataFileNameGivesTheCopyAFreeOne) {
  const std::string sharedForm =
      "VERSION 2.00\r\nBegin Form Form2\r\n   Icon            =   FORM2.FRX:0000\r\nEnd\r\n";
  const std::string otherForm =
      "VERSION 2.00\r\nBegin Form Other\r\n   Icon = FORM2.FRX:0000\r\nEnd\r\n";
  const auto renamed = [&](const std::string& name) {
    return "VERSION 2.00\r\nBegin Form Form2\r\n   Icon            =   " + name +
           ":0000\r\nEnd\r\n";
  };
  const struct Case {
    const char* title;
    std::string project;
    std::map<std::string, std::string> there;  // files in the project directory beforehand
    std::optional<Answer> answer;              // to the overwrite question, when it comes
    std::string name;                          // the copy's name
    std::string dataName;                      // its data file's
  } cases[] = {
      // Another form of the project uses FORM2.FRX: the copy's pictures go to FORM20.FRX.
      {"data file of another form",
       "OTHER.FRM\r\n..\\A\\FORM2.FRM\r\n",
       {{"OTHER.FRM", otherForm}, {"FORM2.FRX", "other's pictures"}},
       std::nullopt,
       "FORM2.FRM",
       "FORM20.FRX"},
      // The copy under a free name finds an orphan data file of that name.
      {"orphan of the free name",
       "FORM2.FRM\r\n..\\A\\FORM2.FRM\r\n",
       {{"FORM2.FRM", otherForm}, {"FORM2.FRX", "own pictures"}, {"FORM20.FRX", "orphan"}},
       std::nullopt,
       "FORM20.FRM",
       "FORM200.FRX"},
      // Yes overwrites the form the user agreed to lose, never a data file.
      {"overwriting the form",
       "..\\A\\FORM2.FRM\r\n",
       {{"FORM2.FRM", "old form"}, {"FORM2.FRX", "old pictures"}},
       Answer::Yes,
       "FORM2.FRM",
       "FORM20.FRX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    dir.Write("P/PROJ.MAK", c.project);
    for (const auto& [name, bytes] : c.there)
      dir.Write("P/" + name, bytes);
    dir.Write("A/FORM2.FRM", sharedForm);
    dir.Write("A/FORM2.FRX", "shared pictures");
    TestPlatform t;
    if (c.answer)
      t.dialogs.QueueAnswer(*c.answer);
    const ProjectContext p = ProjectIn(dir.Path() + "P/");

    EXPECT_EQ(LocaliseFormEntry(t.platform, p, "..\\A\\FORM2.FRM"), c.name);

    std::map<std::string, std::string> after = Files(dir.Path() + "P/");
    for (const auto& [name, bytes] : c.there) {
      if (name != c.name) {
        EXPECT_EQ(after[name], bytes) << name;
      }
    }
    EXPECT_EQ(after[c.name], renamed(c.dataName));
    EXPECT_EQ(after[c.dataName], "shared pictures");
    EXPECT_EQ(dir.Read("A/FORM2.FRM"), sharedForm);
    EXPECT_EQ(dir.Read("A/FORM2.FRX"), "shared pictures");
  }
}

TEST(LocaliseFormReadOnly, AReadOnlyProjectFileIsRefusedWithNothingChanged) {
  for (const bool readOnlyForm : {false, true}) {
    SCOPED_TRACE(readOnlyForm ? "read-only form to overwrite" : "read-only project file");
    TempDir dir;
    const std::string project = "..\\A\\FORM2.FRM\r\n";
    const std::string mak = dir.Write("P/PROJ.MAK", project);
    dir.Write("A/FORM2.FRM", kSharedForm);
    TestPlatform t;
    std::string refused = mak;
    if (readOnlyForm) {
      refused = dir.Write("P/FORM2.FRM", "old form");
      t.dialogs.QueueAnswer(Answer::Yes);
    }
    fs::permissions(refused,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::map<std::string, std::string> before = Files(dir.Path() + "P/");
    const ProjectContext p = ProjectIn(dir.Path() + "P/");

    EXPECT_THROW(LocaliseFormEntry(t.platform, p, "..\\A\\FORM2.FRM"), ProgramEnd);

    EXPECT_EQ(Files(dir.Path() + "P/"), before);
    ASSERT_FALSE(t.dialogs.Messages().empty());
    EXPECT_EQ(t.dialogs.Messages().back().text,
              "Permission denied\n\r\n\r" + refused +
                  " is read-only, so Quorva leaves it as it is.\n\r\n\rMake it writable, then try "
                  "again.");
    EXPECT_EQ(fs::status(refused).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
}

// Copying a form (with its data file) into the project directory, fresh or over the files
// there, with each file operation failing in turn: each destination file is the old one or the
// whole copy, no temporary file stays, and an ending failure leaves the project file as it was.
TEST(LocaliseFormFailures, EveryFileOperationFailingInTurn) {
  const std::string oldForm = "old form", oldData = "old data", newData = "new data";
  for (const bool replacing : {true, false}) {
    const auto run = [&](std::size_t failAt, FileError error, std::size_t* operations) {
      SCOPED_TRACE((replacing ? "replacing, operation " : "fresh copy, operation ") +
                   std::to_string(failAt) + " failing with " + std::string(ErrorText(error)));
      TempDir dir;
      dir.Write("VB/PROJ/PROJ.MAK", kProject);
      dir.Write("VB/PROJ/FORM1.FRM", "form one");
      dir.Write("VB/shared/form2.frm", kSharedForm);
      dir.Write("VB/shared/form2.frx", newData);
      if (replacing) {
        dir.Write("VB/PROJ/FORM2.FRM", oldForm);
        dir.Write("VB/PROJ/FORM2.FRX", oldData);
      }
      TestPlatform t;
      FailingFiles files(t.files, failAt, error);
      Platform platform{t.dialogs, files, t.drives, t.programExit};
      if (replacing)
        t.dialogs.QueueAnswer(Answer::Yes);
      const ProjectContext p = ProjectIn(dir.Path() + "VB/PROJ/");
      bool ended = false;
      try {
        EXPECT_EQ(LocaliseFormEntry(platform, p, "..\\SHARED\\FORM2.FRM"), "FORM2.FRM");
      } catch (const ProgramEnd&) {
        ended = true;
      }
      if (operations)
        *operations = files.Operations();
      SCOPED_TRACE("failed: " + files.FailedOperation());

      std::map<std::string, std::string> after = Files(dir.Path() + "VB/PROJ/");
      const std::set<std::string> formNow = {replacing ? oldForm : "", kSharedForm};
      EXPECT_TRUE(formNow.contains(after["FORM2.FRM"])) << after["FORM2.FRM"];
      // No data file is written over: a taken name gives the copy's data file a free one.
      const std::string copiedData = replacing ? "FORM20.FRX" : "FORM2.FRX";
      if (replacing) {
        EXPECT_EQ(after["FORM2.FRX"], oldData);
      }
      EXPECT_TRUE(after[copiedData].empty() || after[copiedData] == newData);
      // Failing before the project file is edited, the copy leaves nothing: the data file
      // put in place first is taken away when the form cannot follow.
      const std::string& failed = files.FailedOperation();
      if (ended && failed.find("PROJ") == std::string::npos && !failed.starts_with("RemoveFile")) {
        EXPECT_EQ(after[copiedData], "") << "left behind: " << copiedData;
        EXPECT_EQ(after["FORM2.FRM"], replacing ? oldForm : "");
      }
      EXPECT_EQ(after["FORM1.FRM"], "form one");
      EXPECT_EQ(dir.Read("VB/shared/form2.frm"), kSharedForm);
      EXPECT_EQ(dir.Read("VB/shared/form2.frx"), newData);
      if (!files.FailedOperation().starts_with("RemoveFile")) {
        for (const auto& [name, bytes] : after)
          EXPECT_FALSE(name.ends_with(".TMP")) << "left behind: " << name;
      }
      if (ended) {
        EXPECT_EQ(after["PROJ.MAK"], kProject);
        // The failure is reported with its error's text.
        bool reported = false;
        for (const RecordedMessage& message : t.dialogs.Messages())
          reported = reported || message.text.starts_with(ErrorText(error));
        EXPECT_TRUE(reported);
      } else {
        EXPECT_EQ(after["FORM2.FRM"], kSharedForm);
        EXPECT_EQ(after[copiedData], newData);
        EXPECT_EQ(after["PROJ.MAK"], kRewritten);
      }
    };
    std::size_t operations = 0;
    run(0, FileError::None, &operations);
    ASSERT_GT(operations, 10u);
    for (const FileError error : {FileError::DiskFull, FileError::PermissionDenied}) {
      for (std::size_t k = 1; k <= operations; ++k)
        run(k, error, nullptr);
    }
  }
}

// A .vbp project in VB/P with forms in its folder, in a subfolder and in a folder beside it.
constexpr const char* kVbpProject =
    "Type=Exe\r\n"
    "Form=frmMain.frm\r\n"
    "Form=Forms\\frmAbout.frm\r\n"
    "Form=..\\Shared\\frmShared.frm\r\n"
    "Module=Globals; Globals.bas\r\n"
    "Startup=\"frmMain\"\r\n";
constexpr const char* kVersion5Form = "VERSION 5.00\r\nBegin VB.Form frmShared\r\nEnd\r\n";

struct VbpProject {
  VbpProject() {
    dir.Write("VB/P/Project1.vbp", kVbpProject);
    dir.Write("VB/P/frmMain.frm", kVersion5Form);
    dir.Write("VB/P/Forms/frmAbout.frm", kVersion5Form);
    dir.Write("VB/Shared/frmShared.frm", kVersion5Form);
    dir.Write("VB/Shared/frmShared.frx", std::string("\x05\0\0\0notes", 9));
    project.projectDir = dir.Path() + "VB/P/";
    project.projectFile = "Project1.vbp";
    project.projectPath = project.projectDir + "Project1.vbp";
    project.version = &VisualBasic6();
  }
  TempDir dir;
  TestPlatform test;
  ProjectContext project;
};

TEST(LocaliseVbpForm, AFormInASubfolderIsConvertedWhereItLies) {
  for (const std::string entry : {"Forms\\frmAbout.frm", "Forms/frmAbout.frm", "frmMain.frm"}) {
    SCOPED_TRACE(entry);
    VbpProject p;
    const FormLocalisation plan = PlanFormLocalisation(p.test.platform, p.project, entry);
    EXPECT_TRUE(plan.inPlace);
    EXPECT_FALSE(plan.Copies());
    const std::string relative = entry == "frmMain.frm" ? entry : "Forms/frmAbout.frm";
    EXPECT_EQ(plan.destination, p.project.projectDir + relative);
    EXPECT_EQ(ApplyFormLocalisation(p.test.platform, p.project, plan), relative);
    EXPECT_EQ(plan.ListedAs(), entry);
    EXPECT_TRUE(p.test.dialogs.Messages().empty());
    EXPECT_EQ(p.dir.Read("VB/P/Project1.vbp"), kVbpProject);
    EXPECT_FALSE(fs::exists(p.dir.Path() + "VB/P/Project1.BAK"));
  }
}

TEST(LocaliseVbpForm, AnyPathThatLeadsIntoTheFolderKeepsTheFormWhereItLies) {
  // Through a drive letter, a roundabout "..\", another letter case.
  for (const std::string entry :
       {"C:\\P\\Forms\\frmAbout.frm", "..\\P\\Forms\\frmAbout.frm", "FORMS\\FRMABOUT.FRM"}) {
    SCOPED_TRACE(entry);
    VbpProject p;
    p.test.drives.Set('C', p.dir.Path() + "VB");
    EXPECT_EQ(LocaliseFormEntry(p.test.platform, p.project, entry), "Forms/frmAbout.frm");
    EXPECT_TRUE(p.test.dialogs.Messages().empty());
    EXPECT_EQ(p.dir.Read("VB/P/Project1.vbp"), kVbpProject);
  }
}

TEST(LocaliseVbpForm, AFormOutsideTheFolderIsCopiedInAndItsFormLineRewritten) {
  VbpProject p;
  const FormLocalisation plan =
      PlanFormLocalisation(p.test.platform, p.project, "..\\Shared\\frmShared.frm");
  EXPECT_EQ(ApplyFormLocalisation(p.test.platform, p.project, plan), "frmShared.frm");
  EXPECT_EQ(plan.ListedAs(), "frmShared.frm");
  EXPECT_EQ(p.dir.Read("VB/P/frmShared.frm"), kVersion5Form);
  EXPECT_EQ(p.dir.Read("VB/P/frmShared.frx"), std::string("\x05\0\0\0notes", 9));
  EXPECT_EQ(p.dir.Read("VB/P/Project1.vbp"),
            "Type=Exe\r\nForm=frmMain.frm\r\nForm=Forms\\frmAbout.frm\r\nForm=frmShared.frm\r\n"
            "Module=Globals; Globals.bas\r\nStartup=\"frmMain\"\r\n");
  EXPECT_EQ(p.dir.Read("VB/P/Project1.BAK"), kVbpProject);
  EXPECT_EQ(p.dir.Read("VB/Shared/frmShared.frm"), kVersion5Form);
  ASSERT_EQ(p.test.dialogs.Messages().size(), 1u);
  EXPECT_EQ(p.test.dialogs.Messages()[0].text,
            "   The file you selected was located in a different directory than your project."
            "\n\r\n\r   In order to make processing a little easier, Quorva has copied this Form "
            "file to your project directory and updated your .vbp file.\n\r\n\r   The original "
            "form file still exists in it's former directory, and Project1.BAK is a backup of "
            "your original .vbp file.");
}

TEST(LocaliseVbpForm, ACopyTakesAFreeNameWhenAnotherFormOfTheProjectHasItsOwn) {
  VbpProject p;
  const std::string project = "Form=frmShared.frm\r\nForm=..\\Shared\\frmShared.frm\r\n";
  p.dir.Write("VB/P/Project1.vbp", project);
  p.dir.Write("VB/P/frmShared.frm", "the project's own");

  EXPECT_EQ(LocaliseFormEntry(p.test.platform, p.project, "..\\Shared\\frmShared.frm"),
            "frmShar0.frm");
  EXPECT_EQ(p.dir.Read("VB/P/Project1.vbp"), "Form=frmShared.frm\r\nForm=frmShar0.frm\r\n");
  EXPECT_EQ(p.dir.Read("VB/P/frmShared.frm"), "the project's own");
  EXPECT_EQ(p.dir.Read("VB/P/frmShar0.frm"), kVersion5Form);
  EXPECT_EQ(p.dir.Read("VB/P/frmShar0.frx"), std::string("\x05\0\0\0notes", 9));
}

TEST(LocaliseVbpForm, AReadOnlyVbpIsLeftAsItIs) {
  VbpProject p;
  fs::permissions(p.project.projectPath,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_THROW(PlanFormLocalisation(p.test.platform, p.project, "..\\Shared\\frmShared.frm"),
               ProgramEnd);
  EXPECT_EQ(p.dir.Read("VB/P/Project1.vbp"), kVbpProject);
  EXPECT_FALSE(fs::exists(p.dir.Path() + "VB/P/frmShared.frm"));
}

TEST(RenameDataFileReferences, RenamesTheNameInTheDescriptionsPropertyLines) {
  const struct {
    std::string form;
    std::string expected;
  } cases[] = {
      {"Begin Form F\r\n   Icon = FORM1.FRX:0000\r\nEnd\r\n",
       "Begin Form F\r\n   Icon = FORM10.FRX:0000\r\nEnd\r\n"},
      {"Begin Form F\n  Picture\t=\t\"Form1.Frx\":0012\nEnd\n",
       "Begin Form F\n  Picture\t=\t\"FORM10.FRX\":0012\nEnd\n"},
      // Other files, a name without its offset, and anything after the description stay.
      {"Begin Form F\r\n   Icon = FORM12.FRX:0000\r\n   Tag = \"FORM1.FRX\"\r\n"
       "   Icon = FORM1.FRXX:0000\r\nEnd\r\nx = FORM1.FRX:0000\r\n",
       "Begin Form F\r\n   Icon = FORM12.FRX:0000\r\n   Tag = \"FORM1.FRX\"\r\n"
       "   Icon = FORM1.FRXX:0000\r\nEnd\r\nx = FORM1.FRX:0000\r\n"},
      {"VERSION 2.00\r\nBegin Form F\r\n   Begin Image I\r\n      Picture = FORM1.FRX:00A0\r\n"
       "   End\r\n   Icon = form1.frx:0000\r\nEnd",
       "VERSION 2.00\r\nBegin Form F\r\n   Begin Image I\r\n      Picture = FORM10.FRX:00A0\r\n"
       "   End\r\n   Icon = FORM10.FRX:0000\r\nEnd"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RenameDataFileReferences(c.form, "FORM1.FRX", "FORM10.FRX"), c.expected) << c.form;
}

}  // namespace
}  // namespace quorva
