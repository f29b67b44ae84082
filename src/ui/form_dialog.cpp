#include "ui/form_dialog.h"

#include <QHideEvent>
#include <QPainter>
#include <QShortcut>
#include <QShowEvent>

#include "ui/window_helpers.h"

namespace quorva {

FormDialog::FormDialog(UiContext& context, std::string helpKeyword, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context),
      helpKeyword_(std::move(helpKeyword)) {
  setModal(true);
  setFont(FontOf(DefaultWindowFont()));
  setSizeGripEnabled(false);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  f1->setContext(Qt::WindowShortcut);
  connect(f1, &QShortcut::activated, this, &FormDialog::ShowHelp);
}

void FormDialog::ShowHelp() {
  context_.ShowHelp(helpKeyword_);
}

void FormDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous())  // restored from the task bar: not a new showing
    return;
  // The user answers a dialog with the normal pointer, even over work that shows the hourglass.
  normalPointer_.emplace(context_.pointer);
  Activated();
}

void FormDialog::hideEvent(QHideEvent* event) {
  if (event->spontaneous()) {
    QDialog::hideEvent(event);
    return;
  }
  normalPointer_.reset();
  context_.formWasActive = true;
  QDialog::hideEvent(event);
}

void FormDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  for (const QWidget* control : framed_)
    DrawSunkenFrame(painter, *control);
}

}  // namespace quorva
