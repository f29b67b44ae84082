#include "preview/gdi_calls.h"

#include <cmath>

#include "preview/draw_text.h"
#include "preview/library_entries.h"
#include "preview/vb_colour.h"

namespace quorva::preview {

namespace {

constexpr int kTransparent = 1;
constexpr int kOpaque = 2;
constexpr int kFloodFillSurface = 1;
// Where the handles of a 32-bit module's objects begin: past an Integer, as Windows' handles lie.
constexpr int kThirtyTwoBitHandles = 0x0A010000;

void Arity(const std::vector<Value>& args, std::size_t count) {
  if (args.size() != count)
    throw BasicError("Wrong number of arguments");
}

int Int(const Value& v) {
  return static_cast<int>(RoundEven(ToNumber(v)));
}

// The colour of a COLORREF argument, as Windows reads it: red, green and blue in its low three
// bytes, whatever its high byte says. A Visual Basic system colour (&H800000nn) is no COLORREF:
// Windows draws it in the near-black red nn.
Rgb Colour(const Value& v) {
  const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(ToNumber(v)));
  return VbColour(bits & 0xFFFFFFu);
}

Record& RectOf(Value& v) {
  if (v.type != ValueType::Record || !v.record)
    throw BasicError("Type mismatch");
  return *v.record;
}

PixelRect ReadRect(Value& v) {
  Record& r = RectOf(v);
  const auto field = [&](const char* name) {
    const auto found = r.fields.find(name);
    if (found == r.fields.end())
      throw BasicError("Type mismatch");
    return Int(found->second);
  };
  return {field("LEFT"), field("TOP"), field("RIGHT"), field("BOTTOM")};
}

void WriteRect(Value& v, const PixelRect& rect) {
  Record& r = RectOf(v);
  r.fields["LEFT"] = Value::Integer(rect.left);
  r.fields["TOP"] = Value::Integer(rect.top);
  r.fields["RIGHT"] = Value::Integer(rect.right);
  r.fields["BOTTOM"] = Value::Integer(rect.bottom);
}

PixelRect Corners(const std::vector<Value>& args, std::size_t first) {
  return {Int(args[first]), Int(args[first + 1]), Int(args[first + 2]), Int(args[first + 3])};
}

}  // namespace

void Gdi::AddSurface(SurfaceObject& surface) {
  surfaces_[surface.Handle()] = &surface;
}

SurfaceObject& Gdi::SurfaceOf(const Value& hdc) {
  const auto found = surfaces_.find(Int(hdc));
  if (found == surfaces_.end())
    throw BasicError("the device context " + ToText(hdc) + " does not exist");
  return *found->second;
}

Value Gdi::Add(GdiObject object) {
  const int handle = nextHandle_ + (thirtyTwoBit_ ? kThirtyTwoBitHandles : 0);
  nextHandle_ += 2;
  objects_[handle] = object;
  return thirtyTwoBit_ ? Value::Long(handle) : Value::Integer(handle);
}

const Gdi::GdiObject* Gdi::Find(const Value& handle) const {
  const auto found = objects_.find(Int(handle));
  return found == objects_.end() ? nullptr : &found->second;
}

Value Gdi::Call(const Declaration& declaration, std::vector<Value>& args) {
  const LibraryFunction function = FindLibraryFunction(declaration);
  thirtyTwoBit_ = function.thirtyTwoBit;
  return Run(function.name, args);
}

