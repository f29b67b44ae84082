#include "codegen/drawing_surface.h"

#include <algorithm>

#include "basic/text.h"
#include "codegen/picture_surface.h"
#include "codegen/property_values.h"
#include "codegen/statement_text.h"
#include "formfile/property_line.h"

namespace quorva {

void AddReplacesComment(Application& app, const std::string& name) {
  std::string& code = app.conversion.generatedCode;
  code += LB;
  AddLineAsIs(code, 0, "'This code replaces " + name);
}

DrawingSurface OpenDrawingSurface(Application& app, const std::string& name) {
  ConversionState& state = app.conversion;
  const std::string& prefix = state.formPrefix;
  DrawingSurface surface;
  const auto point = name.find('.');
  if (point == std::string::npos) {
    surface.qualifier = prefix;
    surface.object = prefix.ends_with('.') ? prefix.substr(0, prefix.size() - 1) : prefix;
    surface.unitsFunction = "UntToPxl!(";
    surface.properties = &state.formSurface;
    return surface;
  }
  surface.container = Trim(name.substr(0, point));
  surface.inPictureBox = true;
  LoadPictureSurface(app, surface.container);
  surface.qualifier = prefix + surface.container + ".";
  surface.object = prefix + surface.container;
  surface.unitsFunction = "UntToPxlPic!(";
  surface.properties = &state.pictureSurface;
  return surface;
}

std::string InSurfaceUnits(const Application& app, const DrawingSurface& surface,
                           const std::string& twips, Axis axis) {
  const std::string& mode = surface.properties->scaleMode;
  if (Left(mode, 1) == "1")
    return twips;
  return ConvertTwipsToScale(twips, mode, app.twipsPerPixel, axis);
}

std::string SetProperty(const DrawingSurface& surface, std::string_view word,
                        std::string_view value) {
  return surface.qualifier + std::string(word) + " = " + std::string(value);
}

std::string ResetFillColor(const DrawingSurface& surface) {
  return SetProperty(surface, "FillColor", surface.properties->fillColor + "'reset fillcolor");
}

PropertyLine SplitPropertyLine(std::string_view line) {
  const std::string trimmed = Trim(line);
  const auto blank = trimmed.find(' ');
  const std::string name = blank == std::string::npos ? trimmed : Trim(trimmed.substr(0, blank));
  return {UCase(name), Trim(ReadPropertyValue(trimmed))};
}

void AddRestoreBlock(std::string& code, const DrawingSurface& surface, const PenFlags& changed) {
  if (std::none_of(changed.begin(), changed.end(), [](bool c) { return c; }))
    return;
  const SurfaceProperties& sp = *surface.properties;
  AddStatement(code, 1,
               surface.inPictureBox ? "'Reset PictureBox (" + surface.container +
                                          ") properties to previous values..."
                                    : std::string("'Reset Form properties to previous values..."));
  if (Flag(changed, PenProperty::DrawStyle))
    AddLineAsIs(code, 1, SetProperty(surface, "DrawStyle", sp.drawStyle));
  if (Flag(changed, PenProperty::DrawWidth))
    AddLineAsIs(code, 1, SetProperty(surface, "DrawWidth", sp.drawWidth));
  if (Flag(changed, PenProperty::DrawMode))
    AddLineAsIs(code, 1, SetProperty(surface, "DrawMode", sp.drawMode));
  if (Flag(changed, PenProperty::FillColor))
    AddStatement(code, 1, ResetFillColor(surface));
  if (Flag(changed, PenProperty::FillStyle))
    AddStatement(code, 1, SetProperty(surface, "FillStyle", sp.fillStyle));
}

}  // namespace quorva
