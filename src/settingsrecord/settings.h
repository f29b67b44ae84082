// The settings record: options, window placement, printing fonts, watermark and the location
// of Visual Basic, as the settings file keeps them (one field per member, in file order).
#pragma once

#include <string>

namespace quorva {

struct Settings {
  int normalLeft = 0;  // 1-4: the normal-size main window, twips
  int normalWidth = 7410;
  int normalTop = 0;
  int normalHeight = 3385;
  float savedLeft = 0;  // 5-8: the main window when the settings were saved
  float savedWidth = 0;
  float savedTop = 0;
  float savedHeight = 0;
  std::string headerFont;                          // 9: header and footer font for printing
  std::string codeFont;                            // 10: code font for printing
  std::string watermarkFont;                       // 11
  std::string watermarkWord1 = "Marrowby";         // 12
  std::string watermarkWord2 = "Projects";         // 13
  std::string visualBasicPath = "C:\\VB\\VB.EXE";  // 14
  // 15 and 16: the programs of Visual Basic 5 and 6 (VB6.EXE or VB5.EXE) and of Visual Basic
  // 4 (VB32.EXE), DOS paths; empty until one is located or given. Quorva used to write them
  // empty and ignore them, so older files read as "not yet located".
  std::string visualBasic6Path;
  std::string visualBasic4Path;
  // Fields the record no longer has (15 and 16) or does not use yet (17): always empty.
  std::string reserved15, reserved16, reserved17;
  std::string printerDescription;  // 18: "name on port" of the default printer when saved
  bool startNormalSize = true;     // 19: "Always start normal size"
  bool convertCaptionCode = true;  // 20: "Convert ALL label 'caption' code"
  bool threeDAllLabels = false;    // 21: "Add 3D effects to ALL Labels"
  bool threeDAllRects = true;      // 22: "Add 3D effects to ALL Squares and Rectangles"

  friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace quorva
