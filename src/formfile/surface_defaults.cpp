#include "formfile/surface_defaults.h"

namespace quorva {

namespace {

void Default(std::string& field, std::string_view text) {
  if (field.empty())
    field = text;
}

}  // namespace

void ApplySurfaceDefaults(SurfaceProperties& surface, SurfaceKind kind,
                          const FormDefaults& defaults) {
  if (kind == SurfaceKind::Form)
    Default(surface.autoRedraw, defaults.autoRedraw);
  Default(surface.backColor, defaults.surfaceBackColor);
  Default(surface.drawMode, defaults.drawMode);
  Default(surface.drawStyle, defaults.drawStyle);
  Default(surface.drawWidth, defaults.drawWidth);
  Default(surface.fillColor, defaults.fillColor);
  Default(surface.fillStyle, defaults.fillStyle);
  Default(surface.fontBold, defaults.fontBold);
  Default(surface.fontItalic, defaults.fontItalic);
  Default(surface.fontName, defaults.fontName);
  Default(surface.fontSize, defaults.fontSize);
  Default(surface.fontStrikeThru, defaults.fontStrikeThru);
  Default(surface.fontTransparent, defaults.fontTransparent);
  Default(surface.fontUnderline, defaults.fontUnderline);
  Default(surface.fontCharset, defaults.fontCharset);
  Default(surface.foreColor, defaults.foreColor);
  Default(surface.scaleMode, defaults.scaleMode);
}

void ApplySurfaceDefaults(SurfaceProperties& surface, SurfaceKind kind) {
  ApplySurfaceDefaults(surface, kind, kVisualBasic3Defaults);
}

}  // namespace quorva
