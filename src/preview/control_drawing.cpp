#include "preview/control_drawing.h"

#include <algorithm>

#include "basic/text.h"
#include "basic/val.h"
#include "codegen/caption_fit.h"
#include "preview/basic_lexer.h"
#include "preview/draw_text.h"
#include "preview/vb_colour.h"
#include "preview/vb_drawing.h"
#include "versions/form_defaults.h"

namespace quorva::preview {

namespace {

constexpr Rgb kDarkGrey = MakeRgb(128, 128, 128);
constexpr Rgb kWhite = MakeRgb(255, 255, 255);
const Brush kNoBrush{FillPattern::None, 0};
const Pen kNoPen{0, 1, LineStyle::None};

std::string Text(const FormBlock& block, std::string_view key, std::string_view otherwise) {
  return block.Property(key).value_or(std::string(otherwise));
}

double Number(const FormBlock& block, std::string_view key, double otherwise) {
  const auto value = block.Property(key);
  return value ? Val(*value) : otherwise;
}

bool TagHas(const FormBlock& block, std::string_view part) {
  return UCase(StripQuotes(Text(block, "TAG", ""))).find(part) != std::string::npos;
}

// A control's rectangle in its surface's pixels: both edges converted, so that it covers
// the pixels the same twips cover in the generated code.
PixelRect TwipsRect(double left, double top, double width, double height, double tpp) {
  return {TwipsToPixels(left, tpp), TwipsToPixels(top, tpp), TwipsToPixels(left + width, tpp),
          TwipsToPixels(top + height, tpp)};
}

// A Line's or Shape's BorderStyle as the DrawStyle of its pen.
int BorderDrawStyle(int borderStyle) {
  switch (borderStyle) {
    case 0:
      return 5;
    case 1:
      return 0;
    case 6:
      return 6;
    default:
      return borderStyle >= 2 && borderStyle <= 5 ? borderStyle - 1 : 0;
  }
}

// A thin frame one pixel outside the figure: the top and left edges in the first colour,
// the right and bottom ones in the second, drawn in that order.
void DrawThreeDFrame(PixelCanvas& canvas, const PixelRect& figure, bool raised) {
  const Rgb first = raised ? kWhite : kDarkGrey;
  const Rgb second = raised ? kDarkGrey : kWhite;
  const int l = figure.left - 1;
  const int t = figure.top - 1;
  const int r = figure.right;
  const int b = figure.bottom;
  canvas.Line({l, t}, {r, t}, {first, 1, LineStyle::Solid}, RasterOp::CopyPen);
  canvas.Line({l, t}, {l, b}, {first, 1, LineStyle::Solid}, RasterOp::CopyPen);
  canvas.Line({r, t}, {r, b}, {second, 1, LineStyle::Solid}, RasterOp::CopyPen);
  canvas.Line({l, b}, {r, b}, {second, 1, LineStyle::Solid}, RasterOp::CopyPen);
}

// The rectangle one pixel larger on each side: where a 3D frame lies.
PixelRect FrameRect(const PixelRect& figure) {
  return {figure.left - 1, figure.top - 1, figure.right + 1, figure.bottom + 1};
}

// A label's sunken 3D border, two pixels inside its rectangle: the outer ring in the button
// shadow (top and left) and highlight (bottom and right), the inner one in the 3D dark shadow
// and the 3D light. The top and left edges are drawn first, so the corners they share with
// the bottom and right edges take the latter's colour.
void DrawSunkenBorder(PixelCanvas& canvas, const PixelRect& rect) {
  const auto ring = [&](const PixelRect& r, Rgb topLeft, Rgb bottomRight) {
    const int right = r.right - 1;
    const int bottom = r.bottom - 1;
    canvas.Line({r.left, r.top}, {right - 1, r.top}, {topLeft, 1, LineStyle::Solid},
                RasterOp::CopyPen);
    canvas.Line({r.left, r.top}, {r.left, bottom - 1}, {topLeft, 1, LineStyle::Solid},
                RasterOp::CopyPen);
    canvas.Line({r.left, bottom}, {right, bottom}, {bottomRight, 1, LineStyle::Solid},
                RasterOp::CopyPen);
    canvas.Line({right, r.top}, {right, bottom}, {bottomRight, 1, LineStyle::Solid},
                RasterOp::CopyPen);
  };
  ring(rect, VbColour(0x80000010), VbColour(0x80000014));
  ring({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, VbColour(0x80000015),
       VbColour(0x80000016));
}

PixelRect DrawLabel(PixelCanvas& canvas, const SceneControl& control, const Scene& scene,
                    const ControlDrawingOptions& options) {
  const FormBlock& b = *control.block;
  const FormDefaults& defaults = scene.version->defaults;
  const double tpp = scene.twipsPerPixel;
  std::string caption = CaptionText(Text(b, "CAPTION", ""));
  const bool dataBound = !Trim(StripQuotes(Text(b, "DATAFIELD", ""))).empty() &&
                         !Trim(StripQuotes(Text(b, "DATASOURCE", ""))).empty();
  if (dataBound)
    caption.clear();
  if (const auto set = options.captions.find(control.name); set != options.captions.end())
    caption = set->second;

  const FontSpec font =
      VbFont(Text(b, "FONTNAME", defaults.fontName), Val(Text(b, "FONTSIZE", defaults.fontSize)),
             VbFlag(Text(b, "FONTBOLD", defaults.fontBold)), VbFlag(Text(b, "FONTITALIC", "0")),
             VbFlag(Text(b, "FONTUNDERLINE", "0")), VbFlag(Text(b, "FONTSTRIKETHRU", "0")), tpp,
             static_cast<int>(Val(Text(b, "FONTCHARSET", defaults.fontCharset))));
  const PixelRect designed = TwipsRect(Number(b, "LEFT", 0), Number(b, "TOP", 0),
                                       Number(b, "WIDTH", 0), Number(b, "HEIGHT", 0), tpp);
  const bool border = Number(b, "BORDERSTYLE", 0) != 0;
  const bool sunken = border && Val(Text(b, "APPEARANCE", defaults.labelAppearance)) != 0;
  const int inset = sunken ? 2 : border ? 1 : 0;
  const bool wordWrap = VbFlag(Text(b, "WORDWRAP", "0"));
  unsigned format = dt::kWordBreak;
  const int alignment = static_cast<int>(Number(b, "ALIGNMENT", 0));
  if (alignment == 1)
    format |= dt::kRight;
  else if (alignment == 2)
    format |= dt::kCenter;
  // Without mnemonics an "&" is drawn as it is.
  if (!VbFlag(Text(b, "USEMNEMONIC", "-1")))
    format |= dt::kNoPrefix;

  PixelRect rect = designed;
  if (VbFlag(Text(b, "AUTOSIZE", "0"))) {
    // A self-sizing label fits its caption: wider (one line) or, with WordWrap, taller.
    if (!wordWrap)
      format &= ~dt::kWordBreak;
    PixelRect measure{rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset};
    DrawTextInRect(canvas, font, caption, measure, format | dt::kCalcRect, {});
    rect.right = measure.right + inset;
    rect.bottom = measure.bottom + inset;
  }

  if (Number(b, "BACKSTYLE", 1) != 0) {
    const Rgb back = VbColourText(Text(b, "BACKCOLOR", defaults.labelBackColor));
    canvas.FillRect(rect, {FillPattern::Solid, back}, RasterOp::CopyPen);
  }
  if (sunken)
    DrawSunkenBorder(canvas, rect);
  else if (border)
    canvas.Rectangle(rect, {VbColour(0x80000006), 1, LineStyle::Solid}, kNoBrush,
                     RasterOp::CopyPen);
  PixelRect textRect{rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset};
  DrawTextInRect(canvas, font, caption, textRect, format,
                 {VbColourText(Text(b, "FORECOLOR", defaults.foreColor)), std::nullopt});
  PixelRect covered = Union(designed, rect);
  if (HasThreeDFrame(control, options)) {
    DrawThreeDFrame(canvas, designed, TagHas(b, "3D+"));
    covered = Union(covered, FrameRect(designed));
  }
  return covered;
}

PixelRect DrawLineControl(PixelCanvas& canvas, const SceneControl& control, double tpp) {
  const FormBlock& b = *control.block;
  const PixelPoint from{TwipsToPixels(Number(b, "X1", 0), tpp),
                        TwipsToPixels(Number(b, "Y1", 0), tpp)};
  const PixelPoint to{TwipsToPixels(Number(b, "X2", 0), tpp),
                      TwipsToPixels(Number(b, "Y2", 0), tpp)};
  const Pen pen = VbPen(VbColourText(Text(b, "BORDERCOLOR", "&H80000008")),
                        static_cast<int>(Number(b, "BORDERWIDTH", 1)),
                        BorderDrawStyle(static_cast<int>(Number(b, "BORDERSTYLE", 1))));
  canvas.Line(from, to, pen, VbDrawMode(static_cast<int>(Number(b, "DRAWMODE", 13))));
  // Both end points, and the pen's width around them.
  const int half = pen.width / 2;
  return {std::min(from.x, to.x) - half, std::min(from.y, to.y) - half,
          std::max(from.x, to.x) + pen.width - half, std::max(from.y, to.y) + pen.width - half};
}

PixelRect DrawShapeControl(PixelCanvas& canvas, const SceneControl& control, double tpp,
                           const ControlDrawingOptions& options) {
  const FormBlock& b = *control.block;
  const int kind = static_cast<int>(Number(b, "SHAPE", 0));
  double left = Number(b, "LEFT", 0);
  double top = Number(b, "TOP", 0);
  double width = Number(b, "WIDTH", 0);
  double height = Number(b, "HEIGHT", 0);
  const PixelRect box = TwipsRect(left, top, width, height, tpp);
  if (kind == 1 || kind == 3 || kind == 5) {
    // Squares and circles are centred in the control's box.
    const double side = std::min(width, height);
    left += (width - side) / 2;
    top += (height - side) / 2;
    width = height = side;
  }
  const PixelRect bounds = TwipsRect(left, top, width, height, tpp);
  const int corner = std::min(bounds.Width(), bounds.Height()) / 4;
  const auto figure = [&](const Pen& pen, const Brush& brush, RasterOp op) {
    if (kind == 2 || kind == 3)
      canvas.Ellipse(bounds, pen, brush, op);
    else if (kind == 4 || kind == 5)
      canvas.RoundRect(bounds, corner, corner, pen, brush, op);
    else
      canvas.Rectangle(bounds, pen, brush, op);
  };
  const RasterOp op = VbDrawMode(static_cast<int>(Number(b, "DRAWMODE", 13)));
  if (Number(b, "BACKSTYLE", 0) != 0)
    figure(kNoPen, {FillPattern::Solid, VbColourText(Text(b, "BACKCOLOR", "&H80000005"))}, op);
  const int fillStyle = static_cast<int>(Number(b, "FILLSTYLE", 1));
  if (fillStyle != 1)
    figure(kNoPen, VbFillBrush(fillStyle, VbColourText(Text(b, "FILLCOLOR", "&H00000000"))), op);
  const Pen pen = VbPen(VbColourText(Text(b, "BORDERCOLOR", "&H80000008")),
                        static_cast<int>(Number(b, "BORDERWIDTH", 1)),
                        BorderDrawStyle(static_cast<int>(Number(b, "BORDERSTYLE", 1))));
  figure(pen, kNoBrush, op);
  if (HasThreeDFrame(control, options)) {
    DrawThreeDFrame(canvas, bounds, TagHas(b, "3D+"));
    return Union(box, FrameRect(bounds));
  }
  return box;
}

}  // namespace

std::string CaptionText(std::string_view literal) {
  // A caption of several lines is an expression of texts and line-break characters:
  // "first" & Chr$(13) & Chr$(10) & "second".
  std::vector<Token> tokens;
  try {
    tokens = Tokenize(literal);
  } catch (const BasicError&) {
    return CaptionLiteralText(literal);
  }
  std::string text;
  std::size_t i = 0;
  const auto is = [&](std::size_t at, std::string_view symbol) {
    return at < tokens.size() && tokens[at].kind == TokenKind::Symbol && tokens[at].upper == symbol;
  };
  for (;;) {
    if (i < tokens.size() && tokens[i].kind == TokenKind::String) {
      text += tokens[i].value.text;
      ++i;
    } else if (i + 3 < tokens.size() && tokens[i].kind == TokenKind::Identifier &&
               tokens[i].upper == "CHR" && is(i + 1, "(") &&
               tokens[i + 2].kind == TokenKind::Number && is(i + 3, ")")) {
      const double code = tokens[i + 2].value.number;
      if (code < 0 || code > 255)
        return CaptionLiteralText(literal);
      text += static_cast<char>(static_cast<int>(code));
      i += 4;
    } else {
      return CaptionLiteralText(literal);
    }
    if (i < tokens.size() && tokens[i].kind == TokenKind::End)
      return text;
    if (!is(i, "&"))
      return CaptionLiteralText(literal);
    ++i;
  }
}

bool HasThreeDFrame(const SceneControl& control, const ControlDrawingOptions& options) {
  const FormBlock& b = *control.block;
  if (control.kind == "LABEL")
    return options.threeDAllLabels || TagHas(b, "3D");
  if (control.kind != "SHAPE")
    return false;
  const int kind = static_cast<int>(Number(b, "SHAPE", 0));
  return (kind == 0 || kind == 1) && (options.threeDAllRects || TagHas(b, "3D"));
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

std::vector<PixelRect> DrawControls(const Scene& scene, const std::vector<PixelCanvas*>& layers,
                                    const ControlDrawingOptions& options) {
  std::vector<PixelRect> covered;
  for (const SceneControl& control : scene.controls) {
    PixelCanvas* canvas = layers[static_cast<std::size_t>(control.surface)];
    if (!canvas) {
      covered.emplace_back();
      continue;
    }
    if (control.kind == "LABEL")
      covered.push_back(DrawLabel(*canvas, control, scene, options));
    else if (control.kind == "LINE")
      covered.push_back(DrawLineControl(*canvas, control, scene.twipsPerPixel));
    else
      covered.push_back(DrawShapeControl(*canvas, control, scene.twipsPerPixel, options));
  }
  return covered;
}

}  // namespace quorva::preview
