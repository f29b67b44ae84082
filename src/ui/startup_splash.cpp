/*
 * Paints a 360 by 150 pixel panel in code and gives it to QSplashScreen, so no picture file is
 * needed.
 */
#include "ui/startup_splash.h"

#include <QPainter>
#include <QPixmap>

namespace quorva {

namespace {

QPixmap DrawSplash() {
  QPixmap pixmap(360, 150);
  pixmap.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&pixmap);
  p.setPen(Qt::white);
  p.drawLine(0, 0, 359, 0);
  p.drawLine(0, 0, 0, 149);
  p.setPen(QColor(0x80, 0x80, 0x80));
  // The grey edges start at 1, which leaves the corners (359, 0) and (0, 149) to the white lines
  // and gives a raised look.
  p.drawLine(359, 1, 359, 149);
  p.drawLine(1, 149, 359, 149);
  QFont title(QStringLiteral("DejaVu Serif"));
  title.setPixelSize(44);
  title.setBold(true);
  p.setFont(title);
  p.setPen(QColor(0x00, 0x80, 0x80));
  p.drawText(QRect(0, 20, 360, 70), Qt::AlignCenter, QStringLiteral("Quorva"));
  QFont line(QStringLiteral("DejaVu Sans"));
  line.setPixelSize(12);
  p.setFont(line);
  p.setPen(Qt::black);
  p.drawText(QRect(10, 90, 340, 40), Qt::AlignCenter | Qt::TextWordWrap,
             QStringLiteral("Labels, lines and shapes of Visual Basic 3 forms\nturned into paint "
                            "code"));
  return pixmap;
}

}  // namespace

// The pixmap is drawn before the base is built, so the QApplication must already exist.
StartupSplash::StartupSplash() : QSplashScreen(DrawSplash()) {
  setObjectName(QStringLiteral("Splash"));
}

}  // namespace quorva
