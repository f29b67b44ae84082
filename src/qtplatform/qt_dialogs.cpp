/*
 * Shows message and input boxes modally and turns the result into an Answer or a Windows-1252
 * string. With a script set, both requests go to it and no box is built. Otherwise the box gets
 * the active modal dialog or the main window as parent, and the pointer is normal until the box is
 * answered. The busy pointer lives in the shared MousePointer, so BusyPointer() is false while a
 * box is open.
 */
#include "qtplatform/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <vector>

#include "qtplatform/qt_windows1252.h"

namespace quorva {

namespace {

// The order matters: the default button is chosen by its place in this list. The list is never
// empty, which BuildMessageBox relies on when it falls back to the first entry.
std::vector<QMessageBox::StandardButton> ButtonsOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return {QMessageBox::Ok};
    case Buttons::OkCancel:
      return {QMessageBox::Ok, QMessageBox::Cancel};
    case Buttons::AbortRetryIgnore:
      return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case Buttons::YesNoCancel:
      return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case Buttons::YesNo:
      return {QMessageBox::Yes, QMessageBox::No};
    case Buttons::RetryCancel:
      return {QMessageBox::Retry, QMessageBox::Cancel};
  }
  return {QMessageBox::Ok};
}

QMessageBox::Icon IconOf(Icon icon) {
  switch (icon) {
    case Icon::None:
      return QMessageBox::NoIcon;
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Exclamation:
      return QMessageBox::Warning;
    case Icon::Stop:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

// A message box that can be closed without a button only where its set has a way out: a box
// that asks Abort, Retry or Ignore, or Yes or No, must be answered.
class AnsweredMessageBox : public QMessageBox {
 public:
  AnsweredMessageBox(bool escapable, QWidget* parent)
      : QMessageBox(parent), escapable_(escapable) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Esc is accepted here so that it goes no further. Without this, Qt could pick an escape
    // button itself, such as No in a Yes/No box.
    if (!escapable_ && event->key() == Qt::Key_Escape) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    // Ignoring the event keeps the box open when its window is asked to close.
    if (!escapable_) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  bool escapable_;
};

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(std::string_view text, Icon icon, Buttons buttons,
                                             int defaultButton, std::string_view title,
                                             QWidget* parent) {
  const std::vector<QMessageBox::StandardButton> set = ButtonsOf(buttons);
  const bool escapable = buttons == Buttons::Ok || buttons == Buttons::OkCancel ||
                         buttons == Buttons::YesNoCancel || buttons == Buttons::RetryCancel;
  auto box = std::make_unique<AnsweredMessageBox>(escapable, parent);
  box->setWindowTitle(DisplayText(title));
  // Keeps Qt from reading a text that looks like HTML as markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(DisplayText(text));
  box->setIcon(IconOf(icon));
  for (const QMessageBox::StandardButton button : set)
    box->addButton(button);
  // defaultButton counts from 1: with Yes, No and Cancel, 2 gives index 1, which is No. Numbers
  // outside the set, such as 0 or 4, give the first button.
  const std::size_t index =
      defaultButton >= 1 && static_cast<std::size_t>(defaultButton) <= set.size()
          ? static_cast<std::size_t>(defaultButton) - 1
          : 0;
  box->setDefaultButton(set[index]);
  if (buttons == Buttons::Ok)
    box->setEscapeButton(QMessageBox::Ok);
  else if (escapable)
    box->setEscapeButton(QMessageBox::Cancel);
  return box;
}

Answer AnswerOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    case QMessageBox::Abort:
      return Answer::Abort;
    case QMessageBox::Retry:
      return Answer::Retry;
    case QMessageBox::Ignore:
      return Answer::Ignore;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    // QMessageBox reports NoButton when no standard button was clicked, and that counts as Cancel.
    default:
      return Answer::Cancel;
  }
}

void QtDialogs::SetMainWindow(QWidget* window, std::function<void(bool)> setEnabled) {
  mainWindow_ = window;
  setMainWindowEnabled_ = std::move(setEnabled);
}

QWidget* QtDialogs::BoxParent() const {
  // A box over an open modal dialog must belong to that dialog, or it could end up behind it.
  if (QWidget* modal = QApplication::activeModalWidget())
    return modal;
  return mainWindow_;
}

Answer QtDialogs::ShowMessage(std::string_view text, Icon icon, Buttons buttons, int defaultButton,
                              std::string_view title) {
  if (script_ != nullptr)
    return script_->Message(text, icon, buttons, defaultButton, title);
  const std::unique_ptr<QMessageBox> box =
      BuildMessageBox(text, icon, buttons, defaultButton, title, BoxParent());
  // The user answers with the normal pointer, whatever the work around the box shows.
  const NormalPointerScope normal(pointer_);
  // Runs an event loop of its own, so other code of the program can run before it returns. A
  // pointer shape set meanwhile is overwritten when normal puts the saved one back.
  box->exec();
  return AnswerOf(box->standardButton(box->clickedButton()));
}

std::string QtDialogs::ShowInputBox(std::string_view prompt, std::string_view defaultAnswer,
                                    std::string_view title) {
  if (script_ != nullptr)
    return script_->InputBox(prompt, defaultAnswer, title);
  QInputDialog box(BoxParent());
  box.setWindowTitle(DisplayText(title));
  box.setLabelText(DisplayText(prompt));
  box.setTextValue(DisplayText(defaultAnswer));
  const NormalPointerScope normal(pointer_);
  // A cancelled box gives an empty string, just as an accepted empty answer does, so the caller
  // cannot tell them apart.
  if (box.exec() != QDialog::Accepted)
    return {};
  return ToWindows1252(box.textValue());
}

void QtDialogs::SetBusyPointer(bool busy) {
  pointer_.SetShape(busy ? PointerShape::Hourglass : PointerShape::Normal);
}

void QtDialogs::SetMainWindowEnabled(bool enabled) {
  // The state is remembered even when no callback is set, so MainWindowEnabled() reports the last
  // request.
  mainWindowEnabled_ = enabled;
  if (setMainWindowEnabled_)
    setMainWindowEnabled_(enabled);
}

void QtDialogs::DoEvents() {
  // Handlers for pending events run inside this call and may call back into the program, so
  // callers must expect state to have changed when it returns.
  QCoreApplication::processEvents();
}

}  // namespace quorva
