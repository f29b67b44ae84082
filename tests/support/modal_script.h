// Answers the modal dialogs that the code under test opens, in order: each action gets the
// next modal dialog shown, once it is on the screen. A dialog with no action left is rejected
// and counted as unexpected, so that a test fails instead of waiting for a person.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quorva::testing {

class ModalScript : public QObject {
 public:
  ModalScript();
  ~ModalScript() override;

  ModalScript& Then(std::function<void(QWidget*)> action);
  // The actions not yet used.
  std::size_t Pending() const { return actions_.size(); }
  // The titles of the dialogs that came with no action for them.
  const std::vector<std::string>& Unexpected() const { return unexpected_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::deque<std::function<void(QWidget*)>> actions_;
  std::vector<std::string> unexpected_;
};

// Typical actions.
// Chooses the file in a file dialog and accepts it.
std::function<void(QWidget*)> ChooseFile(const QString& path);
// Rejects the dialog (Esc, Cancel).
std::function<void(QWidget*)> Reject();
// Clicks the dialog's button with the object name.
std::function<void(QWidget*)> Click(const char* buttonName);

}  // namespace quorva::testing
