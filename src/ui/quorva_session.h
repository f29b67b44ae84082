// One run of the desktop program: the application record, what its windows share, and the
// main window, wired to one another.
#pragma once

#include <QString>

#include "conversion/application.h"
#include "host/visual_basic_control.h"
#include "ui/main_window_relay.h"
#include "ui/trim_main.h"
#include "ui/ui_context.h"

namespace quorva {

class QtDialogs;

class QuorvaSession {
 public:
  // dialogs is the platform's dialogs; they are shown over the main window and disable it.
  QuorvaSession(Platform& platform, QtDialogs& dialogs, ApplicationExit& programExit,
                MousePointer& pointer, MainWindowServices services, const QString& firstDirectory,
                float twipsPerPixel);
  ~QuorvaSession();
  QuorvaSession(const QuorvaSession&) = delete;
  QuorvaSession& operator=(const QuorvaSession&) = delete;

  Application& App() { return app_; }
  UiContext& Context() { return context_; }
  TrimMain& Window() { return window_; }

 private:
  MainWindowRelay relay_;
  Application app_;
  UiContext context_;
  MainWindowServices services_;
  TrimMain window_;
  VisualBasicHost visualBasicHost_;
  QtDialogs& dialogs_;
};

}  // namespace quorva
