// The Basic SendKeys notation, translated into the keystrokes it stands for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// Modifier keys held down while a key is pressed (a bit set).
enum KeyModifier : unsigned { Shift = 1, Control = 2, Alt = 4 };

// One key pressed and released: a character, or a named key.
struct KeyStroke {
  char character = 0;  // the character typed; 0 for a named key
  std::string key;     // the X keysym name of a named key ("Return", "Down", "F1")
  unsigned modifiers = 0;

  bool operator==(const KeyStroke&) const = default;
};

// The keystrokes a SendKeys text stands for: "+", "^" and "%" hold Shift, Ctrl and Alt for
// the next key or "(...)" group, "~" is Enter, "{c}" is the character c, "{Name}" a named
// key and "{Name N}" or "{c N}" a key N times. Nothing for a malformed text, and nothing for
// groups nested deeper than 64 or more than 100,000 keystrokes in braces.
std::optional<std::vector<KeyStroke>> TranslateSendKeys(std::string_view keys);

// A text as SendKeys notation that types it literally: each of ~ + ^ % ( ) { } [ ] is
// enclosed in braces.
std::string EscapeSendKeys(std::string_view text);

}  // namespace quorva
