// The default printer's description and the printer fonts from Qt, on the offscreen platform.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPrinterInfo>

#include "qtplatform/qt_printer_fonts.h"
#include "qtplatform/qt_profile.h"

namespace quorva {
namespace {

TEST(QtProfile, DescribesTheDefaultPrinterOrThePdfPrinter) {
  QtProfile profile;
  const std::string description = profile.DefaultPrinterDescription();
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    EXPECT_EQ(description, "PDF on FILE:");
  } else {
    EXPECT_NE(description.find(" on "), std::string::npos) << description;
  }
}

TEST(QtPrinterFonts, OffersTheFontFamiliesAndRemembersTheChoice) {
  QtPrinterFonts fonts;
  const std::vector<std::string> families = fonts.Fonts();
  ASSERT_FALSE(families.empty());
  fonts.SelectFont(families.front());
  EXPECT_EQ(fonts.Current(), families.front());
}

}  // namespace
}  // namespace quorva

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
