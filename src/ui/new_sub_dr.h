// NewSubDr, the backup dialog: proposes a name for a new subdirectory, lets the user pick the
// directory it goes in and edit the name, checks the name, and copies the project into it.
#pragma once

#include <string>
#include <vector>

#include "ui/form_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quorva {

class DirectoryList;

class NewSubDr : public FormDialog {
  Q_OBJECT

 public:
  NewSubDr(UiContext& context, QWidget* parent);

  // Shows the dialog modally for the picked project; returns once it is closed (by Cancel, by
  // Close after the copy, or by the 99-copies limit, which closes it before it is shown).
  void Run();

  const Controls& Parts() const { return controls_; }
  // The path the new subdirectory gets (native), as the preview shows it.
  const std::string& BackupDirectory() const { return backupDirectory_; }
  bool Copied() const { return done_; }

 public slots:
  // Closes the dialog as Cancel does: the backup question goes, the advice points at Pick Form.
  void reject() override;

 protected:
  void Activated() override;
  QWidget* PointerTarget() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string Parent() const;
  void ShowPreview();
  void ParentChanged();
  void HideHint();
  // Refuses or adjusts a character typed into the name box; true when the key was handled.
  bool FilterKey(QKeyEvent& key);
  // The check when the name box is left; false when it cancelled the dialog.
  bool CheckName();
  void OkPressed();
  void Copy();
  void ShowDone();

  Controls controls_;
  DirectoryList* directories_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLabel* preview_ = nullptr;
  QListWidget* copiedFiles_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::string backupDirectory_;
  bool done_ = false;
  bool cancelled_ = false;
};

}  // namespace quorva
