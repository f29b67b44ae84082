#include "codegen/shape_figures.h"

#include "basic/number_text.h"
#include "basic/val.h"
#include "codegen/property_values.h"
#include "codegen/statement_text.h"

namespace quorva {

namespace {

void AddRectangle(std::string& code, const DrawingSurface& surface, const ShapeSettings& shape) {
  const double left = Val(shape.left);
  const double top = Val(shape.top);
  AddStatement(code, 1,
               surface.qualifier + "Line(" + shape.left + ", " + shape.top + ")-(" +
                   NumberText(left + Val(shape.width)) + ", " +
                   NumberText(top + Val(shape.height)) + "), " + shape.borderColor + ", B");
}

// An ellipse in the shape's box with the given radius and aspect (height / width).
void AddCircle(std::string& code, const DrawingSurface& surface, const ShapeSettings& shape,
               double radius, const std::string& aspect) {
  const double width = Val(shape.width);
  const double height = Val(shape.height);
  AddStatement(code, 1,
               surface.qualifier + "Circle(" + NumberText(Val(shape.left) + width / 2) + ", " +
                   NumberText(Val(shape.top) + height / 2) + "), " +
                   NumberText(radius, Digits::Single) + ", " + shape.borderColor + ", , , " +
                   aspect);
}

}  // namespace

void MakeSquare(ShapeSettings& shape, const DrawingSurface& surface) {
  if (shape.madeSquare)
    return;
  shape.madeSquare = true;
  const double down = DownUnitInAcrossUnits(surface.properties->scaleMode);
  const double width = Val(shape.width);
  const double height = Val(shape.height) * down;  // in units across
  if (width > height) {
    shape.left = NumberText(Val(shape.left) + (width - height) / 2);
    shape.width = down == 1 ? shape.height : NumberText(height);
  } else {
    shape.top = NumberText(Val(shape.top) + (height - width) / 2 / down);
    shape.height = down == 1 ? shape.width : NumberText(width / down);
  }
}

void AddPlainFigure(std::string& code, const DrawingSurface& surface, ShapeSettings& shape) {
  // The radius and the aspect measure the figure as it lies on the surface, in units across.
  const double down = DownUnitInAcrossUnits(surface.properties->scaleMode);
  const double width = Val(shape.width);
  const double height = Val(shape.height) * down;
  switch (shape.Kind()) {
    case '1':
      MakeSquare(shape, surface);
      [[fallthrough]];
    case '0':
      AddRectangle(code, surface, shape);
      break;
    case '2':
      // An oval without width or height has no aspect: there is nothing to draw.
      if (width != 0 && height != 0) {
        AddCircle(code, surface, shape, width > height ? width / 2 : height / 2,
                  NumberText(height / width));
      }
      break;
    case '3':
      AddCircle(code, surface, shape, width < height ? width / 2 : height / 2, "1");
      break;
    default:
      break;
  }
}

}  // namespace quorva
