// The drawing properties of one drawing surface (the form or one picture box), held as the
// text that follows "=" in the form file; empty where the form file does not state them.
#pragma once

#include <string>

namespace quorva {

struct SurfaceProperties {
  std::string autoRedraw;  // read for the form only
  std::string backColor;
  std::string drawMode;
  std::string drawStyle;
  std::string drawWidth;
  std::string fillColor;
  std::string fillStyle;
  std::string fontBold;
  std::string fontCharset;  // a Font block's Charset; empty where there is none (0, Western)
  std::string fontItalic;
  std::string fontName;
  std::string fontSize;
  std::string fontStrikeThru;
  std::string fontTransparent;
  std::string fontUnderline;
  std::string foreColor;
  std::string scaleMode;

  bool operator==(const SurfaceProperties&) const = default;
};

}  // namespace quorva
