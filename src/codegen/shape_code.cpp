#include "codegen/shape_code.h"

#include "basic/text.h"
#include "basic/val.h"
#include "codegen/drawing_surface.h"
#include "codegen/property_values.h"
#include "codegen/rounded_figure.h"
#include "codegen/shape_figures.h"
#include "codegen/shape_settings.h"
#include "codegen/statement_text.h"
#include "codegen/three_d.h"

namespace quorva {

namespace {

// Reads one property line; true at the Width line, the last of a Shape control.
bool ReadProperty(ShapeDrawing& d, const PropertyLine& property) {
  ShapeSettings& shape = d.shape;
  const SurfaceProperties& sp = *d.surface.properties;
  const std::string& key = property.key;
  const std::string& value = property.value;
  const auto converted = [&](Axis axis) { return InSurfaceUnits(d.app, d.surface, value, axis); };
  if (key == "BACKCOLOR") {
    shape.backColor = value;
  } else if (key == "BACKSTYLE") {
    shape.backStyle = value;
  } else if (key == "BORDERCOLOR") {
    shape.borderColor = value;
  } else if (key == "FILLCOLOR") {
    shape.fillColor = value;
  } else if (key == "FILLSTYLE") {
    shape.fillStyle = value;
  } else if (key == "BORDERSTYLE") {
    const std::string drawStyle = BorderStyleToDrawStyle(value);
    if (!SameFirstCharacter(drawStyle, sp.drawStyle)) {
      AddStatement(shape.pendingDrawStyleLine, 1, SetProperty(d.surface, "DrawStyle", drawStyle));
      shape.Changed(PenProperty::DrawStyle) = true;
    }
    shape.borderStyle = value;
    shape.Seen(PenProperty::DrawStyle) = true;
  } else if (key == "BORDERWIDTH") {
    if (!SameNumber(sp.drawWidth, value)) {
      AddStatement(d.code(), 1, SetProperty(d.surface, "DrawWidth", value));
      shape.Changed(PenProperty::DrawWidth) = true;
    }
    shape.borderWidth = Val(value);
    shape.Seen(PenProperty::DrawWidth) = true;
  } else if (key == "DRAWMODE") {
    if (!SameNumber(sp.drawMode, value)) {
      AddStatement(shape.pendingDrawModeLine, 1, SetProperty(d.surface, "DrawMode", value));
      shape.Changed(PenProperty::DrawMode) = true;
    }
    shape.Seen(PenProperty::DrawMode) = true;
  } else if (key == "HEIGHT") {
    shape.height = converted(Axis::Down);
  } else if (key == "LEFT") {
    shape.left = converted(Axis::Across);
  } else if (key == "TOP") {
    shape.top = converted(Axis::Down);
  } else if (key == "WIDTH") {
    shape.width = converted(Axis::Across);
    return true;
  } else if (key == "SHAPE") {
    shape.shapeKind = value;
  } else if (key == "TAG") {
    shape.tag = value;
  }
  return false;
}

// Rectangles and squares get a 3D frame when the option or the Tag asks for one.
void AddFrame(ShapeDrawing& d) {
  ShapeSettings& shape = d.shape;
  const std::string upperTag = UCase(shape.tag);
  const bool tagged = upperTag.find("3D") != std::string::npos;
  if ((shape.Kind() != '0' && shape.Kind() != '1') || (!d.app.settings.threeDAllRects && !tagged))
    return;
  // A square's frame goes around the square that is drawn, not around the control's box.
  if (shape.Kind() == '1')
    MakeSquare(shape, d.surface);
  const bool recessed = upperTag.find("3D+") == std::string::npos;
  const SurfaceProperties& sp = *d.surface.properties;
  if (AddThreeDFrame(d.app, d.app.conversion.formPrefix + d.surface.container, shape.name,
                     shape.left, shape.top, shape.width, shape.height, recessed, Val(sp.drawWidth),
                     sp.scaleMode))
    d.app.conversion.threeDGenerated = true;
}

// The shape's own defaults where its block states nothing, and the pen statements a figure
// drawn with the graphics methods needs before it is drawn.
void ApplyDefaults(ShapeDrawing& d) {
  ShapeSettings& shape = d.shape;
  const SurfaceProperties& sp = *d.surface.properties;
  std::string& code = d.code();
  if (shape.shapeKind.empty())
    shape.shapeKind = "0 'Rectangle";
  AddFrame(d);
  if (shape.backColor.empty() && !SameNumber(sp.backColor, "&H80000005"))
    shape.backColor = "&H80000005";
  if (shape.backStyle.empty())
    shape.backStyle = "0";
  if (shape.fillColor.empty()) {
    // Black is the shape's default; the surface needs it set only when it has another.
    const bool surfaceBlack = SameNumber(sp.fillColor, "&H00000000");
    shape.fillColor = "&H00000000";
    if (!surfaceBlack)
      SetFill(d, PenProperty::FillColor, "FillColor", shape.fillColor);
  }
  if (shape.fillStyle.empty()) {
    // Transparent is the shape's default; the surface needs it set only when it has another.
    shape.fillStyle = "1";
    if (Val(sp.fillStyle) != 1)
      SetFill(d, PenProperty::FillStyle, "FillStyle", shape.fillStyle);
  }
  if (shape.borderColor.empty())
    shape.borderColor = "&H80000008";
  if (!shape.Seen(PenProperty::DrawWidth)) {
    if (Val(sp.drawWidth) != 1) {
      AddStatement(code, 1, SetProperty(d.surface, "DrawWidth", "1"));
      shape.Changed(PenProperty::DrawWidth) = true;
    }
    shape.borderWidth = 1;
  }
  if (!shape.Seen(PenProperty::DrawStyle)) {
    const std::string solid = BorderStyleToDrawStyle(kSolidBorderStyle);
    if (!SameFirstCharacter(sp.drawStyle, solid)) {
      AddStatement(shape.pendingDrawStyleLine, 1, SetProperty(d.surface, "DrawStyle", solid));
      shape.Changed(PenProperty::DrawStyle) = true;
    }
    shape.borderStyle = kSolidBorderStyle;
  }
  if (shape.Changed(PenProperty::DrawStyle) && !shape.Rounded()) {
    code += shape.pendingDrawStyleLine;
    shape.pendingDrawStyleLine.clear();
  }
  if (!shape.Seen(PenProperty::DrawMode)) {
    if (Val(sp.drawMode) != 13) {
      AddStatement(code, 1, SetProperty(d.surface, "DrawMode", kCopyPenMode));
      shape.Changed(PenProperty::DrawMode) = true;
    }
  } else if (shape.Changed(PenProperty::DrawMode) && !shape.Rounded()) {
    code += shape.pendingDrawModeLine;
    shape.pendingDrawModeLine.clear();
  }
}

// Fills the figure with its back colour where it is opaque and differs from the surface.
void AddBackFill(ShapeDrawing& d) {
  ShapeSettings& shape = d.shape;
  if (shape.backColor.size() <= 2 || Left(shape.backStyle, 1) == "0" ||
      SameNumber(shape.backColor, d.surface.properties->backColor)) {
    return;
  }
  SetBackColourFill(d);
  if (shape.Rounded())
    AddRoundedBackFill(d);
  else
    AddPlainFigure(d.code(), d.surface, shape);
}

// Sets the fill pattern for the outline's drawing. Where the pattern's colour is the
// surface's, the surface's fill colour is put back where the back fill changed it, and the
// shape's own fill style is set wherever it differs from the surface's.
void SetFillPattern(ShapeDrawing& d) {
  ShapeSettings& shape = d.shape;
  const SurfaceProperties& sp = *d.surface.properties;
  if (shape.fillColor.size() <= 2 || Left(shape.fillStyle, 1) == "1")
    return;
  const bool ownStyle = !SameNumber(shape.fillStyle, sp.fillStyle);
  if (!SameNumber(shape.fillColor, sp.fillColor)) {
    SetFill(d, PenProperty::FillColor, "FillColor", shape.fillColor);
    SetFill(d, PenProperty::FillStyle, "FillStyle", shape.fillStyle);
  } else if (shape.FillChanged()) {
    AddStatement(d.code(), 1, ResetFillColor(d.surface));
    AddStatement(d.code(), 1,
                 SetProperty(d.surface, "FillStyle", ownStyle ? shape.fillStyle : sp.fillStyle));
    shape.Changed(PenProperty::FillColor) = false;
    shape.Changed(PenProperty::FillStyle) = ownStyle;
  } else if (ownStyle) {
    SetFill(d, PenProperty::FillStyle, "FillStyle", shape.fillStyle);
  }
}

void DrawShape(ShapeDrawing& d) {
  // A form file leaves out a coordinate at its default, 0.
  ShapeSettings& shape = d.shape;
  for (std::string* coordinate : {&shape.left, &shape.top, &shape.width, &shape.height}) {
    if (coordinate->empty())
      *coordinate = InSurfaceUnits(d.app, d.surface, "0", Axis::Across);
  }
  ApplyDefaults(d);
  if (NeedsDashedProcedure(d)) {
    AddDashedRoundedFigure(d);
  } else {
    AddBackFill(d);
    SetFillPattern(d);
    if (d.shape.Rounded())
      AddRoundedOutline(d);
    else
      AddPlainFigure(d.code(), d.surface, d.shape);
  }
  AddRestoreBlock(d.code(), d.surface, d.shape.changed);
}

}  // namespace

void GenerateShapeCode(Application& app, const std::string& entry, LineReader& form) {
  ShapeSettings shape;
  shape.name = std::string(Mid(entry, 7));
  AddReplacesComment(app, shape.name);
  const DrawingSurface surface = OpenDrawingSurface(app, shape.name);
  ShapeDrawing d{app, surface, shape};
  std::string text;
  while (form.ReadLine(text)) {
    const PropertyLine property = SplitPropertyLine(text);
    // Width is a Shape's last property; a block without it ends with Width at its default.
    if (property.key == "END" || ReadProperty(d, property)) {
      DrawShape(d);
      return;
    }
  }
}

}  // namespace quorva
