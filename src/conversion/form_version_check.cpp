#include "conversion/form_version_check.h"

#include "basic/text.h"
#include "formfile/form_open.h"
#include "formfile/form_view.h"

namespace quorva {

namespace {

std::string FileNameOf(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// Visual Basic 6 opens the forms Visual Basic 4 wrote; no version opens a later one's.
bool ProjectReads(const VisualBasicVersion& project, const VisualBasicVersion& form) {
  return &form == &project || (&form == &VisualBasic4() && &project == &VisualBasic6());
}

}  // namespace

bool CheckFormVersion(Application& app, const std::string& formPath) {
  const LineReader form = OpenFormFileAsWrittenOrEnd(app.platform, formPath);
  const std::string_view firstLine = form.LineCount() > 0 ? form.LineAt(0) : std::string_view();
  const std::string at = FileNameOf(formPath) + ", line 1: ";
  const VisualBasicVersion* version = VersionOfFormLine(firstLine);
  if (version == nullptr) {
    app.platform.dialogs.Message(
        at + "the form's version is unknown (" + std::string(Left(TrimView(firstLine), 40)) + ")." +
        std::string(LB) + std::string(LB) + "Quorva reads the forms of Visual Basic 3 to 6.");
    return false;
  }
  const VisualBasicVersion& project = *app.project.version;
  if (!ProjectReads(project, *version)) {
    app.platform.dialogs.Message(
        at + "a " + std::string(version->name) + " form (" + std::string(TrimView(firstLine)) +
        ") in a " + std::string(project.name) + " project." + std::string(LB) + std::string(LB) +
        "Quorva converts a form in a project of its own version.");
    return false;
  }
  if (IsViewedForm(form)) {
    const FormView view = CachedFormView(app.platform.files, formPath, form);
    if (!view.ok()) {
      app.platform.dialogs.Message(view.error);
      return false;
    }
  }
  return true;
}

}  // namespace quorva
