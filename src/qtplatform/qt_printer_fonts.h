// The fonts Quorva prints with: the font families Qt offers.
#pragma once

#include <string>
#include <vector>

#include "platform/printer_fonts.h"

namespace quorva {

// Needs a QGuiApplication.
class QtPrinterFonts : public PrinterFonts {
 public:
  std::vector<std::string> Fonts() override;
  void SelectFont(const std::string& name) override { current_ = name; }
  const std::string& Current() const { return current_; }

 private:
  std::string current_;
};

}  // namespace quorva
