#include "rewrite/remaining_controls.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "conversion/picking.h"
#include "pipeline/execute_conversion.h"
#include "rewrite/new_project.h"

namespace quorva {

namespace {

// The controls still to convert that the form offers, in their order.
std::vector<std::string> StillOffered(const std::vector<std::string>& left,
                                      const std::vector<std::string>& offered) {
  std::vector<std::string> chosen;
  for (const std::string& entry : left) {
    if (std::ranges::find(offered, entry) != offered.end())
      chosen.push_back(entry);
  }
  return chosen;
}

}  // namespace

bool ConvertRemainingControls(Application& app, ConvertedForm& form) {
  Files& files = app.platform.files;
  const NewForm first = form.newForm;
  std::vector<std::string> left = app.conversion.leftOverControls;
  while (!left.empty()) {
    // A pass is a conversion of its own, of the last new form.
    NoMainWindow window;
    Application pass(app.platform, window);
    pass.settings = app.settings;
    pass.twipsPerPixel = app.twipsPerPixel;
    pass.project = app.project;
    pass.project.formFile = form.newForm.name;
    std::optional<NewForm> next;
    try {
      SelectionLists lists;
      if (PrepareChosenForm(pass, lists)) {
        pass.conversion.selectedControls = StillOffered(left, pass.conversion.offeredControls);
        if (!pass.conversion.selectedControls.empty()) {
          GenerateCode(pass, StringSpaceNotice::Silent);
          next = MakeNewForm(pass, &form.newForm.copied);
        }
      }
    } catch (const ProgramEnd&) {
      // A pass's fatal failure (told) ends the whole run, with this run's temporary files.
      DeleteTempFiles(pass);
      ExitProgram(app);
    }
    DeleteTempFiles(pass);
    if (!next || pass.conversion.selectedControls.empty()) {
      app.platform.dialogs.Message(
          "Quorva could not convert the remaining controls. The new form " + form.newForm.path +
          " holds the controls converted so far; the others are still on it.");
      return false;
    }
    form.controls.insert(form.controls.end(), pass.conversion.selectedControls.begin(),
                         pass.conversion.selectedControls.end());
    left = pass.conversion.leftOverControls;
    files.RemoveFile(form.newForm.path);
    form.newForm = std::move(*next);
  }
  // The last new form takes the name the first one had, which the run made free.
  if (form.newForm.path != first.path &&
      files.RenameFile(form.newForm.path, first.path) == FileError::None) {
    form.newForm.name = first.name;
    form.newForm.path = first.path;
  }
  return true;
}

}  // namespace quorva
