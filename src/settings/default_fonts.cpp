#include "settings/default_fonts.h"

#include <array>
#include <vector>

#include "basic/text.h"

namespace quorva {
namespace {

// The preferred fonts for the header, footer and watermark, then for the code.
constexpr std::array<std::string_view, 12> kTitleFonts = {
    "Arial", "Courier", "Courier New", "Times Roman", "Times New Roman", "System",
    "Roman", "Times",   "Terminal",    "Fixedsys",    "MS Sans Serif",   "MS Serif"};
constexpr std::array<std::string_view, 12> kCodeFonts = {
    "Times New Roman", "Times",   "Courier New", "Times Roman",   "Fixedsys", "System",
    "Roman",           "Courier", "Arial",       "MS Sans Serif", "MS Serif", "Terminal"};

// The first font of the list the printer has, else the printer's first font.
std::string FirstAvailable(PrinterFonts& printer, const std::array<std::string_view, 12>& list) {
  for (std::string_view name : list) {
    if (SelectPrinterFont(printer, name))
      return std::string(name);
  }
  return FirstPrinterFont(printer);
}

}  // namespace

void ChooseDefaultFonts(Settings& settings, PrinterFonts& printer) {
  settings.headerFont = FirstAvailable(printer, kTitleFonts);
  settings.codeFont = FirstAvailable(printer, kCodeFonts);
  settings.watermarkFont = FirstAvailable(printer, kTitleFonts);
}

bool SelectPrinterFont(PrinterFonts& printer, std::string_view name) {
  const std::string wanted = Trim(name);
  for (const std::string& font : printer.Fonts()) {
    if (Trim(font) == wanted) {
      printer.SelectFont(font);
      return true;
    }
  }
  return false;
}

std::string FirstPrinterFont(PrinterFonts& printer) {
  const std::vector<std::string> fonts = printer.Fonts();
  return fonts.empty() ? std::string() : Trim(fonts.front());
}

}  // namespace quorva
