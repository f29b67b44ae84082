#include "ui/quorva_session.h"

#include "qtplatform/qt_dialogs.h"
#include "rewrite/new_project.h"

namespace quorva {

namespace {

// The record's twips per pixel before any window is made, so the window is built at it.
Application& Measured(Application& app, float twipsPerPixel) {
  app.twipsPerPixel = twipsPerPixel;
  return app;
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
  app_.createNewFormAndProject = CreateNewFormAndProject;
  ConnectVisualBasicHost(app_, visualBasicHost_);
  dialogs_.SetMainWindow(&window_, [this](bool enabled) { window_.SetWindowEnabled(enabled); });
}

QuorvaSession::~QuorvaSession() {
  app_.help = &app_.noHelp;  // a help of the window's goes with it
  dialogs_.SetMainWindow(nullptr, nullptr);
  relay_.SetTarget(nullptr);
}

}  // namespace quorva
