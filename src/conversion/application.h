// The application record: everything one run of Quorva knows, and the platform it runs on.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "conversion/conversion_state.h"
#include "conversion/main_window.h"
#include "formfile/project_context.h"
#include "platform/help.h"
#include "platform/platform.h"
#include "settingsrecord/settings.h"

namespace quorva {

struct Application {
  Application(Platform& platform, MainWindow& mainWindow)
      : platform(platform), mainWindow(mainWindow) {}

  Platform& platform;
  MainWindow& mainWindow;
  Settings settings;
  ProjectContext project;
  ConversionState conversion;
  std::array<std::string, 6> statusLines;  // the guidance shown by the main window
  float twipsPerPixel = 15;                // of the screen, measured by the window

  // Creates the new form and project after a conversion; true when it completed (the
  // program then ends). Set by the layer that builds it; unset, the step stops early.
  std::function<bool(Application&)> createNewFormAndProject;
  // Starts Visual Basic with the project at the native path; true when it was started. Set by
  // the layer that drives Visual Basic; unset, starting fails.
  std::function<bool(Application&, const std::string&)> startVisualBasic;
  // Saves the settings when the program ends; true when they were saved. Set by the front end
  // that keeps the user's settings; unset, nothing is saved.
  std::function<bool(Application&)> saveSettings;
  // The help file; the front end replaces it.
  Help* help = &noHelp;
  NoHelp noHelp;
};

// The program's end as the application defines it, for the platform to reach.
class ApplicationExit : public ProgramExit {
 public:
  void Attach(Application& app) { app_ = &app; }
  [[noreturn]] void ExitProgram() override;

 private:
  Application* app_ = nullptr;
};

// The orderly end of the program: saves the settings ("Unable to save initialization data"
// when that fails), deletes the temporary files and ends with ProgramEnd. done
// tells a front end that the work was finished rather than stopped by a failure.
[[noreturn]] void ExitProgram(Application& app, bool done = false);

// Deletes the conversion's temporary files that exist; failures are not reported.
void DeleteTempFiles(Application& app);

}  // namespace quorva
