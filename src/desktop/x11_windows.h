// The top-level windows of an X display and their titles.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace quorva {

struct TitledWindow {
  Window window;
  std::string title;  // one byte per character; '?' for characters beyond Latin-1
};

// The mapped top-level windows that carry a title, topmost first: the window manager's
// client list when it keeps one, else the root window's children (or, in a frame without a
// title, its titled child).
std::vector<TitledWindow> TopLevelWindows(Display* display);

// The title of the window that has the keyboard focus (the titled window that holds it), where
// keystrokes go; empty when no titled window has it.
std::string FocusedWindowTitle(Display* display);

// Ignores X errors for its lifetime (a window may vanish while it is examined), putting the
// previous handler back afterwards.
class XErrorTrap {
 public:
  explicit XErrorTrap(Display* display);
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

 private:
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*);
};

// True when the window manager supports the named EWMH hint (listed in _NET_SUPPORTED).
bool WindowManagerSupports(Display* display, const char* hint);

}  // namespace quorva
