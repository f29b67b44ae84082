// What the conversion asks of the main window; the window and the batch front end implement it.
#pragma once

#include <string>

#include "platform/surface.h"

namespace quorva {

// The main window's commands that the steps enable, disable and point at.
enum class Command {
  PickProject,
  PickForm,
  PickControls,
  Execute,
  OpenProjectMenu,
  BackupProjectMenu,
  ConvertAllFormsMenu  // every form of the picked project into one new project
};

// The two page commands of the code view: a button and a menu command each.
enum class PageCommand { Previous, Next };

// What the display area shows; the view command that carries the check mark.
enum class View { Advice, Code };

class MainWindow {
 public:
  virtual ~MainWindow() = default;
  virtual void SetCommandEnabled(Command command, bool enabled) = 0;
  // Moves the mouse pointer onto the command.
  virtual void PointMouseAt(Command command) = 0;
  // Shows the panel that asks whether to back the project up first.
  virtual void ShowBackupQuestion() = 0;
  // Hides that panel.
  virtual void HideBackupQuestion() = 0;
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

  // The code area's drawing surface; null when the window has none.
  virtual Surface* CodeArea() = 0;
  // Shows or hides the page command's button and enables or disables its menu command.
  virtual void ShowPageCommand(PageCommand command, bool shown) = 0;
  // Puts the check mark on the view's command and removes it from the other's.
  virtual void CheckView(View view) = 0;
  // Scrolls the code area back to its start: the vertical bar to -530, the horizontal to 0.
  virtual void ResetCodeScrollBars() = 0;
  // Switches to the Advice view and draws the advice.
  virtual void ShowAdviceView() = 0;
};

// A main window that shows nothing.
class NoMainWindow : public MainWindow {
 public:
  void SetCommandEnabled(Command, bool) override {}
  void PointMouseAt(Command) override {}
  void ShowBackupQuestion() override {}
  void HideBackupQuestion() override {}
  bool ShowCodeView(std::string&) override { return true; }
  void ShowFirstCodePage() override {}
  void EnableCodeCommands() override {}
  void DisableStepCommands() override {}
  void ShowExitReminder() override {}
  void StatusChanged() override {}
  Surface* CodeArea() override { return nullptr; }
  void ShowPageCommand(PageCommand, bool) override {}
  void CheckView(View) override {}
  void ResetCodeScrollBars() override {}
  void ShowAdviceView() override {}
};

}  // namespace quorva
