// An X display for a test: a private Xvfb when one is installed, else $DISPLAY.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace quorva::testing {

class TestDisplay {
 public:
  TestDisplay() = default;
  TestDisplay(const TestDisplay&) = delete;
  TestDisplay& operator=(const TestDisplay&) = delete;
  // Stops the Xvfb it started and puts DISPLAY back as it was.
  ~TestDisplay();

  // Empty when a display is ready (DISPLAY names it); otherwise why there is none.
  std::string Open();
  // Starts a window manager (openbox) on the opened display and waits until it manages it;
  // empty when it runs, otherwise why not. It is stopped with the display.
  std::string StartWindowManager();

 private:
  std::string StartXvfb(const std::string& xvfb);

  pid_t server_ = -1;
  pid_t windowManager_ = -1;
  bool displaySet_ = false;
  std::optional<std::string> previous_;  // DISPLAY before the test set it
};

// Polls the condition for up to the limit; whether it came true. The default is generous: a
// sanitized build on a loaded machine brings a window or a viewer up slowly, and a condition
// met returns at once.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::seconds limit = std::chrono::seconds(30));

}  // namespace quorva::testing
