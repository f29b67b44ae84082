/*
 * Ends a run by throwing ProgramEnd, which unwinds the stack, after the settings are saved and the
 * temporary files deleted if an application is attached.
 */
#include "conversion/application.h"

namespace quorva {

void ApplicationExit::ExitProgram() {
  if (app_ != nullptr)
    quorva::ExitProgram(*app_);
  throw ProgramEnd{};
}

void ExitProgram(Application& app, bool done) {
  app.platform.dialogs.SetBusyPointer(false);
  if (app.saveSettings && !app.saveSettings(app))
    app.platform.dialogs.Message("Unable to save initialization data", Icon::Information);
  DeleteTempFiles(app);
  throw ProgramEnd{done};
}

void DeleteTempFiles(Application& app) {
  ConversionState& state = app.conversion;
  for (const std::string* path :
       {&state.captionsFile, &state.threeDFile, &state.arrayedControlsFile, &state.workFormFile}) {
    // A path is still empty when its step has not run yet, so an early exit skips it.
    if (!path->empty() && app.platform.files.FileExists(*path)) {
      app.platform.files.RemoveFile(*path);
    }
  }
}

}  // namespace quorva
