#include "qtplatform/qt_printer_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "qtplatform/qt_windows1252.h"

namespace quorva {

std::vector<std::string> QtPrinterFonts::Fonts() {
  // The desktop's text face and its fixed-pitch face come first: where none of the Windows
  // fonts the settings prefer is installed, the printer's first font is one made for text
  // rather than the alphabetically first family (a symbol or mathematics face, say).
  const QStringList families = QFontDatabase::families();
  QStringList ordered;
  for (const QFontDatabase::SystemFont role :
       {QFontDatabase::GeneralFont, QFontDatabase::FixedFont}) {
    const QString family = QFontInfo(QFontDatabase::systemFont(role)).family();
    if (families.contains(family) && !ordered.contains(family))
      ordered.append(family);
  }
  for (const QString& family : families) {
    if (!ordered.contains(family))
      ordered.append(family);
  }
  std::vector<std::string> fonts;
  for (const QString& family : ordered)
    fonts.push_back(ToWindows1252(family));
  return fonts;
}

}  // namespace quorva
