// What Print Setup does to the printing fonts when the printer changes.
#include <gtest/gtest.h>

#include <string>

#include "basic/text.h"
#include "settings/printer_change.h"
#include "support/scripted_profile.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

const std::string lb(LB);

struct Change {
  testing::TestPlatform t;
  NoMainWindow window;
  Application app{t.platform, window};
  testing::ScriptedPrinterFonts fonts;
  int blankPages = 0;
  bool printWorks = true;

  Change() {
    fonts.fonts = {"Courier New", "Arial", "Times New Roman"};
    app.settings.headerFont = app.settings.codeFont = app.settings.watermarkFont = "Old Font";
  }
  void Adopt(std::string_view before, std::string_view after) {
    AdoptPrinterChange(app, fonts, before, after, [this](std::string& error) {
      ++blankPages;
      if (!printWorks)
        error = "Device unavailable";
      return printWorks;
    });
  }
};

TEST(AdoptPrinterChange, TheSamePrinterPrintsNothingAndKeepsTheFonts) {
  Change c;
  c.Adopt("PDF on FILE:", "  PDF on FILE:  ");
  EXPECT_EQ(c.blankPages, 0);
  EXPECT_TRUE(c.t.dialogs.Messages().empty());
  EXPECT_EQ(c.app.settings.codeFont, "Old Font");
}

TEST(AdoptPrinterChange, AnotherPrinterPrintsABlankPageAndChoosesItsFonts) {
  Change c;
  c.Adopt("PDF on FILE:", "Laser on CUPS");
  EXPECT_EQ(c.blankPages, 1);
  ASSERT_EQ(c.t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(c.t.dialogs.Messages()[0].text,
            "In order to gain access to the complete list of fonts on the new printer, Quorva "
            "has to print a blank page on the new printer." +
                lb + "Want to save paper? Turn printer off." + lb + lb +
                "Hit OK when you're ready.");
  EXPECT_EQ(c.t.dialogs.Messages()[0].icon, Icon::Information);
  EXPECT_EQ(c.app.settings.headerFont, "Arial");
  EXPECT_EQ(c.app.settings.watermarkFont, "Arial");
  EXPECT_EQ(c.app.settings.codeFont, "Times New Roman");
}

TEST(AdoptPrinterChange, ABlankPageThatCannotBePrintedIsReportedAndKeepsTheFonts) {
  Change c;
  c.printWorks = false;
  c.Adopt("PDF on FILE:", "Laser on CUPS");
  ASSERT_EQ(c.t.dialogs.Messages().size(), 2u);
  EXPECT_EQ(c.t.dialogs.Messages()[1].text,
            "Device unavailable" + lb + lb + "Not able to print blank page.");
  EXPECT_EQ(c.app.settings.codeFont, "Old Font");
}

}  // namespace
}  // namespace quorva
