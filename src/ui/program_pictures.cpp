#include "ui/program_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quorva {

namespace {

const QColor kPaper(0xF5, 0xF2, 0xE9);
const QColor kBlue(0x2A, 0x5F, 0x94);
const QColor kDeepBlue(0x1D, 0x45, 0x70);
const QColor kRed(0xC8, 0x45, 0x3A);
const QColor kGreen(0x2F, 0x8A, 0x3B);
const QColor kCode(0x26, 0x32, 0x39);

// A form as Visual Basic shows one, with a label, a circle and a line on it, in the rectangle.
void DrawForm(QPainter& p, const QRectF& box) {
  const qreal unit = box.width() / 20;
  p.setPen(Qt::NoPen);
  p.setBrush(kPaper);
  p.drawRoundedRect(box, unit, unit);
  p.setBrush(kBlue);
  p.drawRoundedRect(QRectF(box.left(), box.top(), box.width(), 2.2 * unit), unit, unit);
  p.drawRect(QRectF(box.left(), box.top() + unit, box.width(), 1.2 * unit));
  p.setBrush(Qt::NoBrush);
  QPen dashed(QColor(0x8A, 0x8A, 0x8A), unit * 0.35, Qt::DashLine);
  p.setPen(dashed);
  const QRectF label(box.left() + 1.5 * unit, box.top() + 4 * unit, 9 * unit, 3.5 * unit);
  p.drawRect(label);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x44, 0x44, 0x44));
  p.drawRoundedRect(label.adjusted(1.2 * unit, 1.2 * unit, -3 * unit, -1.2 * unit), unit / 3,
                    unit / 3);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kRed, unit * 0.9));
  p.drawEllipse(QPointF(box.left() + 15 * unit, box.top() + 6 * unit), 2.6 * unit, 2.6 * unit);
  p.setPen(QPen(kGreen, unit * 0.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(box.left() + 2 * unit, box.bottom() - 2 * unit),
             QPointF(box.left() + 9 * unit, box.top() + 10 * unit));
}

// A panel of code lines in the rectangle.
void DrawCode(QPainter& p, const QRectF& box) {
  const qreal unit = box.width() / 16;
  p.setPen(QPen(kPaper, unit * 0.4));
  p.setBrush(kCode);
  p.drawRoundedRect(box, 1.5 * unit, 1.5 * unit);
  p.setPen(Qt::NoPen);
  const QColor colours[] = {QColor(0xF2, 0xC9, 0x4C), QColor(0x8F, 0xD1, 0x7C), kPaper,
                            QColor(0x7F, 0xB8, 0xE6), kPaper};
  const qreal widths[] = {9, 11, 7, 10, 6};
  const qreal indents[] = {0, 1.5, 1.5, 1.5, 0};
  for (int i = 0; i < 5; ++i) {
    p.setBrush(colours[i]);
    p.drawRoundedRect(QRectF(box.left() + (2 + indents[i]) * unit, box.top() + (2 + 2.4 * i) * unit,
                             widths[i] * unit, unit),
                      unit / 2, unit / 2);
  }
}

QPixmap Blank(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QPixmap DrawWelcomePicture(QSize size) {
  QPixmap pixmap = Blank(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width();
  const qreal h = size.height();
  QLinearGradient back(0, 0, 0, h);
  back.setColorAt(0, QColor(0x3D, 0x7F, 0xB8));
  back.setColorAt(1, kDeepBlue);
  p.setPen(Qt::NoPen);
  p.setBrush(back);
  p.drawRect(QRectF(0, 0, w, h));

  QFont title(QStringLiteral("DejaVu Serif"));
  title.setBold(true);
  title.setPixelSize(static_cast<int>(h * 0.24));
  p.setFont(title);
  p.setPen(kPaper);
  p.drawText(QRectF(0, h * 0.04, w, h * 0.32), Qt::AlignCenter, QStringLiteral("Quorva"));

  const QRectF form(w * 0.08, h * 0.40, w * 0.34, h * 0.50);
  DrawForm(p, form);
  const QRectF code(w * 0.58, h * 0.40, w * 0.34, h * 0.50);
  DrawCode(p, code);
  // The arrow from the controls to their code.
  p.setPen(QPen(kPaper, h * 0.035, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const qreal y = h * 0.65;
  p.drawLine(QPointF(w * 0.45, y), QPointF(w * 0.55, y));
  p.drawLine(QPointF(w * 0.52, y - h * 0.05), QPointF(w * 0.55, y));
  p.drawLine(QPointF(w * 0.52, y + h * 0.05), QPointF(w * 0.55, y));
  return pixmap;
}

QPixmap DrawHelpPicture(QSize size) {
  QPixmap pixmap = Blank(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width();
  const qreal h = size.height();
  // A closed book: its cover and the pages' edge.
  p.setPen(Qt::NoPen);
  p.setBrush(kPaper);
  p.drawRoundedRect(QRectF(w * 0.22, h * 0.14, w * 0.62, h * 0.78), w * 0.04, w * 0.04);
  p.setBrush(kBlue);
  p.drawRoundedRect(QRectF(w * 0.16, h * 0.08, w * 0.62, h * 0.78), w * 0.05, w * 0.05);
  p.setBrush(kDeepBlue);
  p.drawRect(QRectF(w * 0.16, h * 0.08, w * 0.08, h * 0.78));
  QFont mark(QStringLiteral("DejaVu Serif"));
  mark.setBold(true);
  mark.setPixelSize(static_cast<int>(h * 0.52));
  p.setFont(mark);
  p.setPen(kPaper);
  p.drawText(QRectF(w * 0.24, h * 0.08, w * 0.54, h * 0.78), Qt::AlignCenter, QStringLiteral("?"));
  return pixmap;
}

QPixmap DrawReadmePicture(QSize size) {
  QPixmap pixmap = Blank(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width();
  const qreal h = size.height();
  // A page with a folded corner and lines of text.
  QPainterPath page;
  page.moveTo(w * 0.18, h * 0.06);
  page.lineTo(w * 0.62, h * 0.06);
  page.lineTo(w * 0.82, h * 0.26);
  page.lineTo(w * 0.82, h * 0.94);
  page.lineTo(w * 0.18, h * 0.94);
  page.closeSubpath();
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  p.setBrush(Qt::white);
  p.drawPath(page);
  QPainterPath corner;
  corner.moveTo(w * 0.62, h * 0.06);
  corner.lineTo(w * 0.62, h * 0.26);
  corner.lineTo(w * 0.82, h * 0.26);
  p.setBrush(kPaper);
  p.drawPath(corner);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawRect(QRectF(w * 0.26, h * 0.14, w * 0.28, h * 0.06));
  p.setBrush(QColor(0x70, 0x70, 0x70));
  const qreal lengths[] = {0.48, 0.40, 0.48, 0.32, 0.48, 0.44};
  for (int i = 0; i < 6; ++i)
    p.drawRect(QRectF(w * 0.26, h * (0.34 + 0.09 * i), w * lengths[i], h * 0.035));
  return pixmap;
}

}  // namespace quorva
