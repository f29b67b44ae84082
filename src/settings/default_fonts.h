// The printing fonts chosen from what the default printer offers.
#pragma once

#include <string>
#include <string_view>

#include "platform/printer_fonts.h"
#include "settingsrecord/settings.h"

namespace quorva {

// Sets the header and watermark fonts to the first of "Arial", "Courier", ... the printer has,
// the code font to the first of "Times New Roman", "Times", ...; the printer's first font where
// it has none of them.
void ChooseDefaultFonts(Settings& settings, PrinterFonts& printer);

// True, making it the printer's current font, when one of the printer's fonts has exactly the
// name (both trimmed); false otherwise.
bool SelectPrinterFont(PrinterFonts& printer, std::string_view name);

// The printer's first font name, trimmed; empty when it has none.
std::string FirstPrinterFont(PrinterFonts& printer);

}  // namespace quorva
