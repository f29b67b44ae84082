#include "rewrite/all_forms.h"

#include <optional>

#include "basic/text.h"
#include "conversion/picking.h"
#include "pipeline/execute_conversion.h"
#include "rewrite/new_project.h"
#include "rewrite/remaining_controls.h"

namespace quorva {

namespace {

// The picking of one form of the project in its own conversion: its entry, and the controls
// as choices picks them.
class OneForm : public PickingDialogs {
 public:
  OneForm(Application& pass, std::string entry, FormControlsChoice& choices)
      : pass_(pass), entry_(std::move(entry)), choices_(choices) {}
  std::optional<ChosenProject> ChooseProject() override { return std::nullopt; }
  std::string ChooseForm(const std::vector<std::string>&) override { return entry_; }
  void ChooseControls(SelectionLists& lists) override {
    choices_.Choose(lists, pass_.platform.dialogs);
    AcceptSelection(pass_, lists);
  }

 private:
  Application& pass_;
  std::string entry_;
  FormControlsChoice& choices_;
};

std::string Counted(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " control converted" : " controls converted");
}

}  // namespace

std::string FormsSummaryMessage(const FormsSummary& summary) {
  std::string text;
  const auto section = [&](std::string_view heading, const std::vector<std::string>& lines) {
    if (lines.empty())
      return;
    if (!text.empty())
      text += std::string(LB) + std::string(LB);
    text += heading;
    for (const std::string& line : lines)
      text += std::string(LB) + "   " + line;
  };
  section("Converted:", summary.converted);
  section("No control to convert, left as they are:", summary.unchanged);
  section("Could not be converted, left as they are:", summary.failed);
  if (summary.cancelled)
    text += std::string(LB) + std::string(LB) + "The run was stopped before the other forms.";
  return text.empty() ? "The project lists no form." : text;
}

bool ConvertAllForms(Application& app, FormControlsChoice& choices, FormsProgress& progress,
                     FormsSummary& summary) {
  const std::vector<std::string> entries = app.conversion.formList;
  std::vector<ConvertedForm> forms;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (progress.Cancelled()) {
      summary.cancelled = true;
      break;
    }
    const std::string& entry = entries[i];
    progress.Started(i + 1, entries.size(), entry);
    // Each form is a conversion of its own.
    NoMainWindow window;
    Application pass(app.platform, window);
    pass.settings = app.settings;
    pass.twipsPerPixel = app.twipsPerPixel;
    pass.project = app.project;
    pass.conversion.formList = entries;
    bool failed = true;
    bool offersAny = true;
    std::optional<ConvertedForm> converted;
    try {
      SelectionLists lists;
      OneForm picking(pass, entry, choices);
      if (PickForm(pass, picking, lists)) {
        offersAny = PickControls(pass, picking, lists);
        failed = false;
        if (offersAny) {
          failed = true;
          if (!GenerateCode(pass, StringSpaceNotice::Shown)) {
            pass.conversion.convertRemaining =
                app.platform.dialogs.Message(kConvertRemainingQuestion, Icon::Question,
                                             Buttons::YesNo) == Answer::Yes;
          }
          if (std::optional<NewForm> form = MakeNewForm(pass)) {
            converted = ConvertedForm{pass.project.formFile, ChosenFormEntry(pass.project),
                                      pass.conversion.formPrefix, pass.conversion.selectedControls,
                                      std::move(*form)};
            failed = pass.conversion.convertRemaining &&
                     !pass.conversion.leftOverControls.empty() &&
                     !ConvertRemainingControls(pass, *converted);
          }
        }
      }
    } catch (const ProgramEnd&) {
      // The form's failure has been told; the run goes on with the next.
      failed = true;
    }
    DeleteTempFiles(pass);
    std::size_t count = 0;
    if (failed) {
      summary.failed.push_back(entry);
    } else if (!offersAny || !converted) {
      summary.unchanged.push_back(entry);
    } else {
      count = converted->controls.size();
      summary.converted.push_back(entry + ": " + Counted(count));
      forms.push_back(std::move(*converted));
    }
    progress.Done(i + 1, entries.size(), entry, count, failed);
  }
  progress.Finished(summary);
  if (forms.empty())
    return false;
  app.conversion.formPrefix.clear();
  return FinishNewProject(app, forms, summary.failed.empty());
}

}  // namespace quorva
