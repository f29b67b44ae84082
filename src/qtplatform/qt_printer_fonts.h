// The fonts Quorva prints with: the font families Qt offers.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/printer_fonts.h"

namespace quorva {

// The family's name without the foundry Qt adds when several make it ("C059 [urw]" is C059).
QString FamilyName(const QString& family);

// The families by their names, each once (needs a QGuiApplication).
class QtPrinterFonts : public PrinterFonts {
 public:
  std::vector<std::string> Fonts() override;
  void SelectFont(const std::string& name) override { current_ = name; }
  const std::string& Current() const { return current_; }

 private:
  std::string current_;
};

}  // namespace quorva
