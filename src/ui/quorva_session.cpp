#include "ui/quorva_session.h"

#include "qtplatform/qt_dialogs.h"
#include "rewrite/new_project.h"
#include "rewrite/remaining_references.h"

namespace quorva {

namespace {

// The record's twips per pixel before any window is made, so the window is built at it.
Application& Measured(Application& app, float twipsPerPixel) {
  app.twipsPerPixel = twipsPerPixel;
  return app;
}

// The new form and project; once they are made (which ends the program), the lines of the new
// project that still name a removed control are told of in one message.
bool CreateNewProjectAndTellWhatRemains(Application& app) {
  try {
    return CreateNewFormAndProject(app);
  } catch (const ProgramEnd& end) {
    if (end.done)
      ShowRemainingReferences(app.platform.dialogs, app.conversion.remainingReferences);
    throw;
  }
}

}  // namespace

QuorvaSession::QuorvaSession(Platform& platform, QtDialogs& dialogs, ApplicationExit& programExit,
                             MousePointer& pointer, MainWindowServices services,
                             const QString& firstDirectory, float twipsPerPixel)
    : app_(platform, relay_),
      context_{Measured(app_, twipsPerPixel), pointer},
      services_(services),
      window_(context_, services_, firstDirectory),
      visualBasicHost_{services_.desktop, services_.clock, window_.Host()},
      dialogs_(dialogs) {
  relay_.SetTarget(&window_);
  programExit.Attach(app_);
  app_.createNewFormAndProject = CreateNewProjectAndTellWhatRemains;
  ConnectVisualBasicHost(app_, visualBasicHost_);
  dialogs_.SetMainWindow(&window_, [this](bool enabled) { window_.SetWindowEnabled(enabled); });
}

QuorvaSession::~QuorvaSession() {
  app_.help = &app_.noHelp;  // a help of the window's goes with it
  dialogs_.SetMainWindow(nullptr, nullptr);
  relay_.SetTarget(nullptr);
}

}  // namespace quorva
