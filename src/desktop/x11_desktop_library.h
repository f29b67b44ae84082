// The entry of the X11 desktop library that quorva-convert opens for Visual Basic.
#pragma once

#include "platform/desktop.h"

// A new X11 desktop on $DISPLAY (the caller deletes it); without a display its window and
// keystroke operations fail and it can still start programs.
extern "C" quorva::Desktop* quorva_open_x11_desktop();
