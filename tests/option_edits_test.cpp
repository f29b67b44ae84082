// What the options dialog does to the settings: the watermark words, the font labels and the
// check of the printing fonts against the printer.
#include "settings/option_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_profile.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

using Names = std::vector<std::string>;

// A fresh application for one case, with its own settings and message record. The application is
// built from the platform and the window, so both must be declared before it.
struct Options {
  testing::TestPlatform t;
  NoMainWindow window;
  Application app{t.platform, window};

  // Texts in the order shown; an empty list means that nothing was reported.
  Names Texts() const {
    Names texts;
    for (const RecordedMessage& message : t.dialogs.Messages())
      texts.push_back(message.text);
    return texts;
  }
};

// Runs of blanks count as one separator and outer blanks are dropped. The text returned for the
// box is the first word, a space and the second word, so no words at all give a single blank.
TEST(SetWatermarkWords, KeepsAtMostTwoWords) {
  const std::string tooMany = "Watermark must be between 0 and 2 words long.";
  const struct {
    std::string typed;
    std::string first, second, shown;
    Names messages;
  } cases[] = {
      {"Marrowby Projects", "Marrowby", "Projects", "Marrowby Projects", {}},
      {"one two three", "one", "two", "one two", {tooMany}},
      {"one two three four", "one", "two", "one two", {tooMany}},
      {"  Draft   copy  ", "Draft", "copy", "Draft copy", {}},
      {"Draft", "Draft", "", "Draft ", {}},
      {"", "", "", " ", {}},
      {"   ", "", "", " ", {}},
  };
  // A new Options for each row keeps one row's message from being counted in the next.
  for (const auto& c : cases) {
    SCOPED_TRACE("typed '" + c.typed + "'");
    Options o;
    EXPECT_EQ(SetWatermarkWords(o.app, c.typed), c.shown);
    EXPECT_EQ(o.app.settings.watermarkWord1, c.first);
    EXPECT_EQ(o.app.settings.watermarkWord2, c.second);
    EXPECT_EQ(o.Texts(), c.messages);
  }
}

// Three characters are enough, so "Sym" is kept, while "MS" and the empty name give way to the
// second argument.
TEST(ShownFontName, NeedsMoreThanTwoCharacters) {
  EXPECT_EQ(ShownFontName("Courier New", "Arial"), "Courier New");
  EXPECT_EQ(ShownFontName("Sym", "Arial"), "Sym");
  EXPECT_EQ(ShownFontName("MS", "Arial"), "Arial");
  EXPECT_EQ(ShownFontName("", "Times New Roman"), "Times New Roman");
}

// Fonts are checked in the order code, header and footer, watermark, and the check stops at the
// first one missing: three missing names give one message. Outer blanks are ignored but capitals
// count, so "  Courier " is found and "courier" is not.
TEST(CheckPrintingFonts, ReportsTheFirstFontThePrinterLacks) {
  const struct {
    PrintingFontNames fonts;
    bool ok;
    Names messages;
  } cases[] = {
      {{"Courier", "Arial", "Arial"}, true, {}},
      {{"  Courier ", "Arial", "Arial"}, true, {}},
      {{"Gone", "Gone", "Gone"},
       false,
       {"Code Font set to a font not available on selected printer"}},
      {{"Courier", "Gone", "Gone"},
       false,
       {"Header and Footer Font set to a font not available on selected printer"}},
      {{"Courier", "Arial", "Gone"},
       false,
       {"Watermark Font set to a font not available on selected printer"}},
      {{"courier", "Arial", "Arial"},
       false,
       {"Code Font set to a font not available on selected printer"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fonts.code + "/" + c.fonts.headerFooter + "/" + c.fonts.watermark);
    Options o;
    testing::ScriptedPrinterFonts printer;
    // The names in the table are measured against these two; "Gone" stands for a font the printer
    // lacks.
    printer.fonts = {"Courier", "Arial"};
    EXPECT_EQ(CheckPrintingFonts(o.t.dialogs, printer, c.fonts), c.ok);
    EXPECT_EQ(o.Texts(), c.messages);
  }
}

}  // namespace
}  // namespace quorva
