#include "codegen/shape_drawing.h"

#include "codegen/statement_text.h"

namespace quorva {

void SetFill(ShapeDrawing& d, PenProperty property, std::string_view word,
             const std::string& value) {
  AddStatement(d.code(), 1, SetProperty(d.surface, word, value));
  d.shape.Changed(property) = true;
}

void SetBackColourFill(ShapeDrawing& d) {
  SetFill(d, PenProperty::FillColor, "FillColor", d.shape.backColor);
  SetFill(d, PenProperty::FillStyle, "FillStyle", "0 'Solid Style for BackColor");
}

}  // namespace quorva
