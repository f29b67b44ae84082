#include "batch/batch_run.h"

#include <algorithm>
#include <filesystem>

#include "basic/text.h"
#include "batch/batch_desktop.h"
#include "batch/batch_dialogs.h"
#include "batch/batch_options.h"
#include "batch/save_target.h"
#include "conversion/picking.h"
#include "host/visual_basic_control.h"
#include "output/save_code.h"
#include "pipeline/execute_conversion.h"
#include "platform/caching_files.h"
#include "platform/clock.h"
#include "platform/disk_files.h"
#include "platform/wine_short_path_names.h"
#include "previewqt/preview_loader.h"
#include "rewrite/new_project.h"

namespace quorva {

namespace {

constexpr std::string_view kVersion = "quorva-convert " QUORVA_VERSION;

// A usage error found while the steps run (an entry the project or form does not offer).
struct UsageError {
  std::string message;
};

// The picking dialogs, answered from the command line.
class BatchPicking : public PickingDialogs {
 public:
  BatchPicking(Application& app, const BatchOptions& options) : app_(app), options_(options) {}

  std::optional<ChosenProject> ChooseProject() override {
    const std::filesystem::path path = std::filesystem::absolute(options_.project);
    return ChosenProject{path.string(), path.filename().string()};
  }

  std::string ChooseForm(const std::vector<std::string>& formLines) override {
    if (!options_.form) {
      if (formLines.empty())
        throw UsageError{"the project lists no form"};
      return formLines.front();
    }
    if (std::find(formLines.begin(), formLines.end(), *options_.form) == formLines.end()) {
      throw UsageError{"the project lists no form line \"" + *options_.form + "\""};
    }
    return *options_.form;
  }

  void ChooseControls(SelectionLists& lists) override {
    if (options_.controls && *options_.controls != "all") {
      for (const std::string& entry : SplitControlList(*options_.controls)) {
        const auto found = std::find(lists.available.begin(), lists.available.end(), entry);
        if (found == lists.available.end()) {
          const bool chosenTwice =
              std::find(lists.chosen.begin(), lists.chosen.end(), entry) != lists.chosen.end();
          if (!chosenTwice)
            throw UsageError{"the form offers no control \"" + entry + "\""};
          continue;
        }
        lists.availableCurrent = static_cast<std::size_t>(found - lists.available.begin());
        AddToSelection(app_.platform.dialogs, lists);
      }
    } else {
      AddAllToSelection(app_.platform.dialogs, lists);
    }
    AcceptSelection(app_, lists);
  }

 private:
  Application& app_;
  const BatchOptions& options_;
};

// The Save dialog, answered with the file named on the command line; standard error tells
// when that file exists and is replaced.
class BatchSaveDialog : public SaveDialog {
 public:
  BatchSaveDialog(std::string path, Files& files, std::ostream& err)
      : path_(std::move(path)), files_(files), err_(err) {}
  std::optional<std::string> ShowSave(const SaveDialogRequest&) override {
    const std::string path = std::filesystem::absolute(path_).string();
    if (files_.FileExists(path))
      err_ << "quorva-convert: replacing the existing file " << files_.ActualPath(path) << "\n";
    return path;
  }

 private:
  std::string path_;
  Files& files_;
  std::ostream& err_;
};

// No window to place while Visual Basic starts.
class NoHostWindow : public HostWindow {
 public:
  ScreenPlacement Placement() override { return {}; }
  void SetPlacement(const ScreenPlacement&) override {}
  ScreenSize CompactSize() override { return {}; }
};

// The program Visual Basic is, as the settings keep it: a DOS path. A native path given on the
// command line is written the way the drive table names it.
std::string VisualBasicProgram(const std::string& path, const DriveTable& drives) {
  if (path.starts_with("/"))
    return NativeToDosPath(path, drives);
  return path;
}

void PrintLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    out << line << "\n";
}

// The steps of one run, in the main window's order.
class BatchSteps {
 public:
  BatchSteps(Application& app, const BatchOptions& options, std::ostream& out, std::ostream& err)
      : app_(app), options_(options), out_(out), err_(err) {}

