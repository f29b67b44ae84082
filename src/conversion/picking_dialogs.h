// The dialogs of the three picking steps, as the conversion sees them; the window and the
// batch front end implement them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formfile/localise_form.h"

namespace quorva {

struct SelectionLists;

struct ChosenProject {
  std::string path;       // full native path of the project file
  std::string fileTitle;  // its bare name
};

class PickingDialogs {
 public:
  virtual ~PickingDialogs() = default;
  // The Open dialog ("Choose which Project..."); nothing when cancelled.
  virtual std::optional<ChosenProject> ChooseProject() = 0;
  // The form-choice dialog over the project's form lines; empty when cancelled.
  virtual std::string ChooseForm(const std::vector<std::string>& formLines) = 0;
  // The controls-choice dialog over the two lists; it ends by accepting or cancelling them.
  virtual void ChooseControls(SelectionLists& lists) = 0;
  // Told how the chosen form comes into the project directory once that is decided, before
  // any file changes; a front end may stop the step here by throwing (the batch checks its
  // arguments against what the project will hold).
  virtual void BeforeChanges(const FormLocalisation&) {}
};

}  // namespace quorva
