#include "qtplatform/qt_surface_drawing.h"

#include <QPaintEngine>
#include <QPen>
#include <QPointF>
#include <QString>
#include <cmath>

#include "qtplatform/qt_windows1252.h"

namespace quorva {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr BasicColor kSystemColor = 0x80000000;

QPalette::ColorRole SystemRole(unsigned index) {
  switch (index) {
    case 1:  // desktop
    case 4:  // menu
      return QPalette::Window;
    case 5:  // window background
      return QPalette::Base;
    case 6:  // window frame
      return QPalette::Shadow;
    case 7:  // menu text
      return QPalette::WindowText;
    case 13:  // highlight
      return QPalette::Highlight;
    case 14:  // highlighted text
      return QPalette::HighlightedText;
    case 15:  // button face
      return QPalette::Button;
    case 16:  // button shadow
      return QPalette::Dark;
    case 17:  // grey text
      return QPalette::PlaceholderText;
    case 18:  // button text
      return QPalette::ButtonText;
    case 20:  // button highlight
      return QPalette::Light;
    default:  // window text and the rest
      return QPalette::Text;
  }
}

QString WithoutLineBreaks(std::string_view text) {
  QString result = FromWindows1252(text);
  result.remove(QChar('\r'));
  result.remove(QChar('\n'));
  return result;
}

}  // namespace

QColor BasicToQColor(BasicColor color, const QPalette& palette) {
  if (color & kSystemColor)
    return palette.color(QPalette::Active, SystemRole(color & 0xFF));
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QPalette PrinterPalette() {
  QPalette palette(Qt::black, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Base, Qt::white);
  return palette;
}

QtSurfaceDrawing::QtSurfaceDrawing(double dotsPerInch, double penScale, QPalette palette)
    : dotsPerInch_(dotsPerInch),
      twipsPerDot_(kTwipsPerInch / dotsPerInch),
      penScale_(penScale),
      palette_(std::move(palette)),
      metricsDevice_(1, 1, QImage::Format_RGB32) {
  const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  metricsDevice_.setDotsPerMeterX(dotsPerMeter);
  metricsDevice_.setDotsPerMeterY(dotsPerMeter);
}

bool QtSurfaceDrawing::Visible(std::string_view text) {
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
      return true;
  }
  return false;
}

QFont QtSurfaceDrawing::QtFont(const SurfaceFont& font) {
  Metrics(font);
  return cachedQFont_;
}

const QFontMetricsF& QtSurfaceDrawing::Metrics(const SurfaceFont& font) {
  if (!cachedFont_ || !(*cachedFont_ == font)) {
    QFont qfont(FromWindows1252(font.name));
    qfont.setPointSizeF(font.size > 0 ? font.size : 1);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    // Code is shown as typed: no kerning, no ligatures.
    qfont.setKerning(false);
    qfont.setStyleStrategy(QFont::PreferNoShaping);
    cachedQFont_ = qfont;
    cachedMetrics_ = std::make_unique<QFontMetricsF>(qfont, &metricsDevice_);
    cachedFont_ = font;
  }
  return *cachedMetrics_;
}

float QtSurfaceDrawing::TextWidth(const SurfaceFont& font, std::string_view text) {
  QString visible = WithoutLineBreaks(text);
  visible.remove(QChar('\t'));
  return static_cast<float>(Metrics(font).horizontalAdvance(visible) * twipsPerDot_);
}

float QtSurfaceDrawing::TextHeight(const SurfaceFont& font) {
  const QFontMetricsF& metrics = Metrics(font);
  return static_cast<float>(std::max(metrics.height(), metrics.lineSpacing()) * twipsPerDot_);
}

void QtSurfaceDrawing::DrawText(QPainter& painter, const SurfaceFont& font, BasicColor color,
                                std::string_view text, float x, float y, int tabBlanks) {
  const QFontMetricsF& metrics = Metrics(font);
  const QString line = WithoutLineBreaks(text);
  painter.setFont(cachedQFont_);
  painter.setPen(BasicToQColor(color, palette_));
  const double start = x / twipsPerDot_;
  const double baseline = y / twipsPerDot_ + metrics.ascent();
  const double tabWidth = metrics.horizontalAdvance(QChar(' ')) * tabBlanks;
  double position = start;
  qsizetype from = 0;
  while (from <= line.size()) {
    qsizetype tab = line.indexOf(QChar('\t'), from);
    if (tab < 0)
      tab = line.size();
    const QString piece = line.mid(from, tab - from);
    if (!piece.isEmpty()) {
      painter.drawText(QPointF(position, baseline), piece);
      position += metrics.horizontalAdvance(piece);
    }
    if (tab < line.size() && tabWidth > 0)
      position = start + (std::floor((position - start) / tabWidth) + 1) * tabWidth;
    from = tab + 1;
  }
}

void QtSurfaceDrawing::DrawLine(QPainter& painter, BasicColor color, int drawWidth, DrawMode mode,
                                float x1, float y1, float x2, float y2) {
  QPen pen(BasicToQColor(color, palette_));
  pen.setWidthF(std::max(1.0, drawWidth * penScale_));
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  const QPainter::CompositionMode kept = painter.compositionMode();
  if (painter.paintEngine() && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
    if (mode == DrawMode::Invert)
      painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    else if (mode == DrawMode::XorPen)
      painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  }
  painter.drawLine(QPointF(x1 / twipsPerDot_, y1 / twipsPerDot_),
                   QPointF(x2 / twipsPerDot_, y2 / twipsPerDot_));
  painter.setCompositionMode(kept);
}

}  // namespace quorva
