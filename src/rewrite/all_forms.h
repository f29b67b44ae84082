// Every form of a project converted in one run, into one new project.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "conversion/application.h"
#include "conversion/selection_lists.h"

namespace quorva {

// Which controls of each form are converted.
class FormControlsChoice {
 public:
  virtual ~FormControlsChoice() = default;
  // Moves the controls to convert from lists.available to lists.chosen (the default: all).
  virtual void Choose(SelectionLists& lists, Dialogs& dialogs) {
    AddAllToSelection(dialogs, lists);
  }
};

// What became of the forms.
struct FormsSummary {
  std::vector<std::string> converted;  // "ENTRY: N controls converted"
  std::vector<std::string> unchanged;  // forms that offer no control
  std::vector<std::string> failed;     // forms that could not be converted
  bool cancelled = false;
};

// How a run over the forms tells of its progress, and lets the user stop it.
class FormsProgress {
 public:
  virtual ~FormsProgress() = default;
  // Form number (1-based) of count, as the project file lists it, is next.
  virtual void Started(std::size_t number, std::size_t count, const std::string& entry) = 0;
  // The form is done: converted controls were converted; failed when it could not be (its
  // messages have told why), else 0 means it offers no control to convert.
  virtual void Done(std::size_t number, std::size_t count, const std::string& entry,
                    std::size_t converted, bool failed) = 0;
  // Asked before each form: true stops the run; the forms done so far make the new project.
  virtual bool Cancelled() { return false; }
  // The forms are done; the new project follows when a form was converted.
  virtual void Finished(const FormsSummary&) {}
};

// The message that tells the user what became of the forms.
std::string FormsSummaryMessage(const FormsSummary& summary);

// Converts, form after form of the picked project, the controls that choices picks among each
// form's offered ones (localising each form as picking it does), each in a conversion of its
// own (the controls the string-space limit leaves over too, when the user wants them now), and
// makes one new project that lists every new form in place of its form, with quorvapi.bas once.
// A form that cannot be converted is left as it is and the run goes on. When a new project is
// made, the program ends there (done unless a form failed); false when no form was converted or
// the project file could not be made, with summary filled in.
bool ConvertAllForms(Application& app, FormControlsChoice& choices, FormsProgress& progress,
                     FormsSummary& summary);

}  // namespace quorva
