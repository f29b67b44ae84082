#include "preview/vb_surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "basic/text.h"
#include "basic/val.h"
#include "preview/vb_colour.h"
#include "preview/vb_drawing.h"

namespace quorva::preview {

namespace {

[[noreturn]] void InvalidValue() {
  throw BasicError("Invalid property value");
}

int WholeIn(const Value& value, int low, int high) {
  const double v = RoundEven(ToNumber(value));
  if (v < low || v > high)
    InvalidValue();
  return static_cast<int>(v);
}

std::int64_t ColourOf(const Value& value) {
  return static_cast<std::int64_t>(Value::Long(ToNumber(value)).number);
}

}  // namespace

SurfaceObject::SurfaceObject(const SceneSurface& surface, PixelCanvas& canvas, double twipsPerPixel,
                             int handle)
    : canvas_(canvas),
      twipsPerPixel_(twipsPerPixel),
      handle_(handle),
      clientWidth_(std::max(1, surface.client.Width())),
      clientHeight_(std::max(1, surface.client.Height())),
      scale_(surface.scale) {
  const SurfaceProperties& p = surface.properties;
  foreColor_ = static_cast<std::int64_t>(Val(p.foreColor));
  backColor_ = static_cast<std::int64_t>(Val(p.backColor));
  fillColor_ = static_cast<std::int64_t>(Val(p.fillColor));
  fillStyle_ = static_cast<int>(Val(p.fillStyle));
  drawWidth_ = std::max(1, static_cast<int>(Val(p.drawWidth)));
  drawStyle_ = static_cast<int>(Val(p.drawStyle));
  drawMode_ = static_cast<int>(Val(p.drawMode));
  fontTransparent_ = VbFlag(p.fontTransparent);
  fontName_ = Trim(StripQuotes(p.fontName));
  fontSize_ = Val(p.fontSize);
  fontBold_ = VbFlag(p.fontBold);
  fontItalic_ = VbFlag(p.fontItalic);
  fontUnderline_ = VbFlag(p.fontUnderline);
  fontStrikeThru_ = VbFlag(p.fontStrikeThru);
  fontCharset_ = static_cast<int>(Val(p.fontCharset));
  autoRedraw_ = VbFlag(p.autoRedraw);
  if (scale_.width == 0)
    scale_.width = 1;
  if (scale_.height == 0)
    scale_.height = 1;
}

void SurfaceObject::AddControl(const std::string& upperName, std::shared_ptr<VbObject> control) {
  controls_[upperName] = std::move(control);
}

double SurfaceObject::PixelsPerUnitX() const {
  return clientWidth_ / scale_.width;
}
double SurfaceObject::PixelsPerUnitY() const {
  return clientHeight_ / scale_.height;
}
double SurfaceObject::PixelX(double x) const {
  return (x - scale_.left) * PixelsPerUnitX();
}
double SurfaceObject::PixelY(double y) const {
  return (y - scale_.top) * PixelsPerUnitY();
}
double SurfaceObject::UnitsX(double pixels) const {
  return pixels / PixelsPerUnitX() + scale_.left;
}
double SurfaceObject::UnitsY(double pixels) const {
  return pixels / PixelsPerUnitY() + scale_.top;
}

RasterOp SurfaceObject::Op() const {
  return VbDrawMode(drawMode_);
}

FontSpec SurfaceObject::Font() const {
  return VbFont(fontName_, fontSize_, fontBold_, fontItalic_, fontUnderline_, fontStrikeThru_,
                twipsPerPixel_, fontCharset_);
}

Pen SurfaceObject::CurrentPen() const {
  return dc_.pen.value_or(VbPen(VbColour(foreColor_), drawWidth_, drawStyle_));
}

Brush SurfaceObject::CurrentBrush() const {
  return dc_.brush.value_or(VbFillBrush(fillStyle_, VbColour(fillColor_)));
}

std::optional<Rgb> SurfaceObject::TextBackground() const {
  if (dc_.transparent.value_or(fontTransparent_))
    return std::nullopt;
  return dc_.backgroundColour.value_or(VbColour(backColor_));
}

Rgb SurfaceObject::TextColour() const {
  return dc_.textColour.value_or(VbColour(foreColor_));
}

Value SurfaceObject::Get(const std::string& m) {
  if (const auto control = controls_.find(m); control != controls_.end())
    return Value::Object(control->second);
  if (m == "SCALEMODE")
    return Value::Integer(scale_.mode);
  if (m == "SCALEWIDTH")
    return Value::Single(scale_.width);
  if (m == "SCALEHEIGHT")
    return Value::Single(scale_.height);
  if (m == "SCALELEFT")
    return Value::Single(scale_.left);
  if (m == "SCALETOP")
    return Value::Single(scale_.top);
  if (m == "CURRENTX")
    return Value::Single(UnitsX(currentX_));
  if (m == "CURRENTY")
    return Value::Single(UnitsY(currentY_));
  if (m == "FORECOLOR")
    return Value::Long(static_cast<double>(foreColor_));
  if (m == "BACKCOLOR")
    return Value::Long(static_cast<double>(backColor_));
  if (m == "FILLCOLOR")
    return Value::Long(static_cast<double>(fillColor_));
  if (m == "FILLSTYLE")
    return Value::Integer(fillStyle_);
  if (m == "DRAWWIDTH")
    return Value::Integer(drawWidth_);
  if (m == "DRAWSTYLE")
    return Value::Integer(drawStyle_);
  if (m == "DRAWMODE")
    return Value::Integer(drawMode_);
  if (m == "FONTTRANSPARENT")
    return Value::Flag(fontTransparent_);
  if (m == "FONTNAME")
    return Value::String(fontName_);
  if (m == "FONTSIZE")
    return Value::Single(fontSize_);
  if (m == "FONTBOLD")
    return Value::Flag(fontBold_);
  if (m == "FONTITALIC")
    return Value::Flag(fontItalic_);
  if (m == "FONTUNDERLINE")
    return Value::Flag(fontUnderline_);
  if (m == "FONTSTRIKETHRU")
    return Value::Flag(fontStrikeThru_);
  if (m == "AUTOREDRAW")
    return Value::Flag(autoRedraw_);
  if (m == "HDC")
    return Value::Integer(handle_);
  if (m == "FONT")
    return Value::Object(std::make_shared<SurfaceFont>(*this));
  return VbObject::Get(m);
}

void SurfaceObject::Set(const std::string& m, const Value& v) {
  if (m == "SCALEMODE") {
    const int mode = WholeIn(v, 0, 7);
    if (mode != 0)
      scale_ = ScaleSystem::Standard(mode, clientWidth_, clientHeight_, twipsPerPixel_);
    scale_.mode = mode;
  } else if (m == "SCALEWIDTH" || m == "SCALEHEIGHT") {
    const double size = ToNumber(v);
    if (size == 0)
      InvalidValue();
    (m == "SCALEWIDTH" ? scale_.width : scale_.height) = size;
    scale_.mode = 0;
  } else if (m == "SCALELEFT" || m == "SCALETOP") {
    (m == "SCALELEFT" ? scale_.left : scale_.top) = ToNumber(v);
    scale_.mode = 0;
  } else if (m == "CURRENTX") {
    currentX_ = PixelX(ToNumber(v));
  } else if (m == "CURRENTY") {
    currentY_ = PixelY(ToNumber(v));
  } else if (m == "FORECOLOR") {
    foreColor_ = ColourOf(v);
  } else if (m == "BACKCOLOR") {
    // A new background colour erases what was drawn, as Visual Basic's does.
    backColor_ = ColourOf(v);
    canvas_.SetClip(std::nullopt);
    canvas_.FillRect({0, 0, canvas_.Width(), canvas_.Height()},
                     {FillPattern::Solid, VbColour(backColor_)}, RasterOp::CopyPen);
  } else if (m == "FILLCOLOR") {
    fillColor_ = ColourOf(v);
  } else if (m == "FILLSTYLE") {
    fillStyle_ = WholeIn(v, 0, 7);
  } else if (m == "DRAWWIDTH") {
    drawWidth_ = WholeIn(v, 1, 32767);
  } else if (m == "DRAWSTYLE") {
    drawStyle_ = WholeIn(v, 0, 6);
  } else if (m == "DRAWMODE") {
    drawMode_ = WholeIn(v, 1, 16);
  } else if (m == "FONTTRANSPARENT") {
    fontTransparent_ = IsTrue(v);
  } else if (m == "FONTNAME") {
    fontName_ = ToText(v);
  } else if (m == "FONTSIZE") {
    const double size = ToNumber(v);
    if (size <= 0 || size > 2160)
      InvalidValue();
    fontSize_ = size;
  } else if (m == "FONTBOLD") {
    fontBold_ = IsTrue(v);
  } else if (m == "FONTITALIC") {
    fontItalic_ = IsTrue(v);
  } else if (m == "FONTUNDERLINE") {
    fontUnderline_ = IsTrue(v);
  } else if (m == "FONTSTRIKETHRU") {
    fontStrikeThru_ = IsTrue(v);
  } else if (m == "AUTOREDRAW") {
    autoRedraw_ = IsTrue(v);  // the preview keeps every drawing either way
  } else {
    VbObject::Set(m, v);
  }
}

Value SurfaceObject::CallMethod(const std::string& m, const std::vector<Value>& args) {
  if (const auto control = controls_.find(m); control != controls_.end())
    return control->second->Element(args);
  if (m == "TEXTWIDTH" || m == "TEXTHEIGHT") {
    if (args.size() != 1)
      throw BasicError("Wrong number of arguments");
    const FontSpec font = Font();
    const std::string text = ToText(args[0]);
    int lines = 1;
    int widest = 0;
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = text.find_first_of("\r\n", start);
      widest = std::max(widest, canvas_.TextWidth(font, text.substr(start, end - start)));
      if (end == std::string::npos)
        break;
      ++lines;
      start =
          text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
    }
    if (m == "TEXTWIDTH")
      return Value::Single(widest / PixelsPerUnitX());
    return Value::Single(lines * canvas_.Metrics(font).height / PixelsPerUnitY());
  }
  if (m == "POINT") {
    if (args.size() != 2)
      throw BasicError("Wrong number of arguments");
    const PixelPoint at{RoundPixel(PixelX(ToNumber(args[0]))),
                        RoundPixel(PixelY(ToNumber(args[1])))};
    if (at.x < 0 || at.y < 0 || at.x >= canvas_.Width() || at.y >= canvas_.Height())
      return Value::Long(-1);
    return Value::Long(static_cast<double>(VbColourValue(canvas_.Pixel(at))));
  }
  if (m == "CLS") {
    canvas_.SetClip(std::nullopt);
    canvas_.FillRect({0, 0, canvas_.Width(), canvas_.Height()},
                     {FillPattern::Solid, VbColour(backColor_)}, RasterOp::CopyPen);
    currentX_ = currentY_ = 0;
    return {};
  }
  if (m == "REFRESH")
    return {};
  return VbObject::CallMethod(m, args);
}

