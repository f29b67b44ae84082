#include "codegen/rounded_figure.h"

#include <cmath>
#include <string_view>

#include "basic/number_text.h"
#include "basic/text.h"
#include "basic/val.h"
#include "codegen/api_names.h"
#include "codegen/property_values.h"
#include "codegen/shape_figures.h"
#include "codegen/statement_text.h"

namespace quorva {

namespace {

// The spellings of the API function in the die% declaration's comment.
constexpr std::string_view kFloodFillUpper = "ExtFloodFill";
constexpr std::string_view kFloodFillLower = "ExtFloodfill";

constexpr std::string_view kDrawComment = ") 'Draw Rect.";
constexpr std::string_view kFinallyComment = ") 'Finally Draw Rect. using desired Border ";

void ComputeGeometry(ShapeDrawing& d) {
  ShapeSettings& shape = d.shape;
  RoundedGeometry& g = shape.geometry;
  if (shape.Kind() == '5') {
    MakeSquare(shape, d.surface);
    g.cornerRadius = NumberText(Val(shape.height) / 8);
  } else {
    const double height = Val(shape.height);
    const double width = Val(shape.width);
    g.cornerRadius = NumberText((height < width ? height : width) / 8);
  }
  // The routine's outline runs through the box's outermost pixels, as a Shape control's does:
  // its right and bottom sides one pixel inside the box's far edges, its top at the box's.
  const auto pixel = [&](Axis axis) {
    return Val(ConvertTwipsToScale(NumberText(d.app.twipsPerPixel, Digits::Single),
                                   d.surface.properties->scaleMode, d.app.twipsPerPixel, axis));
  };
  const double across = pixel(Axis::Across);
  const double down = pixel(Axis::Down);
  const double radius = Val(g.cornerRadius);
  g.innerWidth = NumberText(Val(shape.width) - 2 * radius - across);
  shape.height = NumberText(Val(shape.height) - 2 * radius - down);
  g.startY = NumberText(Val(shape.top) + Val(shape.height) + radius);
  g.startX = NumberText(Val(shape.left) + Val(shape.width) - across);
  g.fillX = NumberText(std::floor(Val(g.startX) - Val(g.innerWidth) / 2 - radius));
  g.fillY = NumberText(std::floor(Val(g.startY) - Val(shape.height) / 2));
}

// Begins the drawing of the rounded figure: the die% declaration the paint routine needs once,
// the geometry and the comment that explains the routine's arguments.
void StartFigure(ShapeDrawing& d, bool tabbedDim, std::string_view dimSpelling) {
  ConversionState& state = d.app.conversion;
  if (!state.floodFillDimEmitted) {
    AddLineAsIs(d.code(), tabbedDim ? 1 : 0,
                "Dim " + ApiNames(d.app.project.version->texts).floodResult +
                    " 'variable to call " + std::string(dimSpelling));
    state.floodFillDimEmitted = true;
  }
  if (!d.shape.geometryDone) {
    ComputeGeometry(d);
    d.shape.geometryDone = true;
  }
  AddLineAsIs(d.code(), 1,
              "'Rectangle: (" + std::string(d.surface.inPictureBox ? "PctBox" : "Frm") +
                  ", Width-(2*corner radius), Ht.-(2*corner radius), Y Btm. rt.-radius, X Btm. "
                  "rt., corner radius, borderwidth, bordercolor)");
}

void AddCall(ShapeDrawing& d, const std::string& colour, std::string_view comment) {
  const bool box = d.surface.inPictureBox;
  const RoundedGeometry& g = d.shape.geometry;
  AddStatement(d.code(), 1,
               std::string(box ? "Call DrawRndedRectPic(" : "Call DrawRndedRect(") +
                   d.surface.object + ", " + g.innerWidth + ", " + d.shape.height + ", " +
                   g.startY + ", " + g.startX + ", " + g.cornerRadius + ", " +
                   NumberText(d.shape.borderWidth) + ", " + colour + std::string(comment));
  (box ? d.app.conversion.needDrawRndedRectPic : d.app.conversion.needDrawRndedRect) = true;
}

void ShowDrawModeMessage(ShapeDrawing& d) {
  const std::string lb(LB);
  const std::string product(ProductTitle);
  const std::string figure = d.shape.Kind() == '4' ? "Rectangle" : "Square";
  d.app.platform.dialogs.Message(
      d.shape.name + " is a Rounded " + figure + " which is being converted to VB code." + lb + lb +
          product +
          " is not able to perfectly duplicate the DrawMode effect on this type of control." + lb +
          lb + product + " will add a line of code for DrawMode, but it will be commented out:" +
          lb + lb + "'" + d.shape.pendingDrawModeLine + lb +
          "You can experiment with this line of code to see its effect ",
      Icon::Information);
}

// The figure's first call, and the DrawMode it cannot reproduce, commented out.
void AddFirstCall(ShapeDrawing& d) {
  AddCall(d, d.shape.borderColor, kDrawComment);
  if (d.shape.Changed(PenProperty::DrawMode) && Trim(d.shape.pendingDrawModeLine).size() > 2) {
    ShowDrawModeMessage(d);
    d.code() += "'" + d.shape.pendingDrawModeLine;
  }
}

// mode 0 fills up to a border of the colour, 1 fills the area that has the colour.
void AddFloodFill(ShapeDrawing& d, const std::string& colour, int mode, std::string_view comment) {
  const RoundedGeometry& g = d.shape.geometry;
  const std::string units = d.surface.unitsFunction + d.surface.object + ")";
  // The units function measures across: the point's y is given in units across.
  const double down = DownUnitInAcrossUnits(d.surface.properties->scaleMode);
  const std::string fillY = down == 1 ? g.fillY : NumberText(Val(g.fillY) * down);
  const ApiNames api(d.app.project.version->texts);
  AddStatement(d.code(), 1,
               api.floodResult + " = " + api.Call("ExtFloodfill") + "(" + d.surface.qualifier +
                   "hDC, " + g.fillX + " / " + units + ", " + fillY + " / " + units + ", " +
                   ApiColour(colour) + ", " + std::to_string(mode) + ") " + std::string(comment));
  (d.surface.inPictureBox ? d.app.conversion.needUntToPxlPic : d.app.conversion.needUntToPxl) =
      true;
}

bool HasBackColour(const ShapeDrawing& d) {
  const ShapeSettings& shape = d.shape;
  return Trim(shape.backColor).size() > 1 &&
         !SameNumber(shape.backColor, d.surface.properties->backColor) &&
         Left(shape.backStyle, 1) != "0";
}

// A pattern of any colour, black included: the surface's fill colour can be the shape's.
bool HasFillPattern(const ShapeDrawing& d) {
  return Val(d.shape.fillStyle) != 1;
}

// Draws the figure solid, ready for a flood fill.
void StartSolidDrawing(ShapeDrawing& d, std::string_view dimSpelling) {
  ShapeSettings& shape = d.shape;
  AddStatement(d.code(), 1, SetProperty(d.surface, "DrawStyle", "0 'Solid"));
  // The dashed style is set again before the last call, also when the surface has it.
  shape.Changed(PenProperty::DrawStyle) = true;
  if (shape.pendingDrawStyleLine.empty()) {
    AddStatement(shape.pendingDrawStyleLine, 1,
                 SetProperty(d.surface, "DrawStyle", BorderStyleToDrawStyle(shape.borderStyle)));
  }
  StartFigure(d, true, dimSpelling);
  AddFirstCall(d);
}

// Erases the solid border with the surface's back colour and draws the figure's own.
void RedrawBorder(ShapeDrawing& d) {
  const bool box = d.surface.inPictureBox;
  AddCall(d, d.surface.properties->backColor,
          std::string(") 'ReDraw Rect. using ") + (box ? "PictBox" : "Form") + " BackColor ");
  d.code() += d.shape.pendingDrawStyleLine;
  d.shape.pendingDrawStyleLine.clear();
  AddCall(d, d.shape.borderColor, kFinallyComment);
}

}  // namespace

bool NeedsDashedProcedure(const ShapeDrawing& d) {
  const double style = Val(d.shape.borderStyle);
  return d.shape.Rounded() && style != 1 && style != 6 && (HasBackColour(d) || HasFillPattern(d));
}

void AddDashedRoundedFigure(ShapeDrawing& d) {
  ShapeSettings& shape = d.shape;
  const SurfaceProperties& sp = *d.surface.properties;
  if (HasBackColour(d)) {
    StartSolidDrawing(d, d.surface.inPictureBox ? kFloodFillUpper : kFloodFillLower);
    if (!SameNumber(shape.backColor, sp.fillColor)) {
      SetBackColourFill(d);
    } else if (Val(sp.fillStyle) != 0) {
      // The back colour is the surface's fill colour, but the surface's fill is not solid: the
      // flood fill would leave the figure empty or hatched.
      SetFill(d, PenProperty::FillStyle, "FillStyle", "0 'Solid Style for BackColor");
    }
    AddFloodFill(d, shape.borderColor, 0, "'Look-for-border (backcolor) fill");
    if (HasFillPattern(d)) {
      if (!SameNumber(shape.fillColor, sp.fillColor) || shape.Changed(PenProperty::FillColor))
        SetFill(d, PenProperty::FillColor, "FillColor", shape.fillColor);
      if (!SameNumber(shape.fillStyle, sp.fillStyle) || shape.Changed(PenProperty::FillStyle))
        SetFill(d, PenProperty::FillStyle, "FillStyle", shape.fillStyle);
      AddFloodFill(d, shape.borderColor, 0, "'Look-for-border (backcolor) fill");
    }
  } else {
    StartSolidDrawing(d, kFloodFillLower);
    SetFill(d, PenProperty::FillColor, "FillColor", shape.fillColor);
    SetFill(d, PenProperty::FillStyle, "FillStyle", shape.fillStyle);
    AddFloodFill(d, shape.borderColor, 0, "'Look-for-border (fillcolor) fill");
  }
  RedrawBorder(d);
}

void AddRoundedBackFill(ShapeDrawing& d) {
  const bool tabbedDim = !(d.shape.Kind() == '4' && d.surface.inPictureBox);
  StartFigure(d, tabbedDim, kFloodFillUpper);
  AddFirstCall(d);
  d.shape.backFillDone = true;
  AddFloodFill(d, d.shape.borderColor, 0, "'Do a backcolor floodfill");
}

void AddRoundedOutline(ShapeDrawing& d) {
  ShapeSettings& shape = d.shape;
  // The routine draws an outline only: a pattern that is the surface's own fill (nothing
  // changed for it) needs the flood fill too.
  const bool fills = shape.FillChanged() || HasFillPattern(d);
  if (shape.backFillDone) {
    if (fills)
      AddFloodFill(d, shape.backColor, 1, "'FloodFill shape with FillStyle/Color");
    return;
  }
  StartFigure(d, true, kFloodFillUpper);
  AddFirstCall(d);
  if (!fills)
    return;
  std::string_view comment = "'Do a look-for-border floodfill";
  if (d.surface.inPictureBox) {
    comment = shape.Kind() == '4' ? "'Do a backcolor floodfill" : "'Do a fillcolor/style floodfill";
  }
  AddFloodFill(d, shape.borderColor, 0, comment);
}

}  // namespace quorva
