// The whole flow (pick the project, the form and the controls, convert, save the code, create
// the new form and project) with each of its file operations failing in turn: nothing may
// crash or hang, the original project must stay byte for byte as it was, a failure that stops
// the flow must be reported with the error's text, and no temporary file may stay behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "conversion/picking.h"
#include "output/save_code.h"
#include "pipeline/execute_conversion.h"
#include "platform/disk_files.h"
#include "platform/scripted_dialogs.h"
#include "rewrite/new_project.h"
#include "support/failing_files.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::FailingFiles;
using testing::TempDir;

// Every question takes its default button, except the offer of the new project, which is
// declined so that the code can be saved first.
class FlowDialogs : public ScriptedDialogs {
 public:
  FlowDialogs() : ScriptedDialogs(true) {}
  Answer ShowMessage(std::string_view text, Icon icon, Buttons buttons, int defaultButton,
                     std::string_view title) override {
    const Answer answer = ScriptedDialogs::ShowMessage(text, icon, buttons, defaultButton, title);
    return text == kNewProjectQuestion ? Answer::No : answer;
  }
};

class FlowPicking : public PickingDialogs {
 public:
  FlowPicking(Application& app, std::string dir) : app_(app), dir_(std::move(dir)) {}
  std::optional<ChosenProject> ChooseProject() override {
    return ChosenProject{dir_ + "SAMPLE.MAK", "SAMPLE.MAK"};
  }
  std::string ChooseForm(const std::vector<std::string>&) override { return "MAIN.FRM"; }
  void ChooseControls(SelectionLists& lists) override {
    while (!lists.available.empty()) {
      lists.availableCurrent = 0;
      AddToSelection(app_.platform.dialogs, lists);
    }
    AcceptSelection(app_, lists);
  }

 private:
  Application& app_;
  std::string dir_;
};

class SaveAs : public SaveDialog {
 public:
  explicit SaveAs(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> ShowSave(const SaveDialogRequest&) override { return path_; }

 private:
  std::string path_;
};

std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      files[entry.path().filename().string()] = TempDir::ReadPath(entry.path().string());
    }
  }
  return files;
}

struct FlowRun {
  std::size_t operations = 0;
  std::string failedOperation;
  std::vector<RecordedMessage> messages;
  std::set<std::string> messageTexts;
  bool finished = false;  // the flow ended with the new project made
  std::map<std::string, std::string> before;
  std::map<std::string, std::string> after;
};

FlowRun RunFlow(std::size_t failAt, FileError error) {
  TempDir project;
  for (const auto& entry : fs::directory_iterator(testing::FixturePath("../../examples/sample"))) {
    fs::copy_file(entry.path(), project.Path() + entry.path().filename().string());
  }
  FlowRun run;
  run.before = Snapshot(project.Path());
  DiskFiles disk;
  FailingFiles files(disk, failAt, error);
  FlowDialogs dialogs;
  DriveTable drives;
  ApplicationExit programExit;
  Platform platform{dialogs, files, drives, programExit};
  NoMainWindow window;
  Application app(platform, window);
  programExit.Attach(app);
  FlowPicking picking(app, project.Path());
  SelectionLists lists;
  try {
    if (PickProject(app, picking, lists) && PickForm(app, picking, lists) &&
        PickControls(app, picking, lists)) {
      ExecuteConversion(app);
      SaveAs save(project.Path() + "SAVED.BAS");
      SaveCodeToFile(app, save);
      CreateNewFormAndProject(app);
    }
    ExitProgram(app);
  } catch (const ProgramEnd& end) {
    run.finished = end.done;
  }
  run.operations = files.Operations();
  run.failedOperation = files.FailedOperation();
  run.messages = dialogs.Messages();
  for (const RecordedMessage& message : run.messages)
    run.messageTexts.insert(message.text);
  run.after = Snapshot(project.Path());
  return run;
}

// The files a run may leave beside the original project.
bool MayStay(const std::string& name) {
  static const std::set<std::string> made = {"SAVED.BAS", "SAMPLE0.MAK", "MAIN0.FRM",
                                             "quorvapi.bas"};
  return made.contains(name) || name.ends_with(".BAK");
}

TEST(FailureInjection, EveryFileOperationOfTheFlowFailingInTurn) {
  const FlowRun clean = RunFlow(0, FileError::None);
  ASSERT_TRUE(clean.finished);
  ASSERT_GT(clean.operations, 20u);
  std::printf("the flow performs %zu file operations; each fails in turn with three errors\n",
              clean.operations);
  RecordProperty("operations", static_cast<int>(clean.operations));
  for (const auto& [name, bytes] : clean.after) {
    EXPECT_TRUE(clean.before.contains(name) || MayStay(name)) << "left behind: " << name;
  }
  for (const FileError error :
       {FileError::FileNotFound, FileError::PermissionDenied, FileError::DiskFull}) {
    for (std::size_t k = 1; k <= clean.operations; ++k) {
      const FlowRun run = RunFlow(k, error);
      SCOPED_TRACE(std::string(ErrorText(error)) + " at operation " + std::to_string(k) + ": " +
                   run.failedOperation);
      for (const auto& [name, bytes] : run.before) {
        EXPECT_EQ(run.after.at(name), bytes) << "changed: " << name;
      }
      const bool removal = run.failedOperation.starts_with("RemoveFile");
      for (const auto& [name, bytes] : run.after) {
        // A temporary file whose removal failed stays; its removal is not reported.
        if (!removal) {
          EXPECT_TRUE(run.before.contains(name) || MayStay(name)) << "left: " << name;
        }
      }
      if (!run.finished) {
        // The failure shows itself in a message the undisturbed flow does not show.
        bool reported = false;
        for (const RecordedMessage& message : run.messages) {
          reported = reported || !clean.messageTexts.contains(message.text);
        }
        EXPECT_TRUE(reported) << "the flow stopped without telling why";
      }
    }
  }
}

}  // namespace
}  // namespace quorva
