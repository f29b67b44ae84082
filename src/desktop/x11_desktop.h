// The desktop on an X display, through libxdo: window titles, activation, keystrokes, the
// mouse pointer and the screen. Without a display every operation fails.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop.h"

namespace quorva {

class X11Desktop : public Desktop {
 public:
  // Connects to the named display, or to $DISPLAY when none is named.
  explicit X11Desktop(const char* displayName = nullptr);
  ~X11Desktop() override;
  X11Desktop(const X11Desktop&) = delete;
  X11Desktop& operator=(const X11Desktop&) = delete;

  // True when a display was reached.
  bool Connected() const;

  std::vector<std::string> WindowTitles() override;
  bool ActivateWindow(std::string_view title) override;
  // The titled window that has the keyboard focus.
  std::optional<std::string> ActiveWindowTitle() override;
  bool SendKeys(std::string_view keys) override;
  // A DOS program (.EXE) is started through `wine start /max`; another program as it is.
  bool StartProgram(const std::string& nativePath,
                    const std::vector<std::string>& arguments) override;
  void MoveMousePointer(int x, int y) override;
  ScreenSize Screen() override;
  // Not detected on X11: always false.
  bool PreviousInstanceRunning() override { return false; }

 private:
  struct Connection;
  std::unique_ptr<Connection> x_;
};

}  // namespace quorva
