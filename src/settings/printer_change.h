// What choosing another printer in Print Setup does to the printing fonts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "conversion/application.h"
#include "platform/printer_fonts.h"

namespace quorva {

// When the printer's description after the setup (trimmed) differs from the one before, says
// that a blank page must be printed to reach the new printer's fonts, prints it and re-chooses
// the three printing fonts; a page that cannot be printed is reported with its error text
// and the fonts are kept. The same printer prints nothing.
void AdoptPrinterChange(Application& app, PrinterFonts& printer, std::string_view before,
                        std::string_view after,
                        const std::function<bool(std::string& errorText)>& printBlankPage);

}  // namespace quorva
