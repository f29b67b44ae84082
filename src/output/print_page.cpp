/*
 * Draws what frames a printed page: the watermark, then a header and a footer that each pair a
 * centred text with the page number and a rule. Header and footer take their sizes and widths from
 * MeasurePageLine and place everything from those. Font, colour and cursor belong to the shared
 * printer, so each drawing routine holds a KeptFont and leaves the cursor where the next step
 * expects it. StartNewPage runs the whole sequence for pages after the first.
 */
#include "output/print_job.h"

#include <algorithm>
#include <string>

#include "basic/text.h"
#include "settings/default_fonts.h"

namespace quorva {

namespace {

constexpr BasicColor kWatermarkColor = 0xFFFFE0;
// StartFirstPage passes its own 11, so a change here alone would make later pages differ from the
// first.
constexpr float kHeaderSize = 11;

// What the header and the footer both measure: a text in the header font at a size that
// leaves room for the page number, and the page number at the size the printer had.
struct PageLine {
  float textSize;
  float pageTextSize;
  float textWidth;
  float pageTextWidth;
  std::string pageText;
};

// Leaves the printer in the bold header font, so callers must create their KeptFont first and set
// the size again before each Print.
PageLine MeasurePageLine(Printer& printer, const Settings& settings, const std::string& text,
                         float size) {
  PageLine line;
  line.pageTextSize = printer.FontSize();
  SelectPrinterFontOr(printer, settings.headerFont, "Arial");
  printer.SetFontBold(true);
  printer.SetFontSize(size);
  line.textSize = size;
  line.textWidth = printer.TextWidth(text);
  line.pageText = "Page " + std::to_string(printer.Page());
  printer.SetFontSize(line.pageTextSize);
  line.pageTextWidth = printer.TextWidth(line.pageText);
  const float pageWidth = printer.ScaleWidth();
  const double needed = (line.textWidth + line.pageTextWidth) * 1.1;
  if (needed > pageWidth) {
    // Only the text shrinks; the page number keeps its size. With size 11, widths 9000 and 2000
    // and a page 11000 wide, needed is 12100 and the text drops to size 10.
    line.textSize = static_cast<float>(size * pageWidth / needed);
    printer.SetFontSize(line.textSize);
    line.textWidth = printer.TextWidth(text);
  }
  return line;
}

// The header and footer print in their own font; the font the printer had comes back after,
// so that the code goes on in the code font.
class KeptFont {
 public:
  explicit KeptFont(Printer& printer) : printer_(printer), font_(printer.Font()) {}
  ~KeptFont() { printer_.SetFont(font_); }
  KeptFont(const KeptFont&) = delete;
  KeptFont& operator=(const KeptFont&) = delete;

