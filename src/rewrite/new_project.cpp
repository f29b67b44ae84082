#include "rewrite/new_project.h"

#include "basic/text.h"
#include "codegen/support_routines.h"
#include "formfile/form_properties.h"
#include "formfile/project_edit.h"
#include "formfile/unique_file_name.h"
#include "platform/string_output.h"
#include "platform/visual_basic_paths.h"
#include "rewrite/caption_references.h"
#include "rewrite/new_form.h"
#include "rewrite/new_form_output.h"
#include "rewrite/remaining_controls.h"
#include "rewrite/remaining_references.h"
#include "versions/project_format.h"

namespace quorva {

namespace {

std::string Breaks(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += LB;
  return text;
}

const std::string kProduct(ProductTitle);

const ProjectFormat& FormatOf(const Application& app) {
  return app.project.version->project;
}

// The part of a path up to and including its last "\" or "/" (empty for a bare name).
std::string_view FolderOf(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/");
  return separator == std::string_view::npos ? std::string_view() : path.substr(0, separator + 1);
}

// Writes the project made for a form opened without one, as the format has it.
FileError WriteFormOnlyProject(Application& app, const std::string& path) {
  const ProjectFormat& format = FormatOf(app);
  // The form's name, from its Begin line (the conversion of every form has let go of it).
  std::string formName =
      ReadFormProperties(app.platform, app.project.projectDir + app.project.formFile).formPrefix;
  if (!formName.empty() && formName.back() == '.')
    formName.pop_back();
  FileResult<std::unique_ptr<OutputFile>> file =
      app.platform.files.OpenOutput(path, WriteMode::Replace);
  if (!file.ok())
    return file.error;
  FileError error = FileError::None;
  for (const std::string& line : format.formOnlyProject(app.project.formFile, formName)) {
    if (error == FileError::None)
      error = WriteLine(*file.value, line);
  }
  if (const FileError closed = file.value->Close(); error == FileError::None)
    error = closed;
  return error;
}

// Copies the picked project file to a free name beside it; the name, or empty after a
// message. For a form without a project, the new project is named after the new form and lists
// the chosen form alone, so no file beside the user's could be taken for a project of theirs.
std::string CopyProjectFile(Application& app, const std::string& firstNewForm) {
  const ProjectContext& project = app.project;
  Files& files = app.platform.files;
  const std::string extension(FormatOf(app).extension);
  std::string name;
  if (project.formOnly) {
    // FORM0.FRM makes FORM0.MAK, unless that name is taken.
    name = firstNewForm.substr(0, firstNewForm.find('.')) + extension;
    if (files.FileExists(project.projectDir + name))
      name = MakeUniqueFileName(files, project.projectDir, firstNewForm, extension);
  } else {
    name = MakeUniqueFileName(files, project.projectDir, project.projectFile, extension);
  }
  if (!name.empty())
    files.MarkUnfinished(project.projectDir + name);
  FileError error = FileError::FileAlreadyExists;
  if (!name.empty() && project.formOnly) {
    error = WriteFormOnlyProject(app, project.projectDir + name);
  } else if (!name.empty()) {
    error = files.CopyFile(project.projectPath, project.projectDir + name);
  }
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

// Room for the new form's text, so that it is not copied as it grows: the chosen form's
// lines with their breaks, and the generated code, each twice over. Room never written to
// costs nothing.
std::size_t NewFormRoom(Application& app) {
  const ProjectContext& project = app.project;
  const FileResult<LineReader> form =
      OpenForInput(app.platform.files, project.projectDir + project.formFile);
  std::size_t size = app.conversion.generatedCode.size();
  if (form.ok()) {
    for (const std::string_view line : form.value.LineViews())
      size += line.size() + 2;
  }
  return 2 * size + 65536;
}

// The form as this run converted it, for the new project.
ConvertedForm Converted(const Application& app, NewForm form) {
  return ConvertedForm{app.project.formFile, ChosenFormEntry(app.project),
                       app.conversion.formPrefix, app.conversion.selectedControls, std::move(form)};
}

// Steps of the new project once its project file exists: the API module, its line, each new
// form in place of its chosen form, Visual Basic, the messages; the program then ends.
[[noreturn]] void CompleteNewProject(Application& app, const std::string& newProjectName,
                                     std::vector<ConvertedForm>& forms, bool done) {
  const ProjectContext& project = app.project;
  Platform& platform = app.platform;
  Files& files = platform.files;
  Dialogs& dialogs = platform.dialogs;

  const ProjectFormat& format = FormatOf(app);
  const std::string apiPath = project.projectDir + std::string(format.apiModuleFile);
  files.MarkUnfinished(apiPath);  // only when there is none yet
  if (!files.FileExists(apiPath) &&
      !WriteApiDeclarationsModule(files, apiPath, project.version->texts)) {
    dialogs.Message(kProduct + " was not able to put the API" + Breaks(1) +
                    "declarations file into your project path:" + Breaks(2) + project.projectDir +
                    Breaks(3) + kProduct + " will close now.");
    ExitProgram(app);
  }

  if (!project.apiModuleInProject) {
    const ProjectMember apiModule{MemberKind::Module, std::string(format.apiModuleName),
                                  std::string(format.apiModuleFile)};
    const std::string backup =
        AddProjectMember(platform, format, project.projectDir, newProjectName, apiModule);
    if (backup.empty()) {
      dialogs.Message(
          "   " + kProduct + " was not able to add the API declarations file to your project." +
          Breaks(2) + "   You will need to add QUORVAPI.BAS to " + newProjectName + " yourself.");
    } else {
      RemoveEditBackup(app, backup);
    }
  }

  // Visual Basic runs under Wine, so a .MAK project names the new forms by DOS paths it can
  // open; a .vbp project names each by its form's own path, with the new form's name, as
  // Visual Basic 4 to 6 find a member relative to the project. The new project's path, which
  // Visual Basic is given next, is asked for with them.
  const std::string newProjectPath = project.projectDir + newProjectName;
  std::vector<std::string> nativePaths;
  for (const ConvertedForm& form : forms)
    nativePaths.push_back(form.newForm.path);
  nativePaths.push_back(newProjectPath);
  const std::vector<std::string> dosPaths = VisualBasicPaths(platform, nativePaths);
  std::string formsNamed;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    const NewForm& form = forms[i].newForm;
    const std::string& entry = forms[i].formEntry.empty() ? forms[i].formFile : forms[i].formEntry;
    const std::string listed =
        format.newFormsByDosPath
            ? dosPaths[i]
            : std::string(FolderOf(entry)) + form.name.substr(FolderOf(form.name).size());
    const std::string backup =
        ReplaceProjectMember(platform, format, project.projectDir, newProjectName, entry, listed);
    if (backup.empty()) {
      dialogs.Message("   " + kProduct + " was not able to replace the old form file: " + entry +
                      " with the new form file: " + form.path +
                      " in the new project: " + newProjectName + "." + Breaks(2) +
                      "   You will need to swap these files in the project yourself.");
    } else {
      RemoveEditBackup(app, backup);
    }
    // Named as it is on disk, and as Visual Basic names it.
    formsNamed += files.ActualPath(form.path) + " (" + dosPaths[i] +
                  " in Visual Basic) is the name of the new Form File." + Breaks(2);
  }
  // The new project is made: whatever happens from here on, it stays.
  files.MarkFinished(newProjectPath);
  files.MarkFinished(apiPath);
  for (const ConvertedForm& form : forms)
    files.MarkFinished(form.newForm.path);

  const std::string projectNamed =
      files.ActualPath(newProjectPath) + " (" + dosPaths.back() + " in Visual Basic)";
  std::vector<std::string>& references = app.conversion.remainingReferences;
  references.clear();
  for (const ConvertedForm& form : forms) {
    const std::vector<std::string> found = FindRemainingReferences(app, form, newProjectPath);
    references.insert(references.end(), found.begin(), found.end());
  }
  if (app.startVisualBasic && app.startVisualBasic(app, newProjectPath)) {
    // The help opens only where there is help to show.
    const std::string helpLine =
        app.help->Shows() ? Breaks(2) + "(The help file will open for quick reference)" : "";
    dialogs.Message(projectNamed + " is the name of the new project." + Breaks(2) + formsNamed +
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
  ExitProgram(app, done);
}

}  // namespace

std::optional<NewForm> MakeNewForm(Application& app, const CopiedLines* sourceOrigins) {
  const ProjectContext& project = app.project;
  Files& files = app.platform.files;
  Dialogs& dialogs = app.platform.dialogs;
  if (project.formFile.empty())
    return std::nullopt;
  NewForm form;
  // Beside the chosen form, in its subfolder when it lies in one.
  const std::string folder(FolderOf(project.formFile));
  form.name = folder + MakeUniqueFileName(files, project.projectDir + folder,
                                          project.formFile.substr(folder.size()),
                                          FormatOf(app).formExtension);
  form.path = Trim(StripLineBreaks(project.projectDir + form.name));
  // The new form is made in memory and written once: with its line breaks normalised as it is
  // written (so the normalising pass, SplitEmbeddedLineBreaks, would give the same lines) and
  // its caption references rewritten by the same two passes over the text.
  std::string text;
  text.reserve(NewFormRoom(app));
  if (!WriteNewForm(app, std::make_unique<StringOutputFile>(text), &form.copied, sourceOrigins,
                    true))
    return std::nullopt;

  ConversionState& state = app.conversion;
  if (app.settings.convertCaptionCode && !Trim(state.convertedLabelNames).empty()) {
    CopiedLines copied = form.copied;
    if (RewriteCaptionReferencesIn(app, text, form.path, &copied)) {
      form.copied = std::move(copied);
    } else {
      dialogs.Message(kProduct +
                      " was unable to convert code that referenced label.captions for labels "
                      "that no longer exist.");
      // The new form goes on without the rewrite: made again, rather than kept as a copy
      // that every run would pay for.
      text.clear();
      form.copied = CopiedLines();
      if (!WriteNewForm(app, std::make_unique<StringOutputFile>(text), &form.copied, sourceOrigins,
                        true))
        return std::nullopt;
    }
  }
  files.MarkUnfinished(form.path);
  // The text written is what the files keep of the new form: the search for references left
  // to re-work reads it back without reading the file.
  if (const FileError error = files.WriteWholeFile(form.path, text); error != FileError::None) {
    ShowNewFormFailure(dialogs, error, NewFormPart::Form);
    return std::nullopt;
  }
  return form;
}

bool FinishNewProject(Application& app, std::vector<ConvertedForm>& forms, bool done) {
  if (forms.empty())
    return false;
  const std::string newProjectName = CopyProjectFile(app, forms.front().newForm.name);
  if (newProjectName.empty())
    return false;
  CompleteNewProject(app, newProjectName, forms, done);
}

bool CreateNewFormAndProject(Application& app) {
  const ProjectContext& project = app.project;
  // The project file is copied first, as the steps have it (a form without a project has its
  // project file made once the new form's name is known).
  std::string newProjectName;
  if (!project.formOnly) {
    newProjectName = CopyProjectFile(app, {});
    if (newProjectName.empty())
      return false;
  }
  std::optional<NewForm> form = MakeNewForm(app);
  if (!form)
    return false;
  ConvertedForm converted = Converted(app, std::move(*form));
  if (app.conversion.convertRemaining && !app.conversion.leftOverControls.empty() &&
      !ConvertRemainingControls(app, converted)) {
    return false;
  }
  if (project.formOnly) {
    newProjectName = CopyProjectFile(app, converted.newForm.name);
    if (newProjectName.empty())
      return false;
  }
  std::vector<ConvertedForm> forms = {std::move(converted)};
  CompleteNewProject(app, newProjectName, forms, true);
}

}  // namespace quorva
