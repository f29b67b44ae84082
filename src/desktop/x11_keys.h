// Typing keystrokes into the focused window of an X display through libxdo.
#pragma once

#include <vector>

#include "host/send_keys.h"

extern "C" {
#include <xdo.h>
}

namespace quorva {

// Sends the keystrokes to the window that has the focus (XTEST); false when one of them
// cannot be sent.
bool SendKeyStrokes(const xdo_t* xdo, const std::vector<KeyStroke>& strokes);

}  // namespace quorva
