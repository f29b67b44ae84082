#include "settings/option_edits.h"

#include "basic/text.h"
#include "settings/default_fonts.h"

namespace quorva {

std::string SetWatermarkWords(Application& app, std::string_view typed) {
  const std::string text = Trim(typed);
  std::string first = text;
  std::string second;
  if (const std::size_t blank = InStr(text, " "); blank > 0) {
    first = Trim(Left(text, blank - 1));
    second = Trim(Mid(text, blank + 1));
    if (const std::size_t next = InStr(second, " "); next > 0) {
      second = Trim(Left(second, next - 1));
      app.platform.dialogs.Message("Watermark must be between 0 and 2 words long.");
    }
  }
  app.settings.watermarkWord1 = first;
  app.settings.watermarkWord2 = second;
  return first + " " + second;
}

std::string ShownFontName(std::string_view fontName, std::string_view shownText) {
  return std::string(fontName.size() > 2 ? fontName : shownText);
}

bool CheckPrintingFonts(Dialogs& dialogs, PrinterFonts& printer, const PrintingFontNames& fonts) {
  const struct {
    const std::string& name;
    std::string_view what;
  } checks[] = {{fonts.code, "Code Font"},
                {fonts.headerFooter, "Header and Footer Font"},
                {fonts.watermark, "Watermark Font"}};
  for (const auto& check : checks) {
    if (!SelectPrinterFont(printer, check.name)) {
      dialogs.Message(std::string(check.what) + " set to a font not available on selected printer");
      return false;
    }
  }
  return true;
}

}  // namespace quorva