std::pair<double, double> SurfaceObject::Resolve(const MethodPoint& point, double baseX,
                                                 double baseY) const {
  if (!point.given)
    return {currentX_, currentY_};
  if (point.step)
    return {baseX + point.x * PixelsPerUnitX(), baseY + point.y * PixelsPerUnitY()};
  return {PixelX(point.x), PixelY(point.y)};
}

void SurfaceObject::Line(const MethodPoint& from, const MethodPoint& to,
                         std::optional<std::int64_t> colour, int box) {
  const auto [x1, y1] = Resolve(from, currentX_, currentY_);
  const auto [x2, y2] = Resolve(to, x1, y1);
  const Rgb rgb = VbColour(colour.value_or(foreColor_));
  const PixelPoint a{RoundPixel(x1), RoundPixel(y1)};
  const PixelPoint b{RoundPixel(x2), RoundPixel(y2)};
  // A box takes in both corners.
  const PixelRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                       std::max(a.y, b.y) + 1};
  if (box == 0)
    canvas_.Line(a, b, VbPen(rgb, drawWidth_, drawStyle_), Op());
  else if (box == 1)
    canvas_.Rectangle(rect, VbPen(rgb, drawWidth_, drawStyle_),
                      VbFillBrush(fillStyle_, VbColour(fillColor_)), Op());
  else
    canvas_.FillRect(rect, {FillPattern::Solid, rgb}, Op());
  currentX_ = x2;
  currentY_ = y2;
}

