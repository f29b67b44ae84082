// Message boxes and input boxes on Qt's dialogs, the busy pointer and the main window's
// enabled state.
#pragma once

#include <QMessageBox>
#include <functional>
#include <memory>

#include "platform/dialogs.h"
#include "qtplatform/mouse_pointer.h"

class QWidget;

namespace quorva {

// A modal message box as Dialogs::Message describes it: the title, the text with its LB made
// line breaks, the icon, the buttons in their order and the n-th of them as the default. Esc
// answers Cancel where the set has one and OK in an OK box; the other sets must be answered.
std::unique_ptr<QMessageBox> BuildMessageBox(std::string_view text, Icon icon, Buttons buttons,
                                             int defaultButton, std::string_view title,
                                             QWidget* parent);

// The answer a message box's button stands for.
Answer AnswerOf(QMessageBox::StandardButton button);

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(MousePointer& pointer) : pointer_(pointer) {}

  // The window the boxes are shown over, and how it is enabled and disabled (the window
  // decides which of its parts that reaches, so that its own dialogs stay usable).
  void SetMainWindow(QWidget* window, std::function<void(bool)> setEnabled);

  // For tests: message boxes and input boxes go to script instead of the screen.
  void SetScript(Dialogs* script) { script_ = script; }

  Answer ShowMessage(std::string_view text, Icon icon, Buttons buttons, int defaultButton,
                     std::string_view title) override;
  std::string ShowInputBox(std::string_view prompt, std::string_view defaultAnswer,
                           std::string_view title) override;
  void SetBusyPointer(bool busy) override;
  bool BusyPointer() const override { return pointer_.Shape() == PointerShape::Hourglass; }
  void SetMainWindowEnabled(bool enabled) override;
  bool MainWindowEnabled() const override { return mainWindowEnabled_; }
  void DoEvents() override;

 private:
  // The window a box goes over: the active modal dialog, else the main window.
  QWidget* BoxParent() const;

  MousePointer& pointer_;
  QWidget* mainWindow_ = nullptr;
  std::function<void(bool)> setMainWindowEnabled_;
  bool mainWindowEnabled_ = true;
  Dialogs* script_ = nullptr;
};

}  // namespace quorva
