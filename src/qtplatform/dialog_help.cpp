#include "qtplatform/dialog_help.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QShortcut>

namespace quorva {

void AddDialogHelp(QDialog& dialog, std::function<void()> help) {
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    buttons->addButton(QDialogButtonBox::Help);
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog, help);
  }
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
  f1->setContext(Qt::WindowShortcut);
  QObject::connect(f1, &QShortcut::activated, &dialog, help);
}

}  // namespace quorva
