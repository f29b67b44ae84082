#include "previewqt/font_match.h"

#include <fontconfig/fontconfig.h>

#include <map>

namespace quorva::previewqt {

QString MatchedFamily(const std::string& fontName) {
  static std::map<std::string, QString> cache;
  if (const auto found = cache.find(fontName); found != cache.end())
    return found->second;
  QString family = QString::fromStdString(fontName);
  if (FcInit()) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(fontName.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      FcChar8* matched = nullptr;
      if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch && matched)
        family = QString::fromUtf8(reinterpret_cast<const char*>(matched));
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  cache.emplace(fontName, family);
  return family;
}

QFont QtFont(const preview::FontSpec& spec) {
  QFont font(MatchedFamily(spec.name));
  font.setPixelSize(spec.pixelSize);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikeout);
  font.setKerning(false);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
  return font;
}

}  // namespace quorva::previewqt
