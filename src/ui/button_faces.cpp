#include "ui/button_faces.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace quorva {

namespace {

const QColor kFace(0xC0, 0xC0, 0xC0);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kTeal(0x00, 0x80, 0x80);

struct Caption {
  QString text;
  int accessLetter;  // index of the underlined letter
};

Caption CaptionOf(ButtonFace face) {
  switch (face) {
    case ButtonFace::PickProject:
      return {QStringLiteral("Pick Project"), 5};
    case ButtonFace::PickForm:
      return {QStringLiteral("Pick Form"), 8};
    case ButtonFace::PickControls:
      return {QStringLiteral("Pick Controls"), 5};
    case ButtonFace::Execute:
      return {QStringLiteral("Execute"), 4};
    case ButtonFace::Exit:
      return {QStringLiteral("Exit"), 1};
    case ButtonFace::Help:
      return {QStringLiteral("Help"), 2};
  }
  return {};
}

// The raised edges of a Windows 3 button: black outline, white light above and left, grey
// shadow below and right, two pixels deep.
void DrawRaisedFace(QPainter& p, QSize size) {
  const int w = size.width();
  const int h = size.height();
  p.fillRect(0, 0, w, h, kFace);
  p.setPen(Qt::black);
  p.drawRect(0, 0, w - 1, h - 1);
  p.setPen(Qt::white);
  p.drawLine(1, 1, w - 3, 1);
  p.drawLine(1, 1, 1, h - 3);
  p.drawLine(2, 2, w - 4, 2);
  p.drawLine(2, 2, 2, h - 4);
  p.setPen(kShadow);
  p.drawLine(w - 2, 1, w - 2, h - 2);
  p.drawLine(1, h - 2, w - 2, h - 2);
  p.drawLine(w - 3, 2, w - 3, h - 3);
  p.drawLine(2, h - 3, w - 3, h - 3);
}

// The colours an icon is drawn in: its own, or for a greyed face one colour for every line (grey,
// or white for the light copy under it) over paper of the face's colour.
struct Ink {
  enum class Mode { Colour, Shadow, Light };
  Mode mode;
  QColor Flat() const { return mode == Mode::Shadow ? kShadow : QColor(Qt::white); }
  QColor operator()(const QColor& colour) const { return mode == Mode::Colour ? colour : Flat(); }
  QColor Outline() const { return mode == Mode::Colour ? QColor(Qt::black) : Flat(); }
  QColor Paper() const { return mode == Mode::Colour ? QColor(Qt::white) : kFace; }
  // The fill of an area that greyed faces leave empty.
  QColor Fill(const QColor& colour) const { return mode == Mode::Colour ? colour : kFace; }
};

// A form sheet: a window with a caption bar, in the 24 x 20 box at the origin.
void DrawSheet(QPainter& p, const Ink& ink) {
  p.setPen(QPen(ink.Outline(), 1));
  p.setBrush(ink.Paper());
  p.drawRect(0, 0, 23, 19);
  p.fillRect(1, 1, 23, 4, ink(kNavy));
  p.fillRect(1, 1, 3, 3, ink(kFace));
}

void DrawIcon(QPainter& p, ButtonFace face, const Ink& ink) {
  p.setRenderHint(QPainter::Antialiasing, false);
  switch (face) {
    case ButtonFace::PickProject: {
      // A card-file drawer, pulled out, its cards showing.
      p.setPen(QPen(ink.Outline(), 1));
      p.setBrush(ink.Paper());
      for (int i = 0; i < 3; ++i)
        p.drawRect(5 + i * 3, 1 + i * 2, 12, 8);
      p.setBrush(ink.Fill(QColor(0x80, 0x80, 0x00)));
      p.drawRect(1, 9, 22, 11);
      p.setBrush(ink(kFace));
      p.drawRect(8, 13, 8, 3);
      break;
    }
    case ButtonFace::PickForm:
      DrawSheet(p, ink);
      break;
    case ButtonFace::PickControls: {
      DrawSheet(p, ink);
      p.setPen(QPen(ink.Outline(), 1));
      QFont letter(QStringLiteral("DejaVu Sans"));
      letter.setPixelSize(8);
      letter.setBold(true);
      p.setFont(letter);
      p.drawText(QRect(3, 6, 9, 9), Qt::AlignCenter, QStringLiteral("A"));
      p.setPen(QPen(ink(Qt::red), 1));
      p.drawLine(3, 16, 12, 16);
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QPen(ink(kTeal), 1.2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(13.5, 7.5, 8, 8));
      break;
    }
    case ButtonFace::Execute: {
      // A lightning bolt.
      QPainterPath bolt;
      bolt.moveTo(14, 0);
      bolt.lineTo(4, 11);
      bolt.lineTo(10, 11);
      bolt.lineTo(6, 21);
      bolt.lineTo(19, 8);
      bolt.lineTo(12, 8);
      bolt.lineTo(17, 0);
      bolt.closeSubpath();
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QPen(ink.Outline(), 1));
      p.setBrush(ink.Fill(QColor(0xFF, 0xFF, 0x00)));
      p.drawPath(bolt.translated(2, 0));
      break;
    }
    case ButtonFace::Exit: {
      // An open door with an arrow going in.
      p.setPen(QPen(ink.Outline(), 1));
      p.setBrush(ink(Qt::black));
      p.drawRect(12, 0, 10, 20);
      QPolygon door({QPoint(12, 0), QPoint(18, 3), QPoint(18, 22), QPoint(12, 20)});
      p.setBrush(ink.Fill(QColor(0x80, 0x40, 0x00)));
      p.drawPolygon(door);
      p.setBrush(ink.Fill(QColor(0x00, 0x80, 0x00)));
      QPolygon arrow({QPoint(0, 8), QPoint(7, 8), QPoint(7, 5), QPoint(12, 10), QPoint(7, 15),
                      QPoint(7, 12), QPoint(0, 12)});
      p.drawPolygon(arrow);
      break;
    }
    case ButtonFace::Help: {
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QPen(ink.Outline(), 1));
      p.setBrush(ink.Fill(QColor(0xFF, 0xFF, 0x80)));
      p.drawEllipse(QRectF(1.5, 0.5, 20, 20));
      QFont mark(QStringLiteral("DejaVu Serif"));
      mark.setPixelSize(17);
      mark.setBold(true);
      p.setFont(mark);
      p.setPen(ink(kNavy));
      p.drawText(QRect(2, 1, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
  }
}

QFont CaptionFont() {
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setPixelSize(10);
  font.setBold(true);
  return font;
}

// The caption centred at baseline y, its access letter underlined.
void DrawCaption(QPainter& p, const Caption& caption, int width, int baseline) {
  const QFontMetrics metrics(p.font());
  const int textWidth = metrics.horizontalAdvance(caption.text);
  const int left = (width - textWidth) / 2;
  p.drawText(left, baseline, caption.text);
  const int letterLeft = left + metrics.horizontalAdvance(caption.text.left(caption.accessLetter));
  const int letterWidth = metrics.horizontalAdvance(caption.text.at(caption.accessLetter));
  p.drawLine(letterLeft, baseline + 2, letterLeft + letterWidth - 1, baseline + 2);
}

}  // namespace

QPixmap DrawButtonFace(ButtonFace face, bool greyed, QSize size) {
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  DrawRaisedFace(p, size);

  const int iconLeft = (size.width() - 24) / 2;
  const int iconTop = 6;
  const auto drawIcon = [&](QPoint offset, Ink ink) {
    p.save();
    p.translate(iconLeft + offset.x(), iconTop + offset.y());
    DrawIcon(p, face, ink);
    p.restore();
  };
  const Caption caption = CaptionOf(face);
  const int baseline = size.height() - 9;
  p.setFont(CaptionFont());
  if (greyed) {
    // Etched: a white copy one pixel down and right under a grey one.
    p.setPen(Qt::white);
    p.save();
    p.translate(1, 1);
    DrawCaption(p, caption, size.width(), baseline);
    p.restore();
    drawIcon({1, 1}, Ink{Ink::Mode::Light});
    p.setPen(kShadow);
    DrawCaption(p, caption, size.width(), baseline);
    drawIcon({0, 0}, Ink{Ink::Mode::Shadow});
  } else {
    drawIcon({0, 0}, Ink{Ink::Mode::Colour});
    p.setPen(Qt::black);
    DrawCaption(p, caption, size.width(), baseline);
  }
  return pixmap;
}

}  // namespace quorva
