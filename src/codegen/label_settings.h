// What the label generator collects about one label while it reads the label's block.
#pragma once

#include <string>
#include <string_view>

#include "formfile/surface_properties.h"

namespace quorva {

// The surface properties a label's code may change, in the order their restore lines follow.
enum class LabelProperty {
  FontBold,
  FontItalic,
  FontName,
  FontSize,
  FontStrikeThru,
  FontUnderline,
  ForeColor,
  FontTransparent,
  FillStyle,
  FontCharset,
  Count
};

struct LabelSettings {
  std::string name;       // Name, Name(n), Box.Name or Box.Name(n)
  std::string container;  // the picture box holding the label, or empty
  bool inPictureBox = false;
  std::string alignFlag = "DT_LEFT";
  std::string autoSizeFlag;
  std::string wrapFlag = "DT_SINGLELINE";
  std::string backColor;  // kept only when it differs from the surface's
  bool backColorSeen = false;
  int backStyle = 1;
  int borderStyle = 0;
  bool sunkenBorder = false;  // Appearance 3D: a border is drawn sunken, two pixels wide
  bool useMnemonic = true;    // "&" marks an access key; false: it is drawn as it is
  std::string caption;
  std::string dataField;
  std::string dataSource;
  bool dataBound = false;
  std::string left, top, width, height;        // in the surface's units
  std::string widthTwips;                      // as the Width line gives it
  std::string fontName = "\"MS Sans Serif\"";  // the label's own font, as its lines give it
  std::string fontSize = "8.25";
  std::string fontCharset;  // the label's Charset, when its font block gives one
  std::string tag;
  bool seen[static_cast<int>(LabelProperty::Count)] = {};
  bool changed[static_cast<int>(LabelProperty::Count)] = {};
  bool brushUsed = false;

  bool& Seen(LabelProperty p) { return seen[static_cast<int>(p)]; }
  bool& Changed(LabelProperty p) { return changed[static_cast<int>(p)]; }
  // The border's width on each side in pixels: none, the flat frame, the sunken edge.
  int BorderPixels() const { return borderStyle == 0 ? 0 : sunkenBorder ? 2 : 1; }
  bool AnyChanged() const {
    for (bool c : changed) {
      if (c)
        return true;
    }
    return false;
  }
};

// The character set of a font whose block names none: the Western one.
inline constexpr std::string_view kDefaultCharset = "0";

// The surface's character set, as its restore statement writes it back.
inline std::string SurfaceCharset(const SurfaceProperties& surface) {
  return surface.fontCharset.empty() ? std::string(kDefaultCharset) : surface.fontCharset;
}

// The surface a label is drawn on: its qualifier S and its properties.
struct LabelSurface {
  std::string qualifier;  // formPrefix, or formPrefix & container & "."
  const SurfaceProperties* properties = nullptr;
};

}  // namespace quorva
