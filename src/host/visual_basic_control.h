// Closing a running Visual Basic, and starting it with a new project.
#pragma once

#include <string>

#include "conversion/application.h"
#include "platform/clock.h"
#include "platform/desktop.h"

namespace quorva {

// A window's position and size, in screen pixels.
struct ScreenPlacement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const ScreenPlacement&) const = default;
};

// What driving Visual Basic asks of the main window; the window implements it.
class HostWindow {
 public:
  virtual ~HostWindow() = default;
  virtual ScreenPlacement Placement() = 0;
  virtual void SetPlacement(const ScreenPlacement& placement) = 0;
  // The window's compact size: its minimum width and height.
  virtual ScreenSize CompactSize() = 0;
  // What the window manager's frame (title bar and borders) adds to the window's size.
  virtual ScreenSize FrameAllowance() { return {}; }
};

// The outside world that driving Visual Basic reaches, besides the application's platform.
struct VisualBasicHost {
  Desktop& desktop;
  Clock& clock;
  HostWindow& window;
};

// The questions that offer to close a Visual Basic found in design mode: at the main window's
// first activation (No ends the program), and before starting it with the new project (No
// leaves the new project to be loaded by hand).
std::string CloseAtFirstActivationQuestion();
std::string CloseBeforeStartQuestion();

// Makes sure no Visual Basic holds the user's files, helping the user close a copy in design
// mode. False when one still runs (the caller then ends the program).
bool CloseRunningVisualBasic(Application& app, VisualBasicHost& host);

// Starts the Visual Basic of the project's version with the project at the native path.
// Visual Basic 3: closing a running copy in design mode first, with the user's consent, then
// typing the project into its Open Project dialog. Visual Basic 4 to 6: the program the
// settings, its usual home or drive C: give, with the project on its command line, nothing
// typed and a running copy left open. False when it could not, or its window did not come.
bool StartVisualBasic(Application& app, VisualBasicHost& host,
                      const std::string& nativeProjectPath);

// Makes app.startVisualBasic run StartVisualBasic with this host, which must outlive app.
void ConnectVisualBasicHost(Application& app, VisualBasicHost& host);

}  // namespace quorva
