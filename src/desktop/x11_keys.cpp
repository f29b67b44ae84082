#include "desktop/x11_keys.h"

#include <X11/Xlib.h>

#include <string>

namespace quorva {

namespace {

// Between two key events, so that a slow program keeps up.
constexpr useconds_t kKeyDelayMicroseconds = 8000;

// The xdo key sequence of one keystroke with modifiers ("alt+space", "ctrl+shift+Down").
std::string KeySequence(const KeyStroke& stroke) {
  std::string sequence;
  if (stroke.modifiers & Control)
    sequence += "ctrl+";
  if (stroke.modifiers & Alt)
    sequence += "alt+";
  if (stroke.modifiers & Shift)
    sequence += "shift+";
  if (stroke.character == 0)
    return sequence + stroke.key;
  // Latin-1 characters are their own keysym values.
  const char* name = XKeysymToString(static_cast<unsigned char>(stroke.character));
  if (name == nullptr)
    return {};
  return sequence + name;
}

}  // namespace

bool SendKeyStrokes(const xdo_t* xdo, const std::vector<KeyStroke>& strokes) {
  std::string text;  // plain characters are typed as text, which handles Shift and layouts
  const auto flush = [&] {
    const bool ok = text.empty() || xdo_enter_text_window(xdo, CURRENTWINDOW, text.c_str(),
                                                          kKeyDelayMicroseconds) == XDO_SUCCESS;
    text.clear();
    return ok;
  };
  for (const KeyStroke& stroke : strokes) {
    if (stroke.character != 0 && stroke.modifiers == 0) {
      text += stroke.character;
      continue;
    }
    if (!flush())
      return false;
    const std::string sequence = KeySequence(stroke);
    if (sequence.empty() || xdo_send_keysequence_window(xdo, CURRENTWINDOW, sequence.c_str(),
                                                        kKeyDelayMicroseconds) != XDO_SUCCESS) {
      return false;
    }
  }
  return flush();
}

}  // namespace quorva
