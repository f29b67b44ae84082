// The settings part of the program's start: the default printer check, loading the settings
// or applying the first-run defaults, and the main window's placement.
#pragma once

#include "conversion/application.h"
#include "platform/printer_fonts.h"
#include "platform/profile.h"
#include "settingsrecord/settings.h"
#include "settings/window_placement.h"

namespace quorva {

// A width and a height in twips.
struct TwipsSize {
  float width = 0;
  float height = 0;
};

struct StartSettingsResult {
  bool loaded = false;     // the settings file was read; false on a first start
  WindowPlacement window;  // where the main window goes
};

// Runs the settings steps of the start. Without a default printer it says so and ends the
// program (throws ProgramEnd, leaving the settings file alone). Otherwise loads the settings
// (first-run fonts, watermark and flags when that fails), places the main window, fills in
// the Visual Basic path when it is empty and re-chooses the fonts when the default printer
// changed since the settings were saved. The caller then locates Visual Basic from the path.
StartSettingsResult StartSettings(Application& app, Profile& profile, PrinterFonts& printer,
                                  TwipsSize screen, TwipsSize window);

// The main window's placement on a screen, for a window now of the given size: the normal
// size (fields 1 to 4, centred and stored there when field 2 is not positive) when the window
// starts normal size, else the last session's (fields 5 to 8, or 7410 by 3385 centred when
// field 6 is not positive).
WindowPlacement PlaceMainWindow(Settings& settings, TwipsSize screen, TwipsSize window);

}  // namespace quorva
