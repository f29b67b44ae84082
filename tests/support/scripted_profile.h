// A profile and printer fonts for tests: fixed answers, and a record of the font selected.
#pragma once

#include <string>
#include <vector>

#include "platform/printer_fonts.h"
#include "platform/profile.h"

namespace quorva::testing {

class ScriptedProfile : public Profile {
 public:
  std::string printerDescription;
  std::string settingsDirectory;

  std::string DefaultPrinterDescription() override { return printerDescription; }
  std::string SettingsDirectory() override { return settingsDirectory; }
};

class ScriptedPrinterFonts : public PrinterFonts {
 public:
  std::vector<std::string> fonts;
  std::string selected;  // the last font made current

  std::vector<std::string> Fonts() override { return fonts; }
  void SelectFont(const std::string& name) override { selected = name; }
};

}  // namespace quorva::testing
