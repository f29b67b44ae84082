#include "formfile/surface_defaults.h"

#include "basic/text.h"

namespace quorva {

namespace {

void Default(std::string& field, std::string_view text) {
  if (field.empty())
    field = text;
}

}  // namespace

void ApplySurfaceDefaults(SurfaceProperties& surface, SurfaceKind kind) {
  if (kind == SurfaceKind::Form)
    Default(surface.autoRedraw, "0 'False");
  Default(surface.backColor, "&H80000005");
  Default(surface.drawMode, "13 '-Copy Pen");
  Default(surface.drawStyle, "0 '-Solid");
  Default(surface.drawWidth, "1");
  Default(surface.fillColor, "&H00000000");
  Default(surface.fillStyle, "1 '-Transparent");
  Default(surface.fontBold, "-1 'True");
  Default(surface.fontItalic, "0 'False");
  Default(surface.fontName, StripLineBreaks("\"MS Sans Serif\""));
  Default(surface.fontSize, "8.25");
  Default(surface.fontStrikeThru, "0 'False");
  Default(surface.fontTransparent, "-1 'True");
  Default(surface.fontUnderline, "0 'False");
  Default(surface.foreColor, "&H80000008");
  Default(surface.scaleMode, "1 'Twip");
}

}  // namespace quorva
