#include "support/test_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "desktop/program_start.h"

namespace quorva::testing {

TestDisplay::~TestDisplay() {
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

bool WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition())
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace quorva::testing
