#include "formfile/localise_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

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
  EXPECT_NE(test.dialogs.Messages()[0].text.find("However, you chose to use the file"),
            std::string::npos);
}

TEST_F(LocaliseForm, CancelledPromptEndsTheProgram) {
  test.dialogs.QueueInput("");
  EXPECT_THROW(Localise("..\\MISSING\\FORM5.FRM"), ProgramEnd);
  EXPECT_EQ(test.dialogs.Prompts().size(), 1u);
  EXPECT_EQ(dir.Read("VB/PROJ/PROJ.MAK"), kProject);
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

}  // namespace
}  // namespace quorva
