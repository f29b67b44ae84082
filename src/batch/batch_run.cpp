#include "batch/batch_run.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "basic/text.h"
#include "batch/batch_desktop.h"
#include "batch/batch_dialogs.h"
#include "batch/batch_options.h"
#include "batch/save_target.h"
#include "conversion/form_version_check.h"
#include "conversion/inventory.h"
#include "conversion/picking.h"
#include "formfile/project_entries.h"
#include "formfile/text_form.h"
#include "host/visual_basic_control.h"
#include "host/visual_basic_programs.h"
#include "output/save_code.h"
#include "pipeline/execute_conversion.h"
#include "platform/caching_files.h"
#include "platform/clock.h"
#include "platform/disk_files.h"
#include "platform/wine_short_path_names.h"
#include "previewqt/preview_loader.h"
#include "rewrite/all_forms.h"
#include "rewrite/new_project.h"

namespace quorva {

namespace {

constexpr std::string_view kVersion = "quorva-convert " QUORVA_VERSION;

// A usage error found while the steps run (an entry the project or form does not offer).
struct UsageError {
  std::string message;
};

// The picking dialogs, answered from the command line. check sees how the chosen form comes
// into the project directory before any file changes.
class BatchPicking : public PickingDialogs {
 public:
  BatchPicking(Application& app, const BatchOptions& options,
               std::function<void(const FormLocalisation&)> check)
      : app_(app), options_(options), check_(std::move(check)) {}

  void BeforeChanges(const FormLocalisation& plan) override { check_(plan); }

  // The project as it is named on disk, whatever letters the command line gave.
  std::optional<ChosenProject> ChooseProject() override {
    const std::filesystem::path path =
        app_.platform.files.ActualPath(std::filesystem::absolute(options_.project).string());
    return ChosenProject{path.string(), path.filename().string()};
  }

  std::string ChooseForm(const std::vector<std::string>& formLines) override {
    if (!options_.form) {
      if (formLines.empty())
        throw UsageError{"the project lists no form"};
      return formLines.front();
    }
    if (std::find(formLines.begin(), formLines.end(), *options_.form) != formLines.end())
      return *options_.form;
    // DOS names know no letter case, and a path may be typed with "/": the one line that
    // names the form so is it. Two such lines leave the choice to the exact spelling.
    const auto sameName = [&](const std::string& line) {
      return line.size() == options_.form->size() &&
             std::equal(line.begin(), line.end(), options_.form->begin(), [](char a, char b) {
               const auto fold = [](char c) { return c == '/' ? '\\' : UpperChar(c); };
               return fold(a) == fold(b);
             });
    };
    if (std::count_if(formLines.begin(), formLines.end(), sameName) == 1)
      return *std::find_if(formLines.begin(), formLines.end(), sameName);
    throw UsageError{"the project lists no form line \"" + *options_.form + "\""};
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
  std::function<void(const FormLocalisation&)> check_;
};

// The controls of each form of a --form all run: those of the list that the form offers, or
// all of them.
class EachFormPicking : public FormControlsChoice {
 public:
  explicit EachFormPicking(const BatchOptions& options) : options_(options) {}
  void Choose(SelectionLists& lists, Dialogs& dialogs) override {
    if (!options_.controls || *options_.controls == "all") {
      AddAllToSelection(dialogs, lists);
      return;
    }
    for (const std::string& entry : SplitControlList(*options_.controls)) {
      const auto found = std::find(lists.available.begin(), lists.available.end(), entry);
      if (found == lists.available.end())
        continue;  // another form's, or chosen already
      lists.availableCurrent = static_cast<std::size_t>(found - lists.available.begin());
      AddToSelection(dialogs, lists);
    }
  }

 private:
  const BatchOptions& options_;
};

// One line per form on standard error, "[3/40] MAIN.FRM: 38 controls converted"; quiet, only
// the messages of a form that failed.
class BatchFormsProgress : public FormsProgress {
 public:
  BatchFormsProgress(BatchDialogs& dialogs, std::ostream& err) : dialogs_(dialogs), err_(err) {}
  void Started(std::size_t, std::size_t, const std::string&) override {}
  void Done(std::size_t number, std::size_t count, const std::string& entry, std::size_t converted,
            bool failed) override {
    if (dialogs_.Quiet()) {
      if (failed)
        dialogs_.WriteHeld();
      dialogs_.DropHeld();
      return;
    }
    err_ << "[" << number << "/" << count << "] " << entry << ": ";
    if (failed)
      err_ << "not converted, left as it is\n";
    else if (converted == 0)
      err_ << "no control to convert\n";
    else
      err_ << converted << (converted == 1 ? " control converted\n" : " controls converted\n");
  }