  // Runs the steps; false when one did not succeed.
  bool Run() {
    SelectionLists lists;
    BatchPicking picking(app_, options_);
    if (!PickProject(app_, picking, lists))
      return false;
    RefuseSavingOverTheProject();
    if (options_.list && !options_.form) {
      PrintLines(out_, app_.conversion.formList);
      return true;
    }
    if (!PickForm(app_, picking, lists))
      return false;
    // The chosen form may have been brought into the project directory under a new name.
    RefuseSavingOverTheProject();
    if (options_.list) {
      PrintLines(out_, app_.conversion.offeredControls);
      return true;
    }
    if (!PickControls(app_, picking, lists)) {
      app_.platform.dialogs.Message("The form offers no control to convert.");
      return false;
    }
    ExecuteConversion(app_);
    if (options_.saveCode && !codeSaved_)
      SaveCode();
    if (!options_.list && !options_.saveCode && !options_.newProject) {
      out_ << WithNewlines(app_.conversion.generatedCode);
    }
    if (WantsPreview() && !options_.newProject &&
        !previewqt::WriteConversionPreview(app_, PreviewTargets(), err_))
      return false;
    // Asked for, the new project ends the program once made; reaching here, it stopped early
    // (its message said why).
    return codeSaved_.value_or(true) && !options_.newProject;
  }

  bool WantsPreview() const { return options_.preview || options_.previewReport; }
  previewqt::PreviewFiles PreviewTargets() const {
    return {options_.preview, options_.previewReport};
  }

  // The new form and project, after the code is saved when the command line asks for both:
  // once made, the new project ends the program.
  bool CreateNewProject(Application& app) {
    if (options_.saveCode && !codeSaved_ && !SaveCode()) {
      err_ << "quorva-convert: the code was not saved, so the new project is not made\n";
      return false;
    }
    return CreateNewFormAndProject(app);
  }

 private:
  bool SaveCode() {
    BatchSaveDialog dialog(*options_.saveCode, app_.platform.files, err_);
    codeSaved_ = SaveCodeToFile(app_, dialog);
    return *codeSaved_;
  }

  // The batch cannot ask before it writes over a file: one of the project's own is refused.
  void RefuseSavingOverTheProject() {
    if (!options_.saveCode)
      return;
    if (const std::optional<std::string> file = ProjectFileAt(app_, *options_.saveCode))
      throw UsageError{"--save-code would write over the project's file " + *file};
  }

  Application& app_;
  const BatchOptions& options_;
  std::ostream& out_;
  std::ostream& err_;
  std::optional<bool> codeSaved_;  // set once saving was tried: whether the code was saved
};

}  // namespace

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedOptions parsed = ParseBatchOptions(args);
  const BatchOptions& options = parsed.options;
  if (!parsed.error.empty()) {
    err << "quorva-convert: " << parsed.error << "\n" << BatchUsage();
    return 2;
  }
  if (options.help) {
    out << BatchUsage();
    return 0;
  }
  if (options.version) {
    out << kVersion << "\n";
    return 0;
  }

  BatchDialogs dialogs(err, options.newProject);
  DiskFiles disk;
  CachingFiles files(disk);
  const DriveTable drives = LoadWineDriveTable();
  ApplicationExit programExit;
  Platform platform{dialogs, files, drives, programExit};
  WineShortPathNames shortNames;
  platform.shortNames = &shortNames;
  NoMainWindow window;
  Application app(platform, window);
  programExit.Attach(app);
  // The user's settings file is neither read nor written: the first-run defaults apply.
  app.settings.threeDAllLabels = options.threeDLabels;
  app.settings.threeDAllRects = !options.noThreeDRects;
  app.settings.convertCaptionCode = !options.noCaptionRewrite;
  app.twipsPerPixel = options.twipsPerPixel;
  // Visual Basic is started only when the command line names it.
  std::unique_ptr<Desktop> desktop;
  SystemClock clock;
  NoHostWindow hostWindow;
  std::optional<VisualBasicHost> host;
  if (options.visualBasic) {
    app.settings.visualBasicPath = VisualBasicProgram(*options.visualBasic, drives);
    desktop = MakeBatchDesktop(err);
    host.emplace(VisualBasicHost{*desktop, clock, hostWindow});
    ConnectVisualBasicHost(app, *host);
  }
  BatchSteps steps(app, options, out, err);
  app.createNewFormAndProject = [&steps](Application& a) { return steps.CreateNewProject(a); };
  if ((options.preview || options.previewReport) && options.newProject)
    previewqt::PreviewBeforeNewProject(app, {options.preview, options.previewReport}, err);

  try {
    const bool done = steps.Run();
    out.flush();
    ExitProgram(app, done);
  } catch (const UsageError& usage) {
    err << "quorva-convert: " << usage.message << "\n";
    DeleteTempFiles(app);
    return 2;
  } catch (const ProgramEnd& end) {
    out.flush();
    // After the new project's messages: the lines the user must still re-work.
    for (const std::string& reference : app.conversion.remainingReferences)
      err << reference << "\n";
    return end.done ? 0 : 1;
  }
}

}  // namespace quorva
