// The shape and line controls of a window: rectangles that frame a group of controls (square
// or rounded, with a border colour and an optional fill) and straight lines. Each is a widget
// named like the control, below the window's other controls and deaf to the mouse, so that it
// draws where the layout puts it and its sunken frame can be drawn around it.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ui/twips_layout.h"

namespace quorva {

struct ShapeSpec {
  std::string_view name;
  TwipsRect rect;
  std::uint32_t border;  // a Basic colour (&HBBGGRR)
  std::optional<std::uint32_t> fill = std::nullopt;
  bool rounded = false;
};

// A line from (x1, y1) to (x2, y2), in twips.
struct LineSpec {
  std::string_view name;
  int x1, y1, x2, y2;
  std::uint32_t colour;
};

// Adds the shapes and lines as children of parent and to controls, under every other control.
void BuildFigures(QWidget& parent, std::span<const ShapeSpec> shapes,
                  std::span<const LineSpec> lines, float twipsPerPixel, Controls& controls);

// Gives a control's text the Basic colour.
void SetTextColour(QWidget& control, std::uint32_t colour);

// Gives a control's background the Basic colour.
void SetBackColour(QWidget& control, std::uint32_t colour);

}  // namespace quorva
