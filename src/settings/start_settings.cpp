#include "settings/start_settings.h"

#include <cmath>
#include <string>

#include "basic/text.h"
#include "settings/default_fonts.h"
#include "settings/settings_file.h"

namespace quorva {
namespace {

constexpr int kNormalWidth = 7410;
constexpr int kNormalHeight = 3385;

WindowPlacement Centred(TwipsSize screen, float width, float height) {
  return {(screen.width - width) / 2, (screen.height - height) / 2, width, height};
}

[[noreturn]] void NoDefaultPrinter(Application& app) {
  app.platform.dialogs.Message("No default printer" + std::string(LB) + std::string(LB) +
                               "Use the Windows control panel to select a" + std::string(LB) +
                               "default printer. Then restart Quorva");
  // Nothing was loaded yet: saving now would replace the user's settings with defaults.
  app.saveSettings = nullptr;
  EndProgram(app.platform.programExit);
}

void ApplyFirstRunDefaults(Settings& settings, PrinterFonts& printer) {
  ChooseDefaultFonts(settings, printer);
  settings.watermarkWord1 = "Marrowby";
  settings.watermarkWord2 = "Projects";
  settings.startNormalSize = true;
  settings.convertCaptionCode = true;
  settings.threeDAllLabels = false;
  settings.threeDAllRects = true;
}

}  // namespace

WindowPlacement PlaceMainWindow(Settings& settings, TwipsSize screen, TwipsSize window) {
  if (settings.startNormalSize) {
    if (settings.normalWidth > 0) {
      return {static_cast<float>(settings.normalLeft), static_cast<float>(settings.normalTop),
              static_cast<float>(settings.normalWidth), static_cast<float>(settings.normalHeight)};
    }
    const WindowPlacement placement = Centred(screen, window.width, window.height);
    // Stored into the integer fields, the position rounds as Basic rounds (half to even).
    settings.normalLeft = static_cast<int>(std::nearbyint(placement.left));
    settings.normalTop = static_cast<int>(std::nearbyint(placement.top));
    settings.normalWidth = kNormalWidth;
    settings.normalHeight = kNormalHeight;
    return placement;
  }
  if (settings.savedWidth > 0)
    return {settings.savedLeft, settings.savedTop, settings.savedWidth, settings.savedHeight};
  return Centred(screen, kNormalWidth, kNormalHeight);
}

StartSettingsResult StartSettings(Application& app, Profile& profile, PrinterFonts& printer,
                                  TwipsSize screen, TwipsSize window) {
  const std::string printerDescription = profile.DefaultPrinterDescription();
  if (printerDescription.empty())
    NoDefaultPrinter(app);

  Settings& settings = app.settings;
  // A window size counts only when the settings file gives one: a first start centres.
  settings.normalWidth = 0;
  settings.savedWidth = 0;
  StartSettingsResult result;
  result.loaded = LoadSettings(app, profile);
  if (!result.loaded)
    ApplyFirstRunDefaults(settings, printer);

  result.window = PlaceMainWindow(settings, screen, window);

  if (Trim(settings.visualBasicPath).empty())
    settings.visualBasicPath = "C:\\VB\\VB.EXE";

  // The saved fonts may not exist on another printer.
  if (result.loaded && Trim(settings.printerDescription) != Trim(printerDescription))
    ChooseDefaultFonts(settings, printer);
  settings.printerDescription = printerDescription;
  return result;
}

}  // namespace quorva
