// A dialog that lets the user choose one entry of a list (List1) with OK (cmdOK, the default
// button), Cancel (cmdCancel, Esc) and Help (cmdHelp): the form choice and the choice of a
// Visual Basic copy.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/form_dialog.h"

class QListWidget;
class QPushButton;

namespace quorva {

class ListChoiceDialog : public FormDialog {
  Q_OBJECT

 public:
  // Fills the list with the entries (Windows-1252), shows the dialog modally and returns the
  // chosen entry: the list's current text, empty when the dialog was cancelled or the list has
  // no current entry.
  std::string Choose(const std::vector<std::string>& entries);

  QListWidget* List() const { return list_; }

 protected:
  ListChoiceDialog(UiContext& context, std::string helpKeyword, QWidget* parent);
  // Builds the window: its caption, the controls of its table (at least List1, cmdOK,
  // cmdCancel and cmdHelp) with the tab order List1, OK, Cancel, Help.
  void Build(const char* caption, std::span<const ControlSpec> table);
  // The list's first entry becomes current; the pointer goes to OK.
  void Activated() override;
  QWidget* PointerTarget() override;

 private:
  void Finish(bool accepted);
  QString CurrentText() const;

  QListWidget* list_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::string result_;
};

}  // namespace quorva
