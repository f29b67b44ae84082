// What line and shape code share: the surface a control is drawn on, its property lines, the
// default pen settings and the restore block.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "codegen/property_values.h"
#include "conversion/application.h"
#include "formfile/surface_properties.h"

namespace quorva {

// The surface a line or shape is drawn on, and the names the generated code gives it.
struct DrawingSurface {
  std::string container;  // the picture box holding the control, or empty
  bool inPictureBox = false;
  std::string qualifier;      // S: formPrefix, or formPrefix & container & "."
  std::string object;         // what the support routines receive: the form or the picture box
  std::string unitsFunction;  // "UntToPxl!(" or "UntToPxlPic!("
  const SurfaceProperties* properties = nullptr;
};

// The surface properties line and shape code may change, in the order they are restored.
enum class PenProperty { DrawStyle, DrawWidth, DrawMode, FillColor, FillStyle, Count };
using PenFlags = std::array<bool, static_cast<std::size_t>(PenProperty::Count)>;

// The flag of one property.
inline bool& Flag(PenFlags& flags, PenProperty p) {
  return flags[static_cast<std::size_t>(p)];
}
inline bool Flag(const PenFlags& flags, PenProperty p) {
  return flags[static_cast<std::size_t>(p)];
}

// The BorderStyle of a line or shape whose block does not state one.
inline constexpr std::string_view kSolidBorderStyle = "1 - Solid";
// The DrawMode statement's value for a control whose block does not state one.
inline constexpr std::string_view kCopyPenMode = "13 '- Copy Pen";

// Appends LB "'This code replaces " name LB to the generated code.
void AddReplacesComment(Application& app, const std::string& name);

// The surface of the control named name (Box.Name for one in a picture box); for a picture box
// loads its properties into pictureSurface and completes them with the defaults.
DrawingSurface OpenDrawingSurface(Application& app, const std::string& name);

// A coordinate or size in twips expressed in the surface's units (unchanged for twips).
std::string InSurfaceUnits(const Application& app, const DrawingSurface& surface,
                           const std::string& twips, Axis axis);

// S & word & " = " & value: the statement that sets one surface property.
std::string SetProperty(const DrawingSurface& surface, std::string_view word,
                        std::string_view value);

// The statement that puts the surface's saved FillColor back.
std::string ResetFillColor(const DrawingSurface& surface);

// One property line of a control's block: the upper-cased name and the trimmed value.
struct PropertyLine {
  std::string key;
  std::string value;
};
PropertyLine SplitPropertyLine(std::string_view line);

// Appends the restore block: a heading and, for each changed property, the statement that
// puts the surface's saved value back. Nothing when no property changed.
void AddRestoreBlock(std::string& code, const DrawingSurface& surface, const PenFlags& changed);

}  // namespace quorva
