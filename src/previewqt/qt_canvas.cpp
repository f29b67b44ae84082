#include "previewqt/qt_canvas.h"

#include <QBitmap>
#include <QRegion>
#include <cmath>
#include <numbers>
#include <vector>

#include "previewqt/font_match.h"
#include "previewqt/windows_1252.h"

namespace quorva::previewqt {

using preview::Brush;
using preview::FillPattern;
using preview::LineStyle;
using preview::Pen;
using preview::PixelPoint;
using preview::PixelRect;
using preview::RasterOp;
using preview::Rgb;

namespace {

QColor ToQColor(Rgb c) {
  return QColor(preview::RedOf(c), preview::GreenOf(c), preview::BlueOf(c));
}

QPainter::CompositionMode ModeOf(RasterOp op) {
  switch (op) {
    case RasterOp::Black:
      return QPainter::RasterOp_ClearDestination;
    case RasterOp::NotMergePen:
      return QPainter::RasterOp_NotSourceAndNotDestination;
    case RasterOp::MaskNotPen:
      return QPainter::RasterOp_NotSourceAndDestination;
    case RasterOp::NotCopyPen:
      return QPainter::RasterOp_NotSource;
    case RasterOp::MaskPenNot:
      return QPainter::RasterOp_SourceAndNotDestination;
    case RasterOp::Invert:
      return QPainter::RasterOp_NotDestination;
    case RasterOp::XorPen:
      return QPainter::RasterOp_SourceXorDestination;
    case RasterOp::NotMaskPen:
      return QPainter::RasterOp_NotSourceOrNotDestination;
    case RasterOp::MaskPen:
      return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::NotXorPen:
      return QPainter::RasterOp_NotSourceXorDestination;
    case RasterOp::MergeNotPen:
      return QPainter::RasterOp_NotSourceOrDestination;
    case RasterOp::MergePenNot:
      return QPainter::RasterOp_SourceOrNotDestination;
    case RasterOp::MergePen:
      return QPainter::RasterOp_SourceOrDestination;
    case RasterOp::White:
      return QPainter::RasterOp_SetDestination;
    default:
      // Over, not Source: the gaps of a hatched brush leave what lies beneath.
      return QPainter::CompositionMode_SourceOver;
  }
}

Qt::BrushStyle StyleOf(FillPattern pattern) {
  switch (pattern) {
    case FillPattern::Solid:
      return Qt::SolidPattern;
    case FillPattern::Horizontal:
      return Qt::HorPattern;
    case FillPattern::Vertical:
      return Qt::VerPattern;
    case FillPattern::UpwardDiagonal:
      return Qt::BDiagPattern;
    case FillPattern::DownwardDiagonal:
      return Qt::FDiagPattern;
    case FillPattern::Cross:
      return Qt::CrossPattern;
    case FillPattern::DiagonalCross:
      return Qt::DiagCrossPattern;
    default:
      return Qt::NoBrush;
  }
}

QBrush ToQBrush(const Brush& brush) {
  return QBrush(ToQColor(brush.colour), StyleOf(brush.pattern));
}

// The dashes of the Windows cosmetic pen styles, in pixels.
QPen ToQPen(const Pen& pen) {
  if (pen.style == LineStyle::None)
    return QPen(Qt::NoPen);
  QPen qpen(ToQColor(pen.colour), pen.width);
  qpen.setJoinStyle(Qt::MiterJoin);
  qpen.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::SquareCap);
  switch (pen.style) {
    case LineStyle::Dash:
      qpen.setDashPattern({18, 6});
      break;
    case LineStyle::Dot:
      qpen.setDashPattern({3, 3});
      break;
    case LineStyle::DashDot:
      qpen.setDashPattern({9, 6, 3, 6});
      break;
    case LineStyle::DashDotDot:
      qpen.setDashPattern({9, 3, 3, 3, 3, 3});
      break;
    default:
      break;
  }
  return qpen;
}

int Degrees16(double radians) {
  return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
}

// The counterclockwise span from start to end, in sixteenths of a degree.
int Span16(double start, double end) {
  double span = end - start;
  if (span <= 0)
    span += 2 * std::numbers::pi;
  return Degrees16(span);
}

}  // namespace

QtCanvas::QtCanvas(int width, int height, Rgb background)
    : image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32) {
  image_.fill(ToQColor(background));
  painter_ = std::make_unique<QPainter>(&image_);
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, false);
}

QtCanvas::~QtCanvas() {
  painter_->end();
}

void QtCanvas::SetClip(const std::optional<PixelRect>& clip) {
  clip_ = clip;
  if (clip)
    painter_->setClipRect(QRect(clip->left, clip->top, clip->Width(), clip->Height()));
  else
    painter_->setClipping(false);
}

