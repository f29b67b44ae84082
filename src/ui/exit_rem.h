// ExitRem, the exit reminder: shown without waiting after a conversion whose new files the user
// declined, it offers them again (1), saving (2) and printing (3) the code, which leave it open,
// ending the program, and help.
#pragma once

#include <functional>

#include "ui/form_dialog.h"

namespace quorva {

class ExitRem : public FormDialog {
  Q_OBJECT

 public:
  // What the choices run; each runs as the main window's command.
  struct Choices {
    std::function<void()> createNewProject;
    std::function<void()> saveCode;
    std::function<void()> printCode;
    std::function<void()> exitNow;
  };

  ExitRem(UiContext& context, Choices choices, QWidget* parent);

  // Shows the reminder at the left edge of the screen, in its upper part, and returns at once.
  void ShowReminder();

  const Controls& Parts() const { return controls_; }

 protected:
  void Activated() override;
  QWidget* PointerTarget() override;
  // Esc does nothing: the reminder has no cancel button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetChoicesEnabled(bool enabled);
  void TakeFocus();

  Controls controls_;
  Choices choices_;
  bool creating_ = false;  // the new project is being made
};

}  // namespace quorva
