// A window's position and size on the screen.
#pragma once

namespace quorva {

// In twips, as Basic gives a form's Left, Top, Width and Height.
struct WindowPlacement {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

}  // namespace quorva
