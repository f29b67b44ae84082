// The start-up steps that settle where Visual Basic is.
#pragma once

#include "conversion/application.h"
#include "host/locate_visual_basic.h"

namespace quorva {

// Locates Visual Basic from the path in the settings and confirms it with the user on the
// first start (firstStart: no settings file was read) or when it moved; stores the result
// in app.settings.visualBasicPath (empty when the user goes on without Visual Basic).
// Cancel ends the program through ExitProgram.
void SettleVisualBasicLocation(Application& app, CopyChoiceDialog& dialog, bool firstStart);

}  // namespace quorva
