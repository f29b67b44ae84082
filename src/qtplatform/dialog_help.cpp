/*
 * Connects one help callback to two triggers on a dialog: the Help button of its button box and
 * the F1 key. For the key, a filter on the whole application sees each event first and takes only
 * F1 presses whose widget belongs to this dialog's window.
 */
#include "qtplatform/dialog_help.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>

namespace quorva {

namespace {

// Sees F1 pressed over any widget of its dialog, before the widget does.
class HelpKey : public QObject {
 public:
  HelpKey(QDialog& dialog, std::function<void()> help)
      : QObject(&dialog), dialog_(dialog), help_(std::move(help)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
      return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &dialog_)
      return false;
    help_();
    return true;
  }

 private:
  QDialog& dialog_;
  std::function<void()> help_;
};

}  // namespace

void AddDialogHelp(QDialog& dialog, std::function<void()> help) {
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    buttons->addButton(QDialogButtonBox::Help);
    // The connection takes a copy of help, which leaves the original to be moved below.
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog, help);
  }
  // The dialog is the filter's parent and deletes it.
  new HelpKey(dialog, std::move(help));
}

}  // namespace quorva
