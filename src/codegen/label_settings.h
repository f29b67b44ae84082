// What the label generator collects about one label while it reads the label's block.
#pragma once

#include <string>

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
  std::string caption;
  std::string dataField;
  std::string dataSource;
  bool dataBound = false;
  std::string left, top, width, height;        // in the surface's units
  std::string widthTwips;                      // as the Width line gives it
  std::string fontName = "\"MS Sans Serif\"";  // the label's own font, as its lines give it
  std::string fontSize = "8.25";
  std::string tag;
  bool seen[static_cast<int>(LabelProperty::Count)] = {};
  bool changed[static_cast<int>(LabelProperty::Count)] = {};
  bool brushUsed = false;

  bool& Seen(LabelProperty p) { return seen[static_cast<int>(p)]; }
  bool& Changed(LabelProperty p) { return changed[static_cast<int>(p)]; }
  bool AnyChanged() const {
    for (bool c : changed) {
      if (c)
        return true;
    }
    return false;
  }
};

// The surface a label is drawn on: its qualifier S and its properties.
struct LabelSurface {
  std::string qualifier;  // formPrefix, or formPrefix & container & "."
  const SurfaceProperties* properties = nullptr;
};

}  // namespace quorva
