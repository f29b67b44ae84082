// The fonts of the default printer, and the choice of its current font.
#pragma once

#include <string>
#include <vector>

namespace quorva {

class PrinterFonts {
 public:
  virtual ~PrinterFonts() = default;
  // The names of the default printer's fonts, in the printer's order.
  virtual std::vector<std::string> Fonts() = 0;
  // Makes the named font (one of Fonts()) the printer's current font.
  virtual void SelectFont(const std::string& name) = 0;
};

}  // namespace quorva