 private:
  Printer& printer_;
  SurfaceFont font_;
};

}  // namespace

void SelectPrinterFontOr(Printer& printer, const std::string& name, const std::string& fallback) {
  if (!SelectPrinterFont(printer, name))
    SelectPrinterFont(printer, fallback);
}

void PrintWatermark(Printer& printer, const Settings& settings) {
  const KeptFont kept(printer);
  const std::string first = Trim(settings.watermarkWord1);
  const std::string second = Trim(settings.watermarkWord2);
  if (!first.empty() || !second.empty()) {
    const float pageWidth = printer.ScaleWidth();
    const float pageHeight = printer.ScaleHeight();
    printer.SetForeColor(kWatermarkColor);
    SelectPrinterFontOr(printer, settings.watermarkFont, "Arial");
    const float widest = std::max(printer.TextWidth(first), printer.TextWidth(second));
    // Scales the wider word to the page width; a zero width would divide by zero.
    if (widest > 0)
      printer.SetFontSize(printer.FontSize() * pageWidth / widest);
    const float sampleHeight = printer.TextHeight("SWXIQ");
    // Two words are stacked, so one line may take at most half the page. At page height 15840, a
    // size of 200 measuring 9000 becomes 200 * (7920 - 2880) / 9000 = 112.
    if (sampleHeight > pageHeight / 2) {
      // A page too small for the rule's margin still gets a readable size.
      printer.SetFontSize(
          std::max(1.0f, printer.FontSize() * (pageHeight / 2 - 2880) / sampleHeight));
    }
    const float height = printer.TextHeight(first);
    printer.SetCurrentX((pageWidth - printer.TextWidth(first)) / 2);
    // Centres one line or a block of two; the second word sets no CurrentY and relies on Print
    // having moved down a line.
    printer.SetCurrentY(second.empty() ? (pageHeight - height) / 2 : (pageHeight - 2 * height) / 2);
    printer.Print(first);
    if (!second.empty()) {
      printer.SetCurrentX((pageWidth - printer.TextWidth(second)) / 2);
      printer.Print(second);
    }
  }
  // Done even when both words are blank, because PrintPageHeader hands back the CurrentX it finds
  // here.
  printer.SetCurrentX(0);
  printer.SetCurrentY(0);
  printer.SetForeColor(kBlack);
}

void PrintPageHeader(Printer& printer, const Settings& settings, const std::string& title,
                     float size) {
  const bool bold = printer.FontBold();
  const float x = printer.CurrentX();
  const KeptFont kept(printer);
  const PageLine line = MeasurePageLine(printer, settings, title, size);
  const float pageWidth = printer.ScaleWidth();
  printer.SetFontSize(line.textSize);
  printer.SetCurrentX((pageWidth - line.textWidth) / 2);
  printer.SetCurrentY(0);
  const float titleHeight = printer.TextHeight(title);
  printer.Print(title);
  printer.SetFontSize(line.pageTextSize);
  printer.SetCurrentX(pageWidth - line.pageTextWidth);
  printer.SetCurrentY(0);
  const float pageTextHeight = printer.TextHeight(line.pageText);
  printer.Print(line.pageText);
  const float height = std::max(titleHeight, pageTextHeight);
  const auto ruleY = static_cast<float>(height * 1.4);
  printer.Line(0, ruleY, pageWidth, ruleY);
  printer.SetCurrentX(x);
  printer.SetFontBold(bold);
  // A height of 250 puts the rule at 350 but CurrentY at 250; the two blank lines that callers
  // print next start from there.
  printer.SetCurrentY(height);
}

int PrintPageFooter(Printer& printer, const Settings& settings, const std::string& text,
                    float size) {
  const bool bold = printer.FontBold();
  const float x = printer.CurrentX();
  // Saved because the footer is drawn before the page's body, which must go on from below the
  // header.
  const float y = printer.CurrentY();
  const KeptFont kept(printer);
  const PageLine line = MeasurePageLine(printer, settings, text, size);
  const float pageWidth = printer.ScaleWidth();
  const float pageHeight = printer.ScaleHeight();
  printer.SetFontSize(line.textSize);
  const float textHeight = printer.TextHeight(text);
  printer.SetCurrentX((pageWidth - line.textWidth) / 2);
  printer.SetCurrentY(pageHeight - textHeight);
  printer.Print(text);
  printer.SetFontSize(line.pageTextSize);
  const float pageTextHeight = printer.TextHeight(line.pageText);
  printer.SetCurrentX(pageWidth - line.pageTextWidth);
  printer.SetCurrentY(pageHeight - pageTextHeight);
  printer.Print(line.pageText);
  const float height = std::max(textHeight, pageTextHeight);
  const auto ruleY = static_cast<float>(pageHeight - height * 1.4);
  printer.Line(0, ruleY, pageWidth, ruleY);
  printer.SetCurrentX(x);
  printer.SetCurrentY(y);
  printer.SetFontBold(bold);
  // StartFirstPage takes twice this off the page height for bottomLimit; StartNewPage ignores it,
  // so the first page's limit holds for the whole job.
  return static_cast<int>(height * 1.4);
}

void StartNewPage(PrintJob& job) {
  Printer& printer = job.printer;
  printer.NewPage();
  PrintWatermark(printer, job.app.settings);
  PrintPageHeader(printer, job.app.settings, job.title, kHeaderSize);
  PrintPageFooter(printer, job.app.settings, job.footerText, kHeaderSize);
  printer.Print(" ");
  printer.Print(" ");
  printer.SetCurrentX(0);
}

}  // namespace quorva