bool QtCanvas::Begin(RasterOp op) {
  if (op == RasterOp::Nop)
    return false;
  painter_->setCompositionMode(ModeOf(op));
  return true;
}

void QtCanvas::FillRect(const PixelRect& rect, const Brush& brush, RasterOp op) {
  if (rect.Empty() || brush.pattern == FillPattern::None || !Begin(op))
    return;
  painter_->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQBrush(brush));
}

void QtCanvas::Line(PixelPoint from, PixelPoint to, const Pen& pen, RasterOp op) {
  if (pen.style == LineStyle::None || !Begin(op))
    return;
  painter_->setPen(ToQPen(pen));
  painter_->setBrush(Qt::NoBrush);
  if (from == to)
    painter_->drawPoint(from.x, from.y);
  else
    painter_->drawLine(from.x, from.y, to.x, to.y);
}

QRectF QtCanvas::Outline(const PixelRect& bounds, const Pen& pen) const {
  // A pen of width 1 runs through the outermost pixels; an inside pen is moved in by half
  // its width so that all of it stays within the bounds.
  double inset = 0;
  if (pen.style == LineStyle::InsideSolid && pen.width > 1)
    inset = (pen.width - 1) / 2.0;
  return QRectF(bounds.left + inset, bounds.top + inset, bounds.Width() - 1 - 2 * inset,
                bounds.Height() - 1 - 2 * inset);
}

template <typename DrawFigure>
void QtCanvas::Figure(const PixelRect& bounds, const Pen& pen, const Brush& brush, RasterOp op,
                      DrawFigure draw) {
  if (bounds.Empty() || !Begin(op))
    return;
  const QRectF outline = Outline(bounds, pen);
  if (brush.pattern != FillPattern::None) {
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(ToQBrush(brush));
    draw(QRectF(bounds.left, bounds.top, bounds.Width() - 1, bounds.Height() - 1));
  }
  if (pen.style != LineStyle::None) {
    painter_->setPen(ToQPen(pen));
    painter_->setBrush(Qt::NoBrush);
    draw(outline);
  }
}

void QtCanvas::Rectangle(const PixelRect& bounds, const Pen& pen, const Brush& brush, RasterOp op) {
  if (brush.pattern != FillPattern::None && !bounds.Empty() && Begin(op))
    painter_->fillRect(QRect(bounds.left, bounds.top, bounds.Width(), bounds.Height()),
                       ToQBrush(brush));
  Figure(bounds, pen, {FillPattern::None, 0}, op, [&](const QRectF& r) { painter_->drawRect(r); });
}

void QtCanvas::Ellipse(const PixelRect& bounds, const Pen& pen, const Brush& brush, RasterOp op) {
  Figure(bounds, pen, brush, op, [&](const QRectF& r) { painter_->drawEllipse(r); });
}

void QtCanvas::Arc(const PixelRect& bounds, double start, double end, const Pen& pen, RasterOp op) {
  Figure(bounds, pen, {FillPattern::None, 0}, op,
         [&](const QRectF& r) { painter_->drawArc(r, Degrees16(start), Span16(start, end)); });
}

void QtCanvas::Pie(const PixelRect& bounds, double start, double end, const Pen& pen,
                   const Brush& brush, RasterOp op) {
  Figure(bounds, pen, brush, op,
         [&](const QRectF& r) { painter_->drawPie(r, Degrees16(start), Span16(start, end)); });
}

void QtCanvas::RoundRect(const PixelRect& bounds, int cornerWidth, int cornerHeight, const Pen& pen,
                         const Brush& brush, RasterOp op) {
  Figure(bounds, pen, brush, op, [&](const QRectF& r) {
    painter_->drawRoundedRect(r, cornerWidth / 2.0, cornerHeight / 2.0, Qt::AbsoluteSize);
  });
}

void QtCanvas::SetPixel(PixelPoint at, Rgb colour, RasterOp op) {
  if (!Begin(op))
    return;
  painter_->setPen(QPen(ToQColor(colour), 1));
  painter_->drawPoint(at.x, at.y);
}

Rgb QtCanvas::Pixel(PixelPoint at) const {
  if (at.x < 0 || at.y < 0 || at.x >= image_.width() || at.y >= image_.height())
    return 0;
  return image_.pixel(at.x, at.y) & 0xFFFFFFu;
}

