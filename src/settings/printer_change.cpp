#include "settings/printer_change.h"

#include "basic/text.h"
#include "settings/default_fonts.h"

namespace quorva {

void AdoptPrinterChange(Application& app, PrinterFonts& printer, std::string_view before,
                        std::string_view after,
                        const std::function<bool(std::string& errorText)>& printBlankPage) {
  if (Trim(after) == Trim(before))
    return;
  Dialogs& dialogs = app.platform.dialogs;
  const std::string lb(LB);
  dialogs.Message(
      "In order to gain access to the complete list of fonts on the new printer, Quorva has to "
      "print a blank page on the new printer." +
      lb + "Want to save paper? Turn printer off." + lb + lb + "Hit OK when you're ready.");
  std::string errorText;
  if (!printBlankPage(errorText)) {
    dialogs.Message(errorText + lb + lb + "Not able to print blank page.");
    return;
  }
  ChooseDefaultFonts(app.settings, printer);
}

}  // namespace quorva
