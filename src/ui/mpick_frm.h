// MPickFrm, the controls dialog of Pick Controls: the available controls on the left, the
// chosen ones on the right, and the moves between them over the engine's selection lists.
#pragma once

#include <functional>

#include "conversion/selection_lists.h"
#include "ui/form_dialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quorva {

class MPickFrm : public FormDialog {
  Q_OBJECT

 public:
  MPickFrm(UiContext& context, QWidget* parent);

  // Shows the lists modally; the dialog ends by accepting (OK) or cancelling the selection.
  void Choose(SelectionLists& lists);

  // What "Options..." opens (the options dialog); nothing while it is unset.
  void SetOptionsCommand(std::function<void()> command) { options_ = std::move(command); }

 protected:
  // On the first showing for a form, the first available entry becomes current; the pointer
  // goes to the available list.
  void Activated() override;
  QWidget* PointerTarget() override;

 private:
  void ShowLists();
  void UpdateButtons();
  void Add();
  void Remove();

  SelectionLists* lists_ = nullptr;
  QListWidget* available_ = nullptr;
  QListWidget* chosen_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QLabel* formName_ = nullptr;
  std::function<void()> options_;
};

}  // namespace quorva
