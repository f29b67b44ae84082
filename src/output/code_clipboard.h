// Copying or cutting the generated code to the clipboard.
#pragma once

#include "conversion/application.h"
#include "platform/clipboard.h"

namespace quorva {

// Puts the whole code text on the clipboard; a cut also switches the window to the Advice
// view (the code itself stays). Then says that not all the code is there and offers help.
void CopyCodeToClipboard(Application& app, Clipboard& clipboard, bool cut);

}  // namespace quorva
