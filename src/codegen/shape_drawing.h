// The shape being drawn, and the fill statements its figures share.
#pragma once

#include <string>
#include <string_view>

#include "codegen/drawing_surface.h"
#include "codegen/shape_settings.h"
#include "conversion/application.h"

namespace quorva {

// The shape being drawn and where its statements go.
struct ShapeDrawing {
  Application& app;
  const DrawingSurface& surface;
  ShapeSettings& shape;

  std::string& code() { return app.conversion.generatedCode; }
};

// Appends S & word & " = " & value for FillColor or FillStyle and marks the property changed.
void SetFill(ShapeDrawing& d, PenProperty property, std::string_view word,
             const std::string& value);

// Sets the shape's back colour as a solid fill.
void SetBackColourFill(ShapeDrawing& d);

}  // namespace quorva
