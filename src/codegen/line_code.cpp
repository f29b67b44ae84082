#include "codegen/line_code.h"

#include "basic/text.h"
#include "basic/val.h"
#include "codegen/drawing_surface.h"
#include "codegen/property_values.h"
#include "codegen/statement_text.h"

namespace quorva {

namespace {

struct LineSettings {
  std::string borderColor;
  std::string x1, y1, x2, y2;  // in the surface's units
  PenFlags seen = {};          // the block has a line for the property
  PenFlags changed = {};       // a statement changed the surface's property
};

// Reads one property line; true at the Y2 line, the last of a Line control.
bool ReadProperty(Application& app, const DrawingSurface& surface, LineSettings& line,
                  const PropertyLine& property) {
  const SurfaceProperties& sp = *surface.properties;
  std::string& code = app.conversion.generatedCode;
  const std::string& key = property.key;
  const std::string& value = property.value;
  if (key == "BORDERCOLOR") {
    line.borderColor = value;
  } else if (key == "BORDERSTYLE") {
    const std::string drawStyle = BorderStyleToDrawStyle(value);
    if (!SameFirstCharacter(drawStyle, sp.drawStyle)) {
      AddStatement(code, 1, SetProperty(surface, "DrawStyle", drawStyle));
      Flag(line.changed, PenProperty::DrawStyle) = true;
    }
    Flag(line.seen, PenProperty::DrawStyle) = true;
  } else if (key == "BORDERWIDTH") {
    if (!SameNumber(sp.drawWidth, value)) {
      AddStatement(code, 1, SetProperty(surface, "DrawWidth", value));
      Flag(line.changed, PenProperty::DrawWidth) = true;
    }
    Flag(line.seen, PenProperty::DrawWidth) = true;
  } else if (key == "DRAWMODE") {
    if (!SameNumber(sp.drawMode, value)) {
      AddStatement(code, 1, SetProperty(surface, "DrawMode", value));
      Flag(line.changed, PenProperty::DrawMode) = true;
    }
    Flag(line.seen, PenProperty::DrawMode) = true;
  } else if (key == "X1") {
    line.x1 = InSurfaceUnits(app, surface, value, Axis::Across);
  } else if (key == "X2") {
    line.x2 = InSurfaceUnits(app, surface, value, Axis::Across);
  } else if (key == "Y1") {
    line.y1 = InSurfaceUnits(app, surface, value, Axis::Down);
  } else if (key == "Y2") {
    line.y2 = InSurfaceUnits(app, surface, value, Axis::Down);
    return true;
  }
  return false;
}

// A line's own defaults where its block states nothing: solid, one pixel wide, Copy Pen.
void AddDefaultPen(std::string& code, const DrawingSurface& surface, LineSettings& line) {
  const SurfaceProperties& sp = *surface.properties;
  const std::string solid = BorderStyleToDrawStyle(kSolidBorderStyle);
  if (!Flag(line.seen, PenProperty::DrawStyle) && !SameFirstCharacter(sp.drawStyle, solid)) {
    AddStatement(code, 1, SetProperty(surface, "DrawStyle", solid));
    Flag(line.changed, PenProperty::DrawStyle) = true;
  }
  if (!Flag(line.seen, PenProperty::DrawWidth) && Val(sp.drawWidth) != 1) {
    AddStatement(code, 1, SetProperty(surface, "DrawWidth", "1"));
    Flag(line.changed, PenProperty::DrawWidth) = true;
  }
  if (!Flag(line.seen, PenProperty::DrawMode) && Val(sp.drawMode) != 13) {
    AddStatement(code, 1, SetProperty(surface, "DrawMode", kCopyPenMode));
    Flag(line.changed, PenProperty::DrawMode) = true;
  }
}

void DrawLine(Application& app, const DrawingSurface& surface, LineSettings& line) {
  std::string& code = app.conversion.generatedCode;
  // A form file leaves out a coordinate at its default, 0.
  for (std::string* coordinate : {&line.x1, &line.y1, &line.x2, &line.y2}) {
    if (coordinate->empty())
      *coordinate = InSurfaceUnits(app, surface, "0", Axis::Across);
  }
  AddDefaultPen(code, surface, line);
  const std::string colour = line.borderColor.size() > 2 ? line.borderColor : "&H80000008&";
  AddStatement(code, 1,
               surface.qualifier + "Line (" + line.x1 + ", " + line.y1 + ")-(" + line.x2 + ", " +
                   line.y2 + "), " + colour);
  AddRestoreBlock(code, surface, line.changed);
}

}  // namespace

void GenerateLineCode(Application& app, const std::string& entry, LineReader& form) {
  const std::string name(Mid(entry, 6));
  AddReplacesComment(app, name);
  const DrawingSurface surface = OpenDrawingSurface(app, name);
  LineSettings line;
  std::string text;
  while (form.ReadLine(text)) {
    const PropertyLine property = SplitPropertyLine(text);
    // Y2 is a Line's last property; a block without it ends with Y2 at its default.
    if (property.key == "END" || ReadProperty(app, surface, line, property)) {
      DrawLine(app, surface, line);
      return;
    }
  }
}

}  // namespace quorva
