// Drawing a surface's texts and lines with QPainter: twips to device pixels, Basic fonts and
// colours to Qt's, and the metrics of the device drawn on.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/surface.h"

namespace quorva {

// A Basic colour as Qt's; system colours are taken from the palette.
QColor BasicToQColor(BasicColor color, const QPalette& palette);

// The palette a printer page uses for system colours: black on white.
QPalette PrinterPalette();

class QtSurfaceDrawing {
 public:
  // A device of dotsPerInch; a pen of width 1 is penScale device pixels wide.
  QtSurfaceDrawing(double dotsPerInch, double penScale, QPalette palette);

  double TwipsPerDot() const { return twipsPerDot_; }
  double DotsPerInch() const { return dotsPerInch_; }
  const QPalette& Palette() const { return palette_; }

  QFont QtFont(const SurfaceFont& font);
  float TextWidth(const SurfaceFont& font, std::string_view text);
  float TextHeight(const SurfaceFont& font);

  // Draws the text's line with its top at (x, y) twips; a Tab moves on to the next multiple
  // of tabBlanks blanks from x.
  void DrawText(QPainter& painter, const SurfaceFont& font, BasicColor color, std::string_view text,
                float x, float y, int tabBlanks);
  void DrawLine(QPainter& painter, BasicColor color, int drawWidth, DrawMode mode, float x1,
                float y1, float x2, float y2);

  // True when drawing the text would leave a mark (not only blanks, Tabs and line breaks).
  static bool Visible(std::string_view text);

 private:
  const QFontMetricsF& Metrics(const SurfaceFont& font);

  double dotsPerInch_;
  double twipsPerDot_;
  double penScale_;
  QPalette palette_;
  QImage metricsDevice_;  // fonts are measured at the device's resolution
  std::optional<SurfaceFont> cachedFont_;
  QFont cachedQFont_;
  std::unique_ptr<QFontMetricsF> cachedMetrics_;
};

}  // namespace quorva
