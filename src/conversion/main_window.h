// What the conversion asks of the main window; the window and the batch front end implement it.
#pragma once

#include <string>

namespace quorva {

// The main window's commands that the steps enable, disable and point at.
enum class Command {
  PickProject,
  PickForm,
  PickControls,
  Execute,
  OpenProjectMenu,
  BackupProjectMenu
};

class MainWindow {
 public:
  virtual ~MainWindow() = default;
  virtual void SetCommandEnabled(Command command, bool enabled) = 0;
  // Moves the mouse pointer onto the command.
  virtual void PointMouseAt(Command command) = 0;
  // Shows the panel that asks whether to back the project up first.
  virtual void ShowBackupQuestion() = 0;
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
  void SetCommandEnabled(Command, bool) override {}
  void PointMouseAt(Command) override {}
  void ShowBackupQuestion() override {}
  bool ShowCodeView(std::string&) override { return true; }
  void ShowFirstCodePage() override {}
  void EnableCodeCommands() override {}
  void DisableStepCommands() override {}
  void ShowExitReminder() override {}
  void StatusChanged() override {}
};

}  // namespace quorva
