// One printout in progress: the printer, what every page carries, and the cancel flag.
#pragma once

#include <string>

#include "conversion/application.h"
#include "output/print_cancel.h"
#include "platform/printer.h"

namespace quorva {

struct PrintJob {
  Application& app;
  Printer& printer;
  PrintCancel& cancel;
  std::string title;       // "Quorva Replacement Code - " and the form file in upper case
  std::string footerText;  // the form file's path
  float bottomLimit = 0;   // a new page starts when CurrentY reaches it
};

// Makes the font current, or the fallback when the printer lacks it; when it has neither,
// the current font stays.
void SelectPrinterFontOr(Printer& printer, const std::string& name, const std::string& fallback);

// The page's watermark: the two watermark words in very light cyan, as large as the page
// allows, centred. Afterwards CurrentX = CurrentY = 0, the colour is black and the font as it
// was.
void PrintWatermark(Printer& printer, const Settings& settings);

// The title centred at the top and "Page n" at the right, with a rule below; the title's size
// shrinks until both fit with 10% to spare. Leaves CurrentY below the header.
void PrintPageHeader(Printer& printer, const Settings& settings, const std::string& title,
                     float size);

// The text centred at the bottom and "Page n" at the right, with a rule above; returns the
// footer's height (1.4 lines, whole twips).
int PrintPageFooter(Printer& printer, const Settings& settings, const std::string& text,
                    float size);

// Ends the page and starts the next one with its watermark, header and footer and two blank
// lines.
void StartNewPage(PrintJob& job);

}  // namespace quorva
