#include "formfile/surface_scan.h"

#include <algorithm>
#include <array>

#include "basic/text.h"

namespace quorva {

namespace {

// Every form property that Visual Basic 3 writes before ScaleMode, and ScaleMode.
constexpr std::array<std::string_view, 40> kFormKeys = {
    "AUTOREDRA", "BACKCOLOR", "BORDERSTY", "CAPTION  ", "CLIENTHEI", "CLIENTLEF", "CLIENTTOP",
    "CLIENTWID", "CLIPCONTR", "CONTROLBO", "DRAWMODE ", "DRAWSTYLE", "DRAWWIDTH", "ENABLED  ",
    "FILLCOLOR", "FILLSTYLE", "FONTBOLD ", "FONTITALI", "FONTNAME ", "FONTSIZE ", "FONTSTRIK",
    "FONTTRANS", "FONTUNDER", "FORECOLOR", "HEIGHT   ", "HELPCONTE", "ICON     ", "KEYPREVIE",
    "LEFT     ", "LINKMODE ", "LINKTOPIC", "MAXBUTTON", "MDICHILD ", "MINBUTTON", "MOUSEPOIN",
    "NAME     ", "PICTURE  ", "SCALEHEIG", "SCALELEFT", "SCALEMODE"};

// Every picture-box property that Visual Basic 3 writes before ScaleMode, and ScaleMode.
constexpr std::array<std::string_view, 38> kPictureBoxKeys = {
    "ALIGN    ", "AUTOREDRA", "AUTOSIZE ", "BACKCOLOR", "BORDERSTY", "CLIPCONTR", "DATAFIELD",
    "DATASOURC", "DRAGICON ", "DRAGMODE ", "DRAWMODE ", "DRAWSTYLE", "DRAWWIDTH", "ENABLED  ",
    "FILLCOLOR", "FILLSTYLE", "FONTBOLD ", "FONTITALI", "FONTNAME ", "FONTSIZE ", "FONTSTRIK",
    "FONTTRANS", "FONTUNDER", "FORECOLOR", "HEIGHT   ", "HELPCONTE", "INDEX    ", "LEFT     ",
    "LINKITEM ", "LINKMODE ", "LINKTIMEO", "LINKTOPIC", "MOUSEPOIN", "NAME     ", "PICTURE  ",
    "SCALEHEIG", "SCALELEFT", "SCALEMODE"};

struct StoredKey {
  std::string_view key;
  std::string SurfaceProperties::*field;
};

constexpr std::array<StoredKey, 17> kStoredKeys = {{
    {"AUTOREDRA", &SurfaceProperties::autoRedraw},
    {"BACKCOLOR", &SurfaceProperties::backColor},
    {"DRAWMODE ", &SurfaceProperties::drawMode},
    {"DRAWSTYLE", &SurfaceProperties::drawStyle},
    {"DRAWWIDTH", &SurfaceProperties::drawWidth},
    {"FILLCOLOR", &SurfaceProperties::fillColor},
    {"FILLSTYLE", &SurfaceProperties::fillStyle},
    {"FONTBOLD ", &SurfaceProperties::fontBold},
    {"FONTCHARS", &SurfaceProperties::fontCharset},
    {"FONTITALI", &SurfaceProperties::fontItalic},
    {"FONTNAME ", &SurfaceProperties::fontName},
    {"FONTSIZE ", &SurfaceProperties::fontSize},
    {"FONTSTRIK", &SurfaceProperties::fontStrikeThru},
    {"FONTTRANS", &SurfaceProperties::fontTransparent},
    {"FONTUNDER", &SurfaceProperties::fontUnderline},
    {"FORECOLOR", &SurfaceProperties::foreColor},
    {"SCALEMODE", &SurfaceProperties::scaleMode},
}};

}  // namespace

std::span<const std::string_view> FormPropertyKeys() {
  return kFormKeys;
}
std::span<const std::string_view> PictureBoxPropertyKeys() {
  return kPictureBoxKeys;
}

std::string* SurfaceField(SurfaceProperties& surface, std::string_view key, bool storeAutoRedraw) {
  if (key == "AUTOREDRA" && !storeAutoRedraw)
    return nullptr;
  for (const StoredKey& stored : kStoredKeys) {
    if (stored.key == key)
      return &(surface.*stored.field);
  }
  return nullptr;
}

bool EndsSurfaceProperties(FormDialect dialect, std::span<const std::string_view> keys,
                           std::string_view line, std::string_view key) {
  if (dialect == FormDialect::VisualBasic3)
    return !IsRecognisedKey(keys, key);
  const std::string_view text = TrimView(line);
  return StartsWithIgnoreCase(text, "BEGIN ") || EqualsIgnoreCase(text, "END") ||
         StartsWithIgnoreCase(text, "END ") || StartsWithIgnoreCase(text, "END'");
}

bool IsRecognisedKey(std::span<const std::string_view> keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace quorva