void SurfaceObject::Circle(const MethodPoint& centre, double radius,
                           std::optional<std::int64_t> colour, std::optional<double> start,
                           std::optional<double> end, std::optional<double> aspect) {
  const auto [cx, cy] = Resolve(centre, currentX_, currentY_);
  const double ratio = aspect.value_or(1.0);
  if (ratio <= 0)
    throw BasicError("Invalid procedure call");
  // The radius is measured across, or down when the figure is taller than wide.
  const double r = std::fabs(radius) * PixelsPerUnitX();
  const double rx = ratio > 1 ? r / ratio : r;
  const double ry = ratio > 1 ? r : r * ratio;
  // The figure passes through the points one radius from the centre.
  const PixelRect bounds{RoundPixel(cx - rx), RoundPixel(cy - ry), RoundPixel(cx + rx) + 1,
                         RoundPixel(cy + ry) + 1};
  const Pen pen = VbPen(VbColour(colour.value_or(foreColor_)), drawWidth_, drawStyle_);
  const Brush brush = VbFillBrush(fillStyle_, VbColour(fillColor_));
  constexpr double kTwoPi = 2 * std::numbers::pi;
  for (const auto& angle : {start, end}) {
    if (angle && (*angle < -kTwoPi - 1e-9 || *angle > kTwoPi + 1e-9))
      throw BasicError("Invalid procedure call");
  }
  if (!start && !end) {
    canvas_.Ellipse(bounds, pen, brush, Op());
  } else {
    const double s = start.value_or(0);
    const double e = end.value_or(kTwoPi);
    // A negative angle draws the radius to it: the figure becomes a pie.
    if (s < 0 || e < 0)
      canvas_.Pie(bounds, std::fabs(s), std::fabs(e), pen, brush, Op());
    else
      canvas_.Arc(bounds, s, e, pen, Op());
  }
  currentX_ = cx;
  currentY_ = cy;
}

