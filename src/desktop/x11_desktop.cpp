#include "desktop/x11_desktop.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "desktop/program_start.h"
#include "desktop/x11_keys.h"
#include "desktop/x11_windows.h"
#include "host/send_keys.h"

namespace quorva {

namespace {

// How long a window manager may take to activate a window.
constexpr auto kActivationTimeout = std::chrono::milliseconds(1000);
constexpr auto kActivationPoll = std::chrono::milliseconds(20);

}  // namespace

struct X11Desktop::Connection {
  Display* display = nullptr;
  xdo_t* xdo = nullptr;

  ~Connection() {
    if (xdo != nullptr)
      xdo_free(xdo);  // closes the display too
    else if (display != nullptr)
      XCloseDisplay(display);
  }

  bool Activate(Window window) {
    XErrorTrap trap(display);
    if (WindowManagerSupports(display, "_NET_ACTIVE_WINDOW") &&
        xdo_activate_window(xdo, window) == XDO_SUCCESS) {
      const auto deadline = std::chrono::steady_clock::now() + kActivationTimeout;
      while (std::chrono::steady_clock::now() < deadline) {
        Window active = 0;
        if (xdo_get_active_window(xdo, &active) == XDO_SUCCESS && active == window)
          return true;
        std::this_thread::sleep_for(kActivationPoll);
      }
    }
    // No window manager to ask, or it did not oblige: raise and focus the window directly.
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus == window;
  }
};

X11Desktop::X11Desktop(const char* displayName) : x_(std::make_unique<Connection>()) {
  x_->display = XOpenDisplay(displayName);
  if (x_->display == nullptr)
    return;
  x_->xdo = xdo_new_with_opened_display(x_->display, displayName, True);
  if (x_->xdo == nullptr) {
    XCloseDisplay(x_->display);
    x_->display = nullptr;
    return;
  }
  x_->xdo->quiet = True;
}

X11Desktop::~X11Desktop() = default;

bool X11Desktop::Connected() const {
  return x_->xdo != nullptr;
}

std::vector<std::string> X11Desktop::WindowTitles() {
  std::vector<std::string> titles;
  if (!Connected())
    return titles;
  for (TitledWindow& window : TopLevelWindows(x_->display))
    titles.push_back(std::move(window.title));
  return titles;
}

bool X11Desktop::ActivateWindow(std::string_view title) {
  if (!Connected())
    return false;
  for (const TitledWindow& window : TopLevelWindows(x_->display)) {
    if (window.title == title)
      return x_->Activate(window.window);
  }
  return false;
}

std::optional<std::string> X11Desktop::ActiveWindowTitle() {
  if (!Connected())
    return std::nullopt;
  return FocusedWindowTitle(x_->display);
}

bool X11Desktop::SendKeys(std::string_view keys) {
  const std::optional<std::vector<KeyStroke>> strokes = TranslateSendKeys(keys);
  if (!Connected() || !strokes)
    return false;
  const bool sent = SendKeyStrokes(x_->xdo, *strokes);
  XSync(x_->display, False);
  return sent;
}

bool X11Desktop::StartProgram(const std::string& nativePath,
                              const std::vector<std::string>& arguments) {
  const char* path = std::getenv("PATH");
  return StartDetached(ProgramCommand(nativePath, arguments, path != nullptr ? path : ""));
}

void X11Desktop::MoveMousePointer(int x, int y) {
  if (!Connected())
    return;
  xdo_move_mouse(x_->xdo, x, y, DefaultScreen(x_->display));
  XSync(x_->display, False);
}

ScreenSize X11Desktop::Screen() {
  if (!Connected())
    return {};
  const int screen = DefaultScreen(x_->display);
  return {DisplayWidth(x_->display, screen), DisplayHeight(x_->display, screen)};
}

}  // namespace quorva
