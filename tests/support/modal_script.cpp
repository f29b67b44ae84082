#include "support/modal_script.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace quorva::testing {

ModalScript::ModalScript() {
  qApp->installEventFilter(this);
}

ModalScript::~ModalScript() {
  qApp->removeEventFilter(this);
}

ModalScript& ModalScript::Then(std::function<void(QWidget*)> action) {
  actions_.push_back(std::move(action));
  return *this;
}

bool ModalScript::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || event->spontaneous())
    return false;
  auto* dialog = qobject_cast<QDialog*>(watched);
  if (dialog == nullptr || !dialog->isWindow() || dialog->windowModality() == Qt::NonModal)
    return false;
  QPointer<QDialog> shown(dialog);
  if (actions_.empty()) {
    unexpected_.push_back(dialog->windowTitle().toStdString());
    QTimer::singleShot(0, dialog, [shown] {
      if (shown)
        shown->reject();
    });
    return false;
  }
  std::function<void(QWidget*)> action = std::move(actions_.front());
  actions_.pop_front();
  // Once the dialog's own show has finished and its loop runs.
  QTimer::singleShot(0, dialog, [shown, action] {
    if (shown)
      action(shown);
  });
  // A dialog the action left open would wait for a person: it is closed and counted.
  const int showing = dialog->property("quorvaTestShowing").toInt() + 1;
  dialog->setProperty("quorvaTestShowing", showing);
  QTimer::singleShot(5000, dialog, [this, shown, showing] {
    if (shown && shown->isVisible() && shown->property("quorvaTestShowing").toInt() == showing) {
      unexpected_.push_back("left open: " + shown->windowTitle().toStdString());
      shown->reject();
    }
  });
  return false;
}

std::function<void(QWidget*)> ChooseFile(const QString& path) {
  return [path](QWidget* widget) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    if (dialog == nullptr) {
      qobject_cast<QDialog*>(widget)->reject();
      return;
    }
    dialog->selectFile(path);
    // Once the dialog has listed its folder, selecting may leave the name to be typed.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name != nullptr && name->text().isEmpty()) {
      dialog->setDirectory(QFileInfo(path).absolutePath());
      name->setText(QFileInfo(path).fileName());
    }
    static_cast<QDialog*>(dialog)->accept();
  };
}

std::function<void(QWidget*)> Reject() {
  return [](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); };
}

std::function<void(QWidget*)> Click(const char* buttonName) {
  return [buttonName](QWidget* widget) {
    if (auto* button = widget->findChild<QPushButton*>(QString::fromLatin1(buttonName)))
      button->click();
    else
      qobject_cast<QDialog*>(widget)->reject();
  };
}

}  // namespace quorva::testing