void SurfaceObject::PSet(const MethodPoint& point, std::optional<std::int64_t> colour) {
  const auto [x, y] = Resolve(point, currentX_, currentY_);
  const Rgb rgb = VbColour(colour.value_or(foreColor_));
  const PixelPoint at{RoundPixel(x), RoundPixel(y)};
  if (drawWidth_ <= 1) {
    canvas_.SetPixel(at, rgb, Op());
  } else {
    const int half = drawWidth_ / 2;
    canvas_.Ellipse({at.x - half, at.y - half, at.x - half + drawWidth_, at.y - half + drawWidth_},
                    {0, 1, LineStyle::None}, {FillPattern::Solid, rgb}, Op());
  }
  currentX_ = x;
  currentY_ = y;
}

void SurfaceObject::Print(const std::string& text, bool newLine) {
  const FontSpec font = Font();
  const PixelPoint at{RoundPixel(currentX_), RoundPixel(currentY_)};
  if (!text.empty())
    canvas_.Text(font, at, text, VbColour(foreColor_),
                 fontTransparent_ ? std::nullopt : std::optional<Rgb>(VbColour(backColor_)));
  if (newLine) {
    currentX_ = PixelX(scale_.left);
    currentY_ += canvas_.Metrics(font).height;
  } else {
    currentX_ += canvas_.TextWidth(font, text);
  }
}

void SurfaceObject::NextPrintZone() {
  // Print zones are 14 columns of the font's average character, taken as the width of "0".
  const int zone = std::max(1, 14 * canvas_.TextWidth(Font(), "0"));
  const double column = std::floor(currentX_ / zone) + 1;
  currentX_ = column * zone;
}

namespace {

// A Font object's property as the surface's Font property of the same meaning.
std::string SurfaceMember(const std::string& m) {
  if (m == "NAME" || m == "SIZE" || m == "BOLD" || m == "ITALIC" || m == "UNDERLINE")
    return "FONT" + m;
  if (m == "STRIKETHROUGH")
    return "FONTSTRIKETHRU";
  return {};
}

}  // namespace

Value SurfaceFont::Get(const std::string& m) {
  if (m == "CHARSET")
    return Value::Integer(surface_.Charset());
  if (m == "WEIGHT")
    return Value::Integer(IsTrue(surface_.Get("FONTBOLD")) ? 700 : 400);
  const std::string member = SurfaceMember(m);
  if (member.empty())
    NoSuchMember();
  return surface_.Get(member);
}

void SurfaceFont::Set(const std::string& m, const Value& v) {
  if (m == "CHARSET") {
    surface_.SetCharset(WholeIn(v, 0, 255));
  } else if (m == "WEIGHT") {
    // Weight 700 and above is bold, as the Bold property reads it.
    surface_.Set("FONTBOLD", Value::Flag(WholeIn(v, 0, 1000) >= 700));
  } else {
    const std::string member = SurfaceMember(m);
    if (member.empty())
      NoSuchMember();
    surface_.Set(member, v);
  }
}

}  // namespace quorva::preview