bool QtCanvas::FloodFill(PixelPoint start, Rgb colour, preview::FloodMode mode,
                         const Brush& brush) {
  const int width = image_.width();
  const int height = image_.height();
  QRect area(0, 0, width, height);
  if (clip_)
    area &= QRect(clip_->left, clip_->top, clip_->Width(), clip_->Height());
  if (!area.contains(start.x, start.y))
    return false;
  const auto fillable = [&](int x, int y) {
    const Rgb pixel = image_.pixel(x, y) & 0xFFFFFFu;
    return mode == preview::FloodMode::Border ? pixel != colour : pixel == colour;
  };
  if (!fillable(start.x, start.y))
    return false;
  // The area, found line by line, as a mask of one bit per pixel.
  QImage mask(width, height, QImage::Format_Mono);
  mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});  // set bits are black: in
  mask.fill(0);
  std::vector<bool> seen(static_cast<std::size_t>(width) * height, false);
  std::vector<PixelPoint> pending{start};
  while (!pending.empty()) {
    const PixelPoint p = pending.back();
    pending.pop_back();
    const auto index = [&](int x) { return static_cast<std::size_t>(p.y) * width + x; };
    if (seen[index(p.x)] || !fillable(p.x, p.y))
      continue;
    int left = p.x;
    while (left > area.left() && !seen[index(left - 1)] && fillable(left - 1, p.y))
      --left;
    int right = p.x;
    while (right < area.right() && !seen[index(right + 1)] && fillable(right + 1, p.y))
      ++right;
    for (int x = left; x <= right; ++x) {
      seen[index(x)] = true;
      mask.setPixel(x, p.y, 1);
      for (const int y : {p.y - 1, p.y + 1}) {
        if (y >= area.top() && y <= area.bottom() && !seen[static_cast<std::size_t>(y) * width + x])
          pending.push_back({x, y});
      }
    }
  }
  if (brush.pattern == FillPattern::None)
    return true;
  painter_->save();
  painter_->setClipRegion(QRegion(QBitmap::fromImage(mask)));
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->fillRect(area, ToQBrush(brush));
  painter_->restore();
  return true;
}

QtCanvas::FontEntry& QtCanvas::FontFor(const preview::FontSpec& spec) {
  const auto key = std::make_tuple(spec.name, spec.pixelSize, spec.bold, spec.italic,
                                   spec.underline, spec.strikeout);
  auto& entry = fonts_[key];
  if (!entry) {
    QFont font = QtFont(spec);
    entry = std::make_unique<FontEntry>(FontEntry{font, QFontMetrics(font, &image_)});
  }
  return *entry;
}

preview::FontMetrics QtCanvas::Metrics(const preview::FontSpec& font) {
  const QFontMetrics& m = FontFor(font).metrics;
  return {m.height(), m.ascent(), m.leading()};
}

int QtCanvas::TextWidth(const preview::FontSpec& font, std::string_view text) {
  return FontFor(font).metrics.horizontalAdvance(FromCharsetBytes(text, font.charset));
}

void QtCanvas::Text(const preview::FontSpec& font, PixelPoint topLeft, std::string_view text,
                    Rgb colour, std::optional<Rgb> background) {
  FontEntry& entry = FontFor(font);
  const QString shown = FromCharsetBytes(text, font.charset);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (background) {
    painter_->fillRect(
        QRect(topLeft.x, topLeft.y, entry.metrics.horizontalAdvance(shown), entry.metrics.height()),
        ToQColor(*background));
  }
  painter_->setFont(entry.font);
  painter_->setPen(ToQColor(colour));
  painter_->drawText(QPoint(topLeft.x, topLeft.y + entry.metrics.ascent()), shown);
}

void QtCanvas::Draw(const preview::PixelCanvas& source, PixelPoint at) {
  const auto& other = dynamic_cast<const QtCanvas&>(source);
  painter_->setCompositionMode(QPainter::CompositionMode_Source);
  painter_->drawImage(QPoint(at.x, at.y), other.image_);
}

preview::PixelImage QtCanvas::Image() const {
  preview::PixelImage out;
  out.width = image_.width();
  out.height = image_.height();
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    for (int x = 0; x < out.width; ++x)
      out.pixels[static_cast<std::size_t>(y) * out.width + x] = line[x] & 0xFFFFFFu;
  }
  return out;
}

std::unique_ptr<preview::PixelCanvas> QtCanvasFactory::Create(int width, int height,
                                                              Rgb background) {
  return std::make_unique<QtCanvas>(width, height, background);
}

QImage ToQImage(const preview::PixelImage& image) {
  QImage out(std::max(1, image.width), std::max(1, image.height), QImage::Format_RGB32);
  out.fill(Qt::white);
  for (int y = 0; y < image.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < image.width; ++x)
      line[x] = 0xFF000000u | image.At(x, y);
  }
  return out;
}

}  // namespace quorva::previewqt