Value Gdi::Run(const std::string& name, std::vector<Value>& a) {
  if (name == "DRAWTEXT") {
    Arity(a, 5);
    SurfaceObject& s = SurfaceOf(a[0]);
    std::string text = ToText(a[1]);
    const int count = Int(a[2]);
    if (count >= 0 && static_cast<std::size_t>(count) < text.size())
      text.resize(static_cast<std::size_t>(count));
    PixelRect rect = ReadRect(a[3]);
    const auto format = static_cast<unsigned>(Int(a[4]));
    const int height = DrawTextInRect(s.Canvas(), s.Font(), text, rect, format,
                                      {s.TextColour(), s.TextBackground()});
    if (format & dt::kCalcRect)
      WriteRect(a[3], rect);
    return Value::Integer(height);
  }
  if (name == "GETSYSCOLOR") {
    Arity(a, 1);
    // The COLORREF of a system colour: Visual Basic's value &H800000nn stands for index nn.
    return Value::Long(
        static_cast<double>(VbColourValue(VbColour(0x80000000 | (Int(a[0]) & 0xFF)))));
  }
  if (name == "CREATESOLIDBRUSH") {
    Arity(a, 1);
    return Add({false, {}, {FillPattern::Solid, Colour(a[0])}});
  }
  if (name == "CREATEHATCHBRUSH") {
    Arity(a, 2);
    // Hatch styles 0 to 5 are FillStyle 2 to 7.
    const int style = Int(a[0]);
    if (style < 0 || style > 5)
      return Value::Integer(0);
    return Add({false, {}, {static_cast<FillPattern>(style + 2), Colour(a[1])}});
  }
  if (name == "CREATEPEN") {
    Arity(a, 3);
    const int style = Int(a[0]);
    Pen pen{Colour(a[2]), std::max(1, Int(a[1])),
            style >= 0 && style <= 6 ? static_cast<LineStyle>(style) : LineStyle::Solid};
    return Add({true, pen, {}});
  }
  if (name == "DELETEOBJECT") {
    Arity(a, 1);
    return Value::Integer(objects_.erase(Int(a[0])) ? 1 : 0);
  }
  if (name == "SELECTOBJECT") {
    Arity(a, 2);
    SurfaceObject& s = SurfaceOf(a[0]);
    const GdiObject* object = Find(a[1]);
    if (!object)
      return Value::Integer(0);
    if (object->isPen)
      s.DeviceContext().pen = object->pen;
    else
      s.DeviceContext().brush = object->brush;
    return Value::Integer(0);
  }
  if (name == "FILLRECT" || name == "FRAMERECT") {
    Arity(a, 3);
    SurfaceObject& s = SurfaceOf(a[0]);
    const PixelRect rect = ReadRect(a[1]);
    const GdiObject* object = Find(a[2]);
    if (!object || object->isPen)
      return Value::Integer(0);
    if (name == "FILLRECT") {
      s.Canvas().FillRect(rect, object->brush, RasterOp::CopyPen);
    } else if (!rect.Empty()) {
      // A frame one pixel wide just inside the rectangle.
      PixelCanvas& c = s.Canvas();
      const Brush& b = object->brush;
      c.FillRect({rect.left, rect.top, rect.right, rect.top + 1}, b, RasterOp::CopyPen);
      c.FillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, b, RasterOp::CopyPen);
      c.FillRect({rect.left, rect.top, rect.left + 1, rect.bottom}, b, RasterOp::CopyPen);
      c.FillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, b, RasterOp::CopyPen);
    }
    return Value::Integer(1);
  }
  if (name == "RECTANGLE" || name == "ELLIPSE") {
    Arity(a, 5);
    SurfaceObject& s = SurfaceOf(a[0]);
    const PixelRect rect = Corners(a, 1);
    if (name == "RECTANGLE")
      s.Canvas().Rectangle(rect, s.CurrentPen(), s.CurrentBrush(), RasterOp::CopyPen);
    else
      s.Canvas().Ellipse(rect, s.CurrentPen(), s.CurrentBrush(), RasterOp::CopyPen);
    return Value::Integer(1);
  }
  if (name == "ROUNDRECT") {
    Arity(a, 7);
    SurfaceObject& s = SurfaceOf(a[0]);
    s.Canvas().RoundRect(Corners(a, 1), Int(a[5]), Int(a[6]), s.CurrentPen(), s.CurrentBrush(),
                         RasterOp::CopyPen);
    return Value::Integer(1);
  }
  if (name == "EXTFLOODFILL" || name == "FLOODFILL") {
    Arity(a, name == "FLOODFILL" ? 4 : 5);
    SurfaceObject& s = SurfaceOf(a[0]);
    const FloodMode mode = name == "EXTFLOODFILL" && Int(a[4]) == kFloodFillSurface
                               ? FloodMode::Surface
                               : FloodMode::Border;
    const bool filled =
        s.Canvas().FloodFill({Int(a[1]), Int(a[2])}, Colour(a[3]), mode, s.CurrentBrush());
    return Value::Integer(filled ? 1 : 0);
  }
  if (name == "SETBKMODE") {
    Arity(a, 2);
    SurfaceObject& s = SurfaceOf(a[0]);
    const bool wasTransparent = !s.TextBackground().has_value();
    const int mode = Int(a[1]);
    if (mode != kTransparent && mode != kOpaque)
      return Value::Integer(0);
    s.DeviceContext().transparent = mode == kTransparent;
    return Value::Integer(wasTransparent ? kTransparent : kOpaque);
  }
  if (name == "SETTEXTCOLOR" || name == "SETBKCOLOR") {
    Arity(a, 2);
    SurfaceObject& s = SurfaceOf(a[0]);
    DeviceContextState& dc = s.DeviceContext();
    const Rgb before = name == "SETTEXTCOLOR" ? s.TextColour() : s.TextBackground().value_or(0);
    (name == "SETTEXTCOLOR" ? dc.textColour : dc.backgroundColour) = Colour(a[1]);
    return Value::Long(static_cast<double>(VbColourValue(before)));
  }
  throw BasicError("the library function " + name + " is not interpreted");
}

}  // namespace quorva::preview
