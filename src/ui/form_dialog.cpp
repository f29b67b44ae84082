#include "ui/form_dialog.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include "ui/window_helpers.h"

namespace quorva {

FormDialog::FormDialog(UiContext& context, std::string helpKeyword, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context),
      helpKeyword_(std::move(helpKeyword)) {
  setModal(true);
  setFont(FontOf(DefaultWindowFont()));
  setSizeGripEnabled(false);
  // The dialog sees every key pressed in it before its controls do.
  qApp->installEventFilter(this);
}

FormDialog::~FormDialog() {
  qApp->removeEventFilter(this);
}

bool FormDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* control = qobject_cast<QWidget*>(watched);
  if (control != nullptr && control->window() == this && PressFocusedButton(watched, event))
    return true;
  if (f1Help_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && widget->window() == this) {
      ShowHelp();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FormDialog::SetTitleButtons(TitleButtons buttons) {
  titleButtons_ = buttons;
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (buttons != TitleButtons::None)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (buttons == TitleButtons::CloseMinMax)
    flags |= Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);
}

void FormDialog::ShowHelp() {
  context_.ShowHelp(helpKeyword_);
}

void FormDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous())  // restored from the task bar: not a new showing
    return;
  // The user answers a dialog with the normal pointer, even over work that shows the hourglass.
  if (!pointerWhileActive_)
    normalPointer_.emplace(context_.pointer);
  Activated();
  pointPending_ = true;
}

bool FormDialog::event(QEvent* event) {
  if (pointerWhileActive_ && event->type() == QEvent::WindowActivate && !normalPointer_)
    normalPointer_.emplace(context_.pointer);
  if (pointerWhileActive_ && event->type() == QEvent::WindowDeactivate)
    normalPointer_.reset();
  if (event->type() == QEvent::WindowActivate && pointPending_) {
    pointPending_ = false;
    if (QWidget* target = PointerTarget())
      PointMouseAt(*target, *this, kDialogCaptionAllowance, context_.TwipsPerPixel());
  }
  return QDialog::event(event);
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

void FormDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || titleButtons_ == TitleButtons::CloseMinMax ||
      !(windowState() & Qt::WindowMinimized))
    return;
  // Minimizing a dialog minimizes the windows it belongs to as well: bring them all back.
  QTimer::singleShot(0, this, [this] {
    for (QWidget* window = this; window != nullptr;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
      if (window->isMinimized())
        window->showNormal();
    }
    raise();
    activateWindow();
  });
}

void FormDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  for (const QWidget* control : framed_)
    DrawSunkenFrame(painter, *control);
}

}  // namespace quorva
