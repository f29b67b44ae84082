#include "qtplatform/qt_printer_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "qtplatform/qt_windows1252.h"

namespace quorva {

QString FamilyName(const QString& family) {
  // Qt names a family that several foundries make "C059 [urw]"; the printer's font is C059.
  if (family.endsWith(QLatin1Char(']'))) {
    const qsizetype open = family.lastIndexOf(QStringLiteral(" ["));
    if (open > 0)
      return family.left(open);
  }
  return family;
}

std::vector<std::string> QtPrinterFonts::Fonts() {
  // The desktop's text face and its fixed-pitch face come first: where none of the Windows
  // fonts the settings prefer is installed, the printer's first font is one made for text
  // rather than the alphabetically first family (a symbol or mathematics face, say).
  QStringList families;
  for (const QString& family : QFontDatabase::families()) {
    const QString name = FamilyName(family);
    if (!families.contains(name))
      families.append(name);
  }
  QStringList ordered;
  for (const QFontDatabase::SystemFont role :
       {QFontDatabase::GeneralFont, QFontDatabase::FixedFont}) {
    const QString family = FamilyName(QFontInfo(QFontDatabase::systemFont(role)).family());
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
