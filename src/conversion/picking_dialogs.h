// The dialogs of the three picking steps, as the conversion sees them; the window and the
// batch front end implement them.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
};

}  // namespace quorva
