#include "rewrite/new_project.h"

#include "basic/text.h"
#include "codegen/support_routines.h"
#include "formfile/project_edit.h"
#include "formfile/unique_file_name.h"
#include "platform/visual_basic_paths.h"
#include "rewrite/caption_references.h"
#include "rewrite/new_form.h"
#include "rewrite/remaining_references.h"

namespace quorva {

namespace {

constexpr std::string_view kApiModule = "quorvapi.bas";

std::string Breaks(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += LB;
  return text;
}

const std::string kProduct(ProductTitle);

// Copies the picked project file to a free name beside it; the name, or empty after a
// message.
std::string CopyProjectFile(Application& app) {
  const ProjectContext& project = app.project;
  Files& files = app.platform.files;
  const std::string name =
      MakeUniqueFileName(files, project.projectDir, project.projectFile, ".MAK");
  if (!name.empty())
    files.MarkUnfinished(project.projectDir + name);
  const FileError error = name.empty()
                              ? FileError::FileAlreadyExists
                              : files.CopyFile(project.projectPath, project.projectDir + name);
  if (error == FileError::None)
    return name;
  app.platform.dialogs.Message(
      std::string(ErrorText(error)) + Breaks(2) + kProduct +
      " encountered a problem when attempting to copy the original project file " +
      project.projectFile + "." + Breaks(2) + "Try again when you're ready.");
  return {};
}

// Removes the backup a project edit left beside the new project file, which is a copy itself.
void RemoveEditBackup(Application& app, const std::string& backup) {
  app.platform.files.RemoveFile(app.project.projectDir + backup);
}

}  // namespace

bool CreateNewFormAndProject(Application& app) {
  const ProjectContext& project = app.project;
  Platform& platform = app.platform;
  Files& files = platform.files;
  Dialogs& dialogs = platform.dialogs;

  std::string newProjectName;
  if (!project.projectFile.empty()) {
    newProjectName = CopyProjectFile(app);
    if (newProjectName.empty())
      return false;
  }

  if (project.formFile.empty())
    return false;
  const std::string newFormName =
      MakeUniqueFileName(files, project.projectDir, project.formFile, ".FRM");
  const std::string newFormPath = Trim(StripLineBreaks(project.projectDir + newFormName));
  CopiedLines copiedLines;
  files.MarkUnfinished(newFormPath);
  if (!WriteNewFormFile(app, newFormPath, &copiedLines))
    return false;

  if (!SplitEmbeddedLineBreaks(app, newFormName)) {
    dialogs.Message("For some reason " + kProduct + " was not able to complete the processing");
    ExitProgram(app);
  }

  ConversionState& state = app.conversion;
  if (app.settings.convertCaptionCode && !Trim(state.convertedLabelNames).empty()) {
    // The generated code is in the new form by now; the rewrite needs the memory more.
    std::string().swap(state.generatedCode);
    if (!RewriteCaptionReferences(app, newFormPath, &copiedLines)) {
      dialogs.Message(kProduct +
                      " was unable to convert code that referenced label.captions for labels "
                      "that no longer exist.");
    }
  }

  const std::string apiPath = project.projectDir + std::string(kApiModule);
  files.MarkUnfinished(apiPath);  // only when there is none yet
  if (!files.FileExists(apiPath) && !WriteApiDeclarationsModule(files, apiPath)) {
    dialogs.Message(kProduct + " was not able to put the API" + Breaks(1) +
                    "declarations file into your project path:" + Breaks(2) + project.projectDir +
                    Breaks(3) + kProduct + " will close now.");
    ExitProgram(app);
  }

  if (!project.apiModuleInProject) {
    const std::string backup =
        InsertProjectLine(platform, project.projectDir, newProjectName, kApiModule);
    if (backup.empty()) {
      dialogs.Message(
          "   " + kProduct + " was not able to add the API declarations file to your project." +
          Breaks(2) + "   You will need to add QUORVAPI.BAS to " + newProjectName + " yourself.");
    } else {
      RemoveEditBackup(app, backup);
    }
  }

  // Visual Basic runs under Wine, so the project names the new form by a DOS path it can open.
  // The new project's path, which Visual Basic is given next, is asked for with it.
  const std::string newProjectPath = project.projectDir + newProjectName;
  std::vector<std::string> nativePaths = {newFormPath};
  if (!newProjectName.empty())
    nativePaths.push_back(newProjectPath);
  const std::vector<std::string> dosPaths = VisualBasicPaths(platform, nativePaths);
  const std::string& newFormEntry = dosPaths.front();
  const std::string backup = ReplaceProjectLine(platform, project.projectDir, newProjectName,
                                                project.formFile, newFormEntry);
  if (backup.empty()) {
    dialogs.Message(
        "   " + kProduct + " was not able to replace the old form file: " + project.formFile +
        " with the new form file: " + newFormPath + " in the new project: " + newProjectName + "." +
        Breaks(2) + "   You will need to swap these files in the project yourself.");
  } else {
    RemoveEditBackup(app, backup);
  }
  // The new project is made: whatever happens from here on, it stays.
  for (const std::string* path : {&newProjectPath, &newFormPath, &apiPath})
    files.MarkFinished(*path);

  // Named as they are on disk, and as Visual Basic names them.
  const std::string projectNamed =
      files.ActualPath(newProjectPath) + " (" + dosPaths.back() + " in Visual Basic)";
  const std::string formNamed =
      files.ActualPath(newFormPath) + " (" + newFormEntry + " in Visual Basic)";
  state.remainingReferences = FindRemainingReferences(
      app, newFormPath, &copiedLines, newProjectName.empty() ? std::string() : newProjectPath);
  if (app.startVisualBasic && app.startVisualBasic(app, newProjectPath)) {
    // The help opens only where there is help to show.
    const std::string helpLine =
        app.help->Shows() ? Breaks(2) + "(The help file will open for quick reference)" : "";
    dialogs.Message(projectNamed + " is the name of the new project." + Breaks(2) + formNamed +
                    " is the name of the new Form File." + Breaks(2) +
                    "VB is already running with the new project loaded. All you have to do is "
                    "run it." +
                    Breaks(3) +
                    "Remember, you may have to re-work old code references to controls that "
                    "have been converted into code and removed." +
                    helpLine);
  } else {
    dialogs.Message("For some reason, " + kProduct + " was not" + Breaks(1) +
                    "able to start Visual Basic for you." + Breaks(2) +
                    "You will have to do this yourself." + Breaks(3) +
                    "The new project: " + projectNamed + " is what you need to load." + Breaks(2));
  }

  app.help->ShowKeyword("Common Questions");
  ExitProgram(app, true);
}

}  // namespace quorva
