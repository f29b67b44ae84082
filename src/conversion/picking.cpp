#include "conversion/picking.h"

#include "basic/number_text.h"
#include "basic/text.h"
#include "conversion/form_version_check.h"
#include "conversion/inventory.h"
#include "formfile/containers.h"
#include "formfile/existing_routines.h"
#include "formfile/form_properties.h"
#include "formfile/localise_form.h"
#include "formfile/project_file.h"
#include "formfile/surface_defaults.h"
#include "formfile/text_form.h"
#include "formfile/unique_file_name.h"

namespace quorva {

namespace {

void SetStatus(Application& app, std::initializer_list<std::string> lines) {
  std::size_t i = 0;
  for (const std::string& line : lines)
    app.statusLines[i++] = line;
  for (; i < app.statusLines.size(); ++i)
    app.statusLines[i].clear();
  app.mainWindow.StatusChanged();
}

std::string ProjectChosenLine(const Application& app) {
  return app.project.projectPath + " has been selected as the " +
         std::string(app.project.version->projectWords) + ".";
}

constexpr std::string_view kStartLine = "Start by selecting the Project you wish to work on.";
constexpr std::string_view kPickFormLine =
    "You can select the Form by using the 'Pick Form' button.";

}  // namespace

void EnterStartState(Application& app) {
  MainWindow& window = app.mainWindow;
  window.SetCommandEnabled(Command::PickProject, true);
  window.SetCommandEnabled(Command::OpenProjectMenu, true);
  for (Command command : {Command::PickForm, Command::PickControls, Command::Execute,
                          Command::BackupProjectMenu, Command::ConvertAllFormsMenu})
    window.SetCommandEnabled(command, false);
  window.HideBackupQuestion();
  SetStatus(app, {std::string(kStartLine)});
}

void DeclineBackup(Application& app) {
  app.mainWindow.HideBackupQuestion();
  SetStatus(app, {ProjectChosenLine(app), std::string(kPickFormLine)});
}

bool PickProject(Application& app, PickingDialogs& dialogs, SelectionLists& lists) {
  MainWindow& window = app.mainWindow;
  app.platform.files.ForgetReads();
  lists = SelectionLists{};
  window.SetCommandEnabled(Command::PickControls, false);
  window.SetCommandEnabled(Command::Execute, false);

  const auto fail = [&] {
    window.SetCommandEnabled(Command::PickForm, false);
    window.SetCommandEnabled(Command::BackupProjectMenu, false);
    window.SetCommandEnabled(Command::ConvertAllFormsMenu, false);
    // The panel's Yes is the backup command: it goes with the menu command.
    window.HideBackupQuestion();
    // Only Pick Project is left: the advice of the start, in the two-line layout, not the
    // earlier project's steps.
    SetStatus(app, {std::string(kStartLine)});
    return false;
  };
  const std::optional<ChosenProject> chosen = dialogs.ChooseProject();
  if (!chosen)
    return fail();
  // The earlier choice's temporary files go with it.
  DeleteTempFiles(app);
  const bool read = ReadProjectFile(app.platform, app.project, app.conversion.formList,
                                    chosen->path, chosen->fileTitle);
  if (!app.project.projectPath.empty()) {
    SetStatus(app, {ProjectChosenLine(app),
                    "You can either select the Form by using the 'Pick Form' button, or..."});
  }
  if (!read)
    return fail();
  window.SetCommandEnabled(Command::PickForm, true);
  window.SetCommandEnabled(Command::BackupProjectMenu, true);
  window.SetCommandEnabled(Command::ConvertAllFormsMenu, true);
  window.ShowBackupQuestion();
  window.PointMouseAt(Command::PickForm);
  return true;
}

bool PickForm(Application& app, PickingDialogs& dialogs, SelectionLists& lists) {
  ConversionState& state = app.conversion;
  ProjectContext& project = app.project;
  MainWindow& window = app.mainWindow;
  app.platform.files.ForgetReads();
  window.HideBackupQuestion();
  SetStatus(app, {ProjectChosenLine(app), std::string(kPickFormLine)});
  state.hasArrayedControls = false;
  state.pictureAutoRedrawLines.clear();
  window.SetCommandEnabled(Command::Execute, false);

  const std::string entry = dialogs.ChooseForm(state.formList);
  project.formFile.clear();
  project.formEntry.clear();
  if (!Trim(entry).empty()) {
    const FormLocalisation plan = PlanFormLocalisation(app.platform, project, entry);
    // A form that is not saved as text, or that the conversion would refuse (another
    // version's, a block that never ends), is refused where it lies, before it is copied and
    // the project file rewritten for nothing.
    const std::string lies = plan.Copies() ? plan.source : plan.destination;
    const std::size_t slash = lies.rfind('/');
    if (app.platform.files.FileExists(lies) &&
        (!IsTextForm(app.platform, lies.substr(0, slash + 1), lies.substr(slash + 1)) ||
         !CheckFormVersion(app, lies))) {
      window.SetCommandEnabled(Command::PickControls, false);
      window.PointMouseAt(Command::PickForm);
      return false;
    }
    dialogs.BeforeChanges(plan);
    project.formFile = ApplyFormLocalisation(app.platform, project, plan);
    project.formEntry = plan.ListedAs();
  }
  return PrepareChosenForm(app, lists);
}

bool PrepareChosenForm(Application& app, SelectionLists& lists) {
  ConversionState& state = app.conversion;
  ProjectContext& project = app.project;
  MainWindow& window = app.mainWindow;
  Dialogs& messages = app.platform.dialogs;
  const std::string chosenLine = ProjectChosenLine(app);
  const std::string pickFormLine(kPickFormLine);
  messages.SetBusyPointer(true);
  messages.SetMainWindowEnabled(false);
  const auto endEarly = [&] {
    SetStatus(app, {chosenLine, pickFormLine});
    window.SetCommandEnabled(Command::PickControls, false);
    window.PointMouseAt(Command::PickForm);
    messages.SetBusyPointer(false);
    messages.SetMainWindowEnabled(true);
    return false;
  };
  if (project.formFile.empty())
    return endEarly();
  const std::string formPath = project.projectDir + project.formFile;
  if (!app.platform.files.FileExists(formPath)) {
    messages.Message("Can't find " + project.formFile + " in " + project.projectDir + "." +
                     std::string(LB) + std::string(LB) +
                     "Make sure the form exists in this directory," + std::string(LB) +
                     "then try again.");
    return endEarly();
  }
  if (!IsTextForm(app.platform, project.projectDir, project.formFile) ||
      !CheckFormVersion(app, formPath))
    return endEarly();

  const std::string chosenForm = FormFileAsShown(project) + " is the form you have chosen.";
  SetStatus(app, {chosenLine, pickFormLine, chosenForm,
                  "It may take a few seconds to identify all the controls on this form..."});
  const FormProperties form = ReadFormProperties(app.platform, formPath);
  state.formPrefix = form.formPrefix;
  state.formAutoRedraw = form.surface.autoRedraw;
  state.formSurface = form.surface;
  ApplySurfaceDefaults(state.formSurface, SurfaceKind::Form, project.version->defaults);
  state.existing = ScanExistingRoutines(app.platform, formPath);

  DeleteTempFiles(app);
  state.arrayedControlsFile.clear();
  state.workFormLines.reset();
  state.pictureSurfaces.clear();
  state.workFormFile =
      project.projectDir +
      MakeUniqueFileName(app.platform.files, project.projectDir, state.formPrefix, ".FRM");
  app.platform.files.MarkUnfinished(state.workFormFile);
  if (const FileError error = app.platform.files.CopyFile(formPath, state.workFormFile);
      error != FileError::None) {
    messages.Message(
        std::string(ErrorText(error)) + std::string(LB) + std::string(LB) +
        "Quorva encountered a problem when attempting to copy the original form file " +
        FormFileAsShown(project) + "." + std::string(LB) + std::string(LB) +
        "Try again when you're ready.");
    state.workFormFile.clear();
    return endEarly();
  }

  state.containers = ScanContainers(app.platform, formPath);
  BuildInventory(app);
  LoadInventory(lists, state.offeredControls);

  SetStatus(app, {chosenLine, pickFormLine, chosenForm,
                  "Use 'Pick Controls' button to select controls to convert to code."});
  window.SetCommandEnabled(Command::PickControls, true);
  window.PointMouseAt(Command::PickControls);
  messages.SetBusyPointer(false);
  messages.SetMainWindowEnabled(true);
  return true;
}

bool PickControls(Application& app, PickingDialogs& dialogs, SelectionLists& lists) {
  dialogs.ChooseControls(lists);
  const std::size_t count = app.conversion.selectedControls.size();
  MainWindow& window = app.mainWindow;
  if (count == 0) {
    // No choice to execute: the lines of an earlier choice go, so that the three-line advice
    // of the listed controls shows.
    app.statusLines[4].clear();
    app.statusLines[5].clear();
    window.StatusChanged();
    window.SetCommandEnabled(Command::Execute, false);
    return false;
  }
  const std::string number = NumberText(static_cast<double>(count));
  if (count == 1) {
    app.statusLines[4] = "You have chosen " + number + " control for conversion.";
    app.statusLines[5] = "Use 'Execute' button to recreate this control in code.";
  } else {
    app.statusLines[4] = "You have chosen " + number + " controls for conversion.";
    app.statusLines[5] = "Use 'Execute' button to recreate these controls in code.";
  }
  window.StatusChanged();
  window.SetCommandEnabled(Command::Execute, true);
  window.PointMouseAt(Command::Execute);
  return true;
}

}  // namespace quorva
