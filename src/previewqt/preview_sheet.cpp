#include "previewqt/preview_sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "previewqt/qt_canvas.h"
#include "previewqt/windows_1252.h"

namespace quorva::previewqt {

namespace {

constexpr int kMargin = 12;
constexpr QRgb kSheetColour = 0xFFE8E8E8;
const QColor kOutlineColour(0, 70, 200);

QString Percent(double share) {
  return QString::number(share * 100.0, 'f', 2) + "%";
}

}  // namespace

PreviewImages ToImages(const preview::PreviewPictures& pictures) {
  return {ToQImage(pictures.controls), ToQImage(pictures.code), ToQImage(pictures.difference.image),
          pictures.difference.share, pictures.figures};
}

void OutlineBox(QPainter& painter, const QRect& box, const QString& name, const QRect& area) {
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setPen(QPen(kOutlineColour, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  if (!name.isEmpty()) {
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(name) + 4, metrics.height());
    const int top =
        box.top() - area.top() >= size.height() ? box.top() - size.height() : box.top() + 1;
    const QRect label(QPoint(box.left(), top), size);
    painter.fillRect(label, QColor(255, 255, 255, 210));
    painter.setPen(kOutlineColour);
    painter.drawText(label, Qt::AlignCenter, name);
  }
  painter.restore();
}

QString DifferenceText(double share) {
  return "pixel difference: " + Percent(share);
}

QImage PreviewSheet(const PreviewImages& images) {
  QFont font("DejaVu Sans");
  font.setPixelSize(13);
  font.setBold(true);
  const QFontMetrics metrics(font);
  const QImage* pictures[] = {&images.controls, &images.code, &images.difference};
  const QString captions[] = {"Controls", "Generated code",
                              "Difference: " + Percent(images.differentShare)};
  const int captionHeight = metrics.height() + 6;
  int columns[3];
  int width = kMargin;
  int height = 0;
  for (int i = 0; i < 3; ++i) {
    columns[i] = std::max(pictures[i]->width() + 2, metrics.horizontalAdvance(captions[i]));
    width += columns[i] + kMargin;
    height = std::max(height, pictures[i]->height() + 2);
  }
  QImage sheet(width, kMargin + captionHeight + height + kMargin, QImage::Format_RGB32);
  sheet.fill(kSheetColour);
  QPainter painter(&sheet);
  painter.setFont(font);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  int x = kMargin;
  for (int i = 0; i < 3; ++i) {
    const QImage& picture = *pictures[i];
    painter.setPen(QColor(32, 32, 32));
    painter.drawText(QPoint(x, kMargin + metrics.ascent()), captions[i]);
    const int top = kMargin + captionHeight;
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(x, top, picture.width() + 1, picture.height() + 1);
    painter.drawImage(QPoint(x + 1, top + 1), picture);
    if (pictures[i] == &images.difference) {
      // The controls that differ, where they are, clipped to the picture.
      painter.save();
      const QRect area(x + 1, top + 1, picture.width(), picture.height());
      painter.setClipRect(area);
      for (const preview::ControlFigure& figure : images.figures) {
        if (figure.share <= kOutlinedShare)
          continue;
        const preview::PixelRect& b = figure.box;
        OutlineBox(painter, QRect(x + 1 + b.left, top + 1 + b.top, b.Width(), b.Height()),
                   FromWindows1252(figure.name), area);
      }
      painter.restore();
    }
    x += columns[i] + kMargin;
  }
  return sheet;
}

}  // namespace quorva::previewqt
