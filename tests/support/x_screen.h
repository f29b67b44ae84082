// What a test can see of the X display itself: a picture of the screen and the window that has
// the keyboard focus.
#pragma once

#include <string>

namespace quorva::testing {

// Saves what the screen of $DISPLAY shows as NAME.png under the build's screenshots.
void SaveScreen(const std::string& name);

// The number of pixels of the screen in the colour (0xRRGGBB); -1 when the screen cannot be
// read.
int CountScreenPixels(unsigned long rgb);

// The title of the top-level window that has the keyboard focus; empty when none has it.
std::string FocusedTitle();

// A window of the test's own, titled, mapped over everything while it lives.
class CoverWindow {
 public:
  explicit CoverWindow(const std::string& title);
  ~CoverWindow();
  CoverWindow(const CoverWindow&) = delete;
  CoverWindow& operator=(const CoverWindow&) = delete;

 private:
  struct Connection;
  Connection* x_;
};

// Asks the window manager to minimize the top-level window with the title, as its minimize
// button does (WM_CHANGE_STATE to IconicState).
void MinimizeWindow(const std::string& title);

// Whether the top-level window with the title is shown (mapped and viewable): false when it
// is minimized, hidden or not there.
bool WindowViewable(const std::string& title);

// Where the top-level window with the title stands in the stacking order (0 at the bottom);
// -1 when there is none.
int StackingPosition(const std::string& title);

}  // namespace quorva::testing