 private:
  BatchDialogs& dialogs_;
  std::ostream& err_;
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
  BatchSteps(Application& app, const BatchOptions& options, BatchDialogs& dialogs,
             std::ostream& out, std::ostream& err)
      : app_(app), options_(options), dialogs_(dialogs), out_(out), err_(err) {}

  // Runs the steps; false when one did not succeed.
  bool Run() {
    SelectionLists lists;
    BatchPicking picking(app_, options_,
                         [this](const FormLocalisation& plan) { CheckArguments(plan); });
    if (!PickProject(app_, picking, lists))
      return false;
    if (options_.list && !options_.form) {
      PrintLines(out_, app_.conversion.formList);
      return true;
    }
    if (options_.AllForms())
      return options_.list ? ListEveryForm() : ConvertEveryForm();
    if (options_.list)
      return ListControls(picking);
    if (!PickForm(app_, picking, lists))
      return false;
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

  // Every argument is checked before the first file changes: the controls asked for against
  // the form where it lies, and the save path against the project as it will be (the batch
  // cannot ask before it writes over a file, so one of the project's own is refused).
  void CheckArguments(const FormLocalisation& plan) {
    if (options_.controls && *options_.controls != "all") {
      const std::string form = plan.Copies() ? plan.source : plan.destination;
      const std::vector<std::string> offered = app_.platform.files.FileExists(form)
                                                   ? ListConvertibleControls(app_, form)
                                                   : std::vector<std::string>();
      for (const std::string& entry : SplitControlList(*options_.controls)) {
        if (std::find(offered.begin(), offered.end(), entry) == offered.end())
          throw UsageError{"the form offers no control \"" + entry + "\""};
      }
    }
    if (options_.saveCode) {
      if (const std::optional<std::string> file = ProjectFileAt(app_, plan, *options_.saveCode))
        throw UsageError{"--save-code would write over the project's file " + *file};
    }
    if (options_.preview && !previewqt::IsReplaceablePreviewTarget(*options_.preview)) {
      throw UsageError{"--preview would write over " +
                       std::filesystem::absolute(*options_.preview).string() +
                       ", which is not a PNG picture"};
    }
    if (options_.previewReport && !previewqt::IsReplaceablePreviewReport(*options_.previewReport)) {
      throw UsageError{"--preview-report would write over " +
                       std::filesystem::absolute(*options_.previewReport).string() +
                       ", which is not a report of the preview"};
    }
  }

  // --form all: every form, then one new project (the program ends there when it is made).
  bool ConvertEveryForm() {
    // Every control asked for must be one some form offers, known before anything changes.
    if (options_.controls && *options_.controls != "all") {
      std::vector<std::string> offered;
      for (const std::string& entry : app_.conversion.formList) {
        const std::optional<std::string> path = FormWhereItLies(entry, false);
        if (path && app_.platform.files.FileExists(*path)) {
          const std::vector<std::string> controls = ListConvertibleControls(app_, *path);
          offered.insert(offered.end(), controls.begin(), controls.end());
        }
      }
      for (const std::string& entry : SplitControlList(*options_.controls)) {
        if (std::find(offered.begin(), offered.end(), entry) == offered.end())
          throw UsageError{"no form of the project offers the control \"" + entry + "\""};
      }
    }
    EachFormPicking picking(options_);
    BatchFormsProgress progress(dialogs_, err_);
    FormsSummary summary;
    ConvertAllForms(app_, picking, progress, summary);
    // Reaching here, no new project was made.
    app_.platform.dialogs.Message(FormsSummaryMessage(summary) + std::string(LB) + std::string(LB) +
                                  "No new project was made.");
    return false;
  }

  // --list with --form all: each form's controls, read where the form lies, under its entry.
  bool ListEveryForm() {
    bool all = true;
    for (const std::string& entry : app_.conversion.formList) {
      out_ << "FORM: " << entry << "\n";
      const std::optional<std::string> path = FormWhereItLies(entry, true);
      if (path)
        PrintLines(out_, ListConvertibleControls(app_, *path));
      else
        all = false;
      out_ << "\n";
    }
    return all;
  }

  // The form of the entry where it lies, a text form; nothing after a message.
  std::optional<std::string> FormWhereItLies(const std::string& entry, bool tell) {
    const ProjectContext& project = app_.project;
    const PathMode mode = ClassifyEntry(entry);
    std::string path = project.projectDir + Trim(entry);
    if (mode != PathMode::SameAsProj) {
      const std::optional<std::string> found = EntryPath(app_.platform, entry, mode, project);
      if (!found || !app_.platform.files.FileExists(*found)) {
        if (tell)
          app_.platform.dialogs.Message("The form " + Trim(entry) + " cannot be found.");
        return std::nullopt;
      }
      path = *found;
    }
    if (!app_.platform.files.FileExists(path)) {
      if (tell)
        app_.platform.dialogs.Message("Can't find " + path + ".");
      return std::nullopt;
    }
    const std::size_t slash = path.rfind('/');
    if (tell && (!IsTextForm(app_.platform, path.substr(0, slash + 1), path.substr(slash + 1)) ||
                 !CheckFormVersion(app_, path)))
      return std::nullopt;
    return path;
  }

  // --list with --form: the controls of the form where it lies; nothing is copied, asked for
  // or changed.
  bool ListControls(PickingDialogs& picking) {
    const ProjectContext& project = app_.project;
    const std::string entry = picking.ChooseForm(app_.conversion.formList);
    const PathMode mode = ClassifyEntry(entry);
    std::string path = project.projectDir + Trim(entry);
    if (mode != PathMode::SameAsProj) {
      const std::optional<ResolvedEntry> resolved =
          ResolveEntrySource(app_.platform, entry, mode, project, EntryPurpose::LocaliseForm);
      if (!resolved) {
        app_.platform.dialogs.Message("The form " + Trim(entry) +
                                      " cannot be found, so its controls cannot be listed.");
        return false;
      }
      path = resolved->sourcePath;
    }
    if (!app_.platform.files.FileExists(path)) {
      app_.platform.dialogs.Message("Can't find " + path + ".");
      return false;
    }
    const std::size_t slash = path.rfind('/');
    // A form the conversion would refuse (another version's, a block that never ends) lists
    // nothing: its refusal is told now.
    if (!IsTextForm(app_.platform, path.substr(0, slash + 1), path.substr(slash + 1)) ||
        !CheckFormVersion(app_, path))
      return false;
    PrintLines(out_, ListConvertibleControls(app_, path));
    return true;
  }

  Application& app_;
  const BatchOptions& options_;
  BatchDialogs& dialogs_;
  std::ostream& out_;
  std::ostream& err_;
  std::optional<bool> codeSaved_;  // set once saving was tried: whether the code was saved
};

}  // namespace

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             UnfinishedFiles* unfinished) {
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

  BatchDialogs dialogs(err, options.newProject, options.untilDone);
  dialogs.SetQuiet(options.quiet);
  DiskFiles disk(unfinished);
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
    // The program named is the one to start, whatever the version of the project.
    const std::string program = VisualBasicProgram(*options.visualBasic, drives);
    for (const VisualBasicProgramSetting& setting : VisualBasicProgramSettings())
      app.settings.*setting.path = program;
    desktop = MakeBatchDesktop(err);
    host.emplace(VisualBasicHost{*desktop, clock, hostWindow});
    ConnectVisualBasicHost(app, *host);
  }
  BatchSteps steps(app, options, dialogs, out, err);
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
    // Quiet, the messages are written only when something failed.
    if (!end.done)
      dialogs.WriteHeld();
    // After the new project's messages: the lines the user must still re-work.
    if (!options.quiet) {
      for (const std::string& reference : app.conversion.remainingReferences)
        err << reference << "\n";
    }
    // What could not be printed (a closed pipe, a full disk) was not delivered.
    if (!out) {
      err << "quorva-convert: the output could not be written\n";
      return 1;
    }
    return end.done ? 0 : 1;
  }
}

}  // namespace quorva
