// The desktop as the engine sees it: the other programs' windows, keystrokes, starting
// programs and the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// A size in screen pixels.
struct ScreenSize {
  int width = 0;
  int height = 0;
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  // The titles of the top-level windows, topmost first; empty when they cannot be read.
  virtual std::vector<std::string> WindowTitles() = 0;
  // Brings the window with exactly this title to the front with the focus; false when no
  // window has it or it cannot be activated.
  virtual bool ActivateWindow(std::string_view title) = 0;
  // The title of the active window, the one keystrokes go to: empty when no titled window is
  // active, none when the desktop cannot tell.
  virtual std::optional<std::string> ActiveWindowTitle() = 0;
  // Sends keystrokes in the Basic SendKeys notation to the active window and returns once
  // they are delivered; false for a malformed notation or when they cannot be sent.
  virtual bool SendKeys(std::string_view keys) = 0;
  // Starts the program at a native path, maximised and with the focus; false when it
  // cannot be started. It runs on independently of Quorva.
  virtual bool StartProgram(const std::string& nativePath,
                            const std::vector<std::string>& arguments) = 0;
  // Moves the mouse pointer to a point of the screen, in pixels.
  virtual void MoveMousePointer(int x, int y) = 0;
  // The size of the screen; zero when it is unknown.
  virtual ScreenSize Screen() = 0;
  // True when another instance of Quorva is already running.
  virtual bool PreviousInstanceRunning() = 0;
};

// A desktop where nothing can be reached: no windows, and every operation fails.
class NoDesktop : public Desktop {
 public:
  std::vector<std::string> WindowTitles() override { return {}; }
  bool ActivateWindow(std::string_view) override { return false; }
  std::optional<std::string> ActiveWindowTitle() override { return std::nullopt; }
  bool SendKeys(std::string_view) override { return false; }
  bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }
  void MoveMousePointer(int, int) override {}
  ScreenSize Screen() override { return {}; }
  bool PreviousInstanceRunning() override { return false; }
};

}  // namespace quorva
