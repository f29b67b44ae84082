#include "qtplatform/qt_printer_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace quorva {

std::vector<std::string> QtPrinterFonts::Fonts() {
  std::vector<std::string> fonts;
  for (const QString& family : QFontDatabase::families()) {
    fonts.push_back(family.toLatin1().toStdString());
  }
  return fonts;
}

}  // namespace quorva
