#include "support/test_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "desktop/program_start.h"

namespace quorva::testing {

TestDisplay::~TestDisplay() {
  if (windowManager_ > 0) {
    kill(windowManager_, SIGTERM);
    waitpid(windowManager_, nullptr, 0);
  }
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  if (!displaySet_)
    return;
  if (previous_)
    setenv("DISPLAY", previous_->c_str(), 1);
  else
    unsetenv("DISPLAY");
}

std::string TestDisplay::Open() {
  const char* path = std::getenv("PATH");
  const std::string xvfb = FindOnPath("Xvfb", path != nullptr ? path : "");
  if (xvfb.empty()) {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display ? "" : "no DISPLAY and no Xvfb on the PATH";
  }
  return StartXvfb(xvfb);
}

std::string TestDisplay::StartXvfb(const std::string& xvfb) {
  int ready[2];
  if (pipe(ready) != 0)
    return "cannot make a pipe for Xvfb";
  const std::string fd = std::to_string(ready[1]);
  server_ = fork();
  if (server_ == 0) {
    close(ready[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
          "1024x768x24", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  pollfd wait{ready[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
    number += c;
  close(ready[0]);
  if (server_ < 0 || number.empty())
    return "Xvfb did not start";
  if (const char* display = std::getenv("DISPLAY"))
    previous_ = display;
  setenv("DISPLAY", (":" + number).c_str(), 1);
  displaySet_ = true;
  return "";
}

std::string TestDisplay::StartWindowManager() {
  const char* path = std::getenv("PATH");
  const std::string openbox = FindOnPath("openbox", path != nullptr ? path : "");
  if (openbox.empty())
    return "no openbox on the PATH";
  windowManager_ = fork();
  if (windowManager_ == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(openbox.c_str(), "openbox", "--sm-disable", static_cast<char*>(nullptr));
    _exit(127);
  }
  if (windowManager_ < 0)
    return "cannot start openbox";
  // A window manager that manages the display names itself on the root window.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return "cannot reach the display";
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const bool managed = WaitUntil([&] {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        count == 1;
    if (data != nullptr)
      XFree(data);
    return found;
  });
  XCloseDisplay(display);
  return managed ? "" : "openbox did not take the display";
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition())
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace quorva::testing
