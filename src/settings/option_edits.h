// What the options dialog does to the settings: the watermark words as typed, the font names
// its labels show, and the check of the three printing fonts against the printer.
#pragma once

#include <string>
#include <string_view>

#include "conversion/application.h"
#include "platform/printer_fonts.h"

namespace quorva {

// Sets the two watermark words from the text typed and returns the text the box then shows
// (word 1, a blank, word 2). The first blank of the trimmed text divides the words; a third
// word is dropped with "Watermark must be between 0 and 2 words long.".
std::string SetWatermarkWords(Application& app, std::string_view typed);

// The text a font label shows: the font name when it is longer than two characters, else the
// text it shows now (its initial text when the dialog opens).
std::string ShownFontName(std::string_view fontName, std::string_view shownText);

// The printing fonts as the options dialog's labels name them.
struct PrintingFontNames {
  std::string code;
  std::string headerFooter;
  std::string watermark;
};

// Checks the code, header and footer, and watermark fonts on the printer in that order; the
// first one the printer lacks is reported ("Code Font set to a font not available on selected
// printer", ...) and ends the check. True when the printer has all three.
bool CheckPrintingFonts(Dialogs& dialogs, PrinterFonts& printer, const PrintingFontNames& fonts);

}  // namespace quorva
