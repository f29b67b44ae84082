// What the main window's tests share: the state of the step buttons, the advice drawn, and
// the steps run as the user runs them on the bundled sample.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/modal_script.h"
#include "support/ui_session.h"
#include "ui/image_button.h"
#include "ui/trim_main.h"

namespace quorva::testing {

// Which of the four steps are enabled, in the order of the buttons.
inline std::vector<bool> Steps(TrimMain& window) {
  std::vector<bool> on;
  for (Command c :
       {Command::PickProject, Command::PickForm, Command::PickControls, Command::Execute})
    on.push_back(TrimMain::StepEnabled(window.StepButton(c)));
  return on;
}

// The status lines the display area shows, by number.
inline std::vector<std::pair<int, std::string>> Drawn(UiSession& s) {
  std::vector<std::pair<int, std::string>> drawn;
  for (const AdviceLine& line : s.Window().AdviceShown())
    drawn.emplace_back(line.line, s.App().statusLines[static_cast<std::size_t>(line.line - 1)]);
  return drawn;
}

inline bool Enabled(TrimMain& window, const char* action) {
  return window.Action(action)->isEnabled();
}

// In the controls dialog: makes the named available entry current and adds it.
inline std::function<void(QWidget*)> AddControlsThenOk(std::vector<QString> entries) {
  return [entries](QWidget* dialog) {
    auto* available = dialog->findChild<QListWidget*>("List1");
    for (const QString& entry : entries) {
      const QList<QListWidgetItem*> found = available->findItems(entry, Qt::MatchExactly);
      if (found.isEmpty())
        continue;
      available->setCurrentItem(found.front());
      dialog->findChild<QPushButton*>("cmdAdd")->click();
    }
    dialog->findChild<QPushButton*>("cmdOK")->click();
  };
}

// Picks the sample project through the Open dialog.
inline void PickSample(UiSession& s, ModalScript& modals) {
  modals.Then(ChooseFile(QString::fromStdString(s.SampleProject())));
  s.Window().PickProjectCommand();
}

// Picks MAIN.FRM, the first entry, current when the form dialog opens.
inline void PickMainForm(UiSession& s, ModalScript& modals) {
  modals.Then(Click("cmdOK"));
  s.Window().PickFormCommand();
}

}  // namespace quorva::testing
