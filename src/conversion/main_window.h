// What the conversion asks of the main window; the window and the batch front end implement it.
#pragma once

#include <string>

namespace quorva {

class MainWindow {
 public:
  virtual ~MainWindow() = default;
  // Clears the window, shows the scroll bars and the code area with persistent drawing.
  // False when the system cannot keep the code area's image; errorText then says why.
  virtual bool ShowCodeView(std::string& errorText) = 0;
  // Draws the first page of the generated code.
  virtual void ShowFirstCodePage() = 0;
  // Enables save, print, cut, copy and view code.
  virtual void EnableCodeCommands() = 0;
  // Disables the four step commands and the open-project menu command.
  virtual void DisableStepCommands() = 0;
  // Shows the exit reminder without waiting for it.
  virtual void ShowExitReminder() = 0;
  // The status lines have changed.
  virtual void StatusChanged() = 0;
};

// A main window that shows nothing.
class NoMainWindow : public MainWindow {
 public:
  bool ShowCodeView(std::string&) override { return true; }
  void ShowFirstCodePage() override {}
  void EnableCodeCommands() override {}
  void DisableStepCommands() override {}
  void ShowExitReminder() override {}
  void StatusChanged() override {}
};

}  // namespace quorva
