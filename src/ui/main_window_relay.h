// The main window as the application record holds it before the window exists: it passes every
// call on to the window once the window is made.
#pragma once

#include "conversion/main_window.h"

namespace quorva {

class MainWindowRelay : public MainWindow {
 public:
  void SetTarget(MainWindow* target) { target_ = target; }

  void SetCommandEnabled(Command command, bool enabled) override {
    if (target_)
      target_->SetCommandEnabled(command, enabled);
  }
  void PointMouseAt(Command command) override {
    if (target_)
      target_->PointMouseAt(command);
  }
  void ShowBackupQuestion() override {
    if (target_)
      target_->ShowBackupQuestion();
  }
  void HideBackupQuestion() override {
    if (target_)
      target_->HideBackupQuestion();
  }
  bool ShowCodeView(std::string& errorText) override {
    return target_ ? target_->ShowCodeView(errorText) : true;
  }
  void ShowFirstCodePage() override {
    if (target_)
      target_->ShowFirstCodePage();
  }
  void EnableCodeCommands() override {
    if (target_)
      target_->EnableCodeCommands();
  }
  void DisableStepCommands() override {
    if (target_)
      target_->DisableStepCommands();
  }
  void ShowExitReminder() override {
    if (target_)
      target_->ShowExitReminder();
  }
  void StatusChanged() override {
    if (target_)
      target_->StatusChanged();
  }
  Surface* CodeArea() override { return target_ ? target_->CodeArea() : nullptr; }
  void ShowPageCommand(PageCommand command, bool shown) override {
    if (target_)
      target_->ShowPageCommand(command, shown);
  }
  void CheckView(View view) override {
    if (target_)
      target_->CheckView(view);
  }
  void ResetCodeScrollBars() override {
    if (target_)
      target_->ResetCodeScrollBars();
  }
  void ShowAdviceView() override {
    if (target_)
      target_->ShowAdviceView();
  }

 private:
  MainWindow* target_ = nullptr;
};

}  // namespace quorva
