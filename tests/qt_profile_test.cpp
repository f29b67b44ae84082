// The default printer's description and the printer fonts from Qt, on the offscreen platform.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <set>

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
  // Each family once, all of them, by its name: a family several foundries make ("C059 [urw]"
  // and "C059 [UKWN]") is offered once as "C059", the name that a printer and the settings know.
  EXPECT_EQ(std::set<std::string>(families.begin(), families.end()).size(), families.size());
  std::set<std::string> names;
  for (const QString& family : QFontDatabase::families()) {
    const QString name = family.endsWith(']') ? family.left(family.lastIndexOf(" [")) : family;
    names.insert(name.toStdString());
  }
  EXPECT_EQ(std::set<std::string>(families.begin(), families.end()), names);
  for (const std::string& family : families)
    EXPECT_EQ(family.find(" ["), std::string::npos) << family;
}

TEST(QtPrinterFonts, AFamilyIsNamedWithoutItsFoundry) {
  EXPECT_EQ(FamilyName("C059 [urw]"), QString("C059"));
  EXPECT_EQ(FamilyName("Standard Symbols PS [URW ]"), QString("Standard Symbols PS"));
  EXPECT_EQ(FamilyName("DejaVu Sans"), QString("DejaVu Sans"));
  EXPECT_EQ(FamilyName("[odd]"), QString("[odd]"));
}

TEST(QtPrinterFonts, TheDesktopsTextFaceComesFirst) {
  // The fallback when no preferred font is installed is the printer's first font: it must be
  // a face for text, not the alphabetically first family.
  const QString text = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
  if (!QFontDatabase::families().contains(text))
    GTEST_SKIP() << "the desktop's text face is not among the installed families";
  QtPrinterFonts fonts;
  EXPECT_EQ(fonts.Fonts().front(), text.toStdString());
}

}  // namespace
}  // namespace quorva

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
