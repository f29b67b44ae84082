// A form or picture box as the generated code sees it: its drawing properties, its scale,
// and its graphics methods (Line, Circle, PSet, Print, TextWidth...), drawing on a canvas.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "preview/canvas.h"
#include "preview/scene.h"
#include "preview/vb_objects.h"

namespace quorva::preview {

// A point argument of a graphics method, in the surface's units.
struct MethodPoint {
  bool given = false;  // false: the current point
  bool step = false;   // relative to the current point
  double x = 0;
  double y = 0;
};

// What the API functions change in a surface's device context; unset parts follow the
// surface's properties (pen: ForeColor, DrawWidth, DrawStyle; brush: FillColor, FillStyle;
// background mode: FontTransparent; text colour: ForeColor; background colour: BackColor).
struct DeviceContextState {
  std::optional<Pen> pen;
  std::optional<Brush> brush;
  std::optional<bool> transparent;
  std::optional<Rgb> textColour;
  std::optional<Rgb> backgroundColour;
};

class SurfaceObject : public VbObject {
 public:
  // canvas: the surface's client area. handle: its hDC.
  SurfaceObject(const SceneSurface& surface, PixelCanvas& canvas, double twipsPerPixel, int handle);

  Value Get(const std::string& member) override;
  void Set(const std::string& member, const Value& value) override;
  Value CallMethod(const std::string& member, const std::vector<Value>& args) override;

  // The controls a form reaches by name (picture boxes, data controls, control arrays).
  void AddControl(const std::string& upperName, std::shared_ptr<VbObject> control);

  void Line(const MethodPoint& from, const MethodPoint& to, std::optional<std::int64_t> colour,
            int box);
  void Circle(const MethodPoint& centre, double radius, std::optional<std::int64_t> colour,
              std::optional<double> start, std::optional<double> end, std::optional<double> aspect);
  void PSet(const MethodPoint& point, std::optional<std::int64_t> colour);
  // Prints the text at the current point; newLine moves to the start of the next line.
  void Print(const std::string& text, bool newLine);
  // Moves the current point to the next print zone (after a "," in Print).
  void NextPrintZone();

  // For the API functions.
  int Handle() const { return handle_; }
  PixelCanvas& Canvas() { return canvas_; }
  FontSpec Font() const;
  Pen CurrentPen() const;
  Brush CurrentBrush() const;
  std::optional<Rgb> TextBackground() const;  // nullopt: transparent
  Rgb TextColour() const;
  DeviceContextState& DeviceContext() { return dc_; }

  // The surface's Font object's character set (Form1.Font.Charset).
  int Charset() const { return fontCharset_; }
  void SetCharset(int charset) { fontCharset_ = charset; }

 private:
  double PixelX(double x) const;
  double PixelY(double y) const;
  double UnitsX(double pixels) const;
  double UnitsY(double pixels) const;
  double PixelsPerUnitX() const;
  double PixelsPerUnitY() const;
  std::pair<double, double> Resolve(const MethodPoint& point, double baseX, double baseY) const;
  RasterOp Op() const;

  PixelCanvas& canvas_;
  double twipsPerPixel_;
  int handle_;
  int clientWidth_;
  int clientHeight_;
  ScaleSystem scale_;
  double currentX_ = 0;  // in pixels
  double currentY_ = 0;
  std::int64_t foreColor_;
  std::int64_t backColor_;
  std::int64_t fillColor_;
  int fillStyle_;
  int drawWidth_;
  int drawStyle_;
  int drawMode_;
  bool fontTransparent_;
  std::string fontName_;
  double fontSize_;
  bool fontBold_;
  bool fontItalic_;
  bool fontUnderline_;
  bool fontStrikeThru_;
  int fontCharset_ = 0;
  bool autoRedraw_ = false;
  DeviceContextState dc_;
  std::map<std::string, std::shared_ptr<VbObject>> controls_;
};

// A surface's Font object (Form1.Font.Name, .Charset...): its properties are the surface's Font
// properties, and the character set its text is drawn in.
class SurfaceFont : public VbObject {
 public:
  explicit SurfaceFont(SurfaceObject& surface) : surface_(surface) {}
  Value Get(const std::string& member) override;
  void Set(const std::string& member, const Value& value) override;

 private:
  SurfaceObject& surface_;
};

}  // namespace quorva::preview
