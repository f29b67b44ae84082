#include "ui/preview_pictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "previewqt/windows_1252.h"

namespace quorva {

namespace {

constexpr int kMargin = 12;
constexpr int kCaptionHeight = 22;
const QColor kChosenColour(230, 120, 0);

QString Percent(double share) {
  return QString::number(share * 100.0, 'f', 2) + "%";
}

}  // namespace

PreviewPictures::PreviewPictures(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picPreviewPictures"));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
}

void PreviewPictures::SetImages(const previewqt::PreviewImages& images) {
  images_ = images;
  chosen_.reset();
  resize(sizeHint());
  update();
}

void PreviewPictures::SetZoom(double zoom) {
  zoom_ = std::max(0.05, zoom);
  resize(sizeHint());
  update();
}

void PreviewPictures::Choose(std::optional<std::size_t> figure) {
  chosen_ = figure && *figure < images_.figures.size() ? figure : std::nullopt;
  update();
}

QSize PreviewPictures::NaturalSize() const {
  const QImage* pictures[] = {&images_.controls, &images_.code, &images_.difference};
  int width = kMargin;
  int height = 0;
  for (const QImage* picture : pictures) {
    width += picture->width() + 2 + kMargin;
    height = std::max(height, picture->height() + 2);
  }
  return {width, kMargin + kCaptionHeight + height + kMargin};
}

QSize PreviewPictures::sizeHint() const {
  // The captions keep their size; the pictures are scaled.
  const QImage* pictures[] = {&images_.controls, &images_.code, &images_.difference};
  int width = kMargin;
  int height = 0;
  for (const QImage* picture : pictures) {
    width += static_cast<int>(std::ceil(picture->width() * zoom_)) + 2 + kMargin;
    height = std::max(height, static_cast<int>(std::ceil(picture->height() * zoom_)) + 2);
  }
  return {width, kMargin + kCaptionHeight + height + kMargin};
}

QRect PreviewPictures::PictureRect(int picture) const {
  const QImage* pictures[] = {&images_.controls, &images_.code, &images_.difference};
  int x = kMargin;
  for (int i = 0; i < picture; ++i)
    x += static_cast<int>(std::ceil(pictures[i]->width() * zoom_)) + 2 + kMargin;
  const QImage& image = *pictures[picture];
  return {x + 1, kMargin + kCaptionHeight + 1, static_cast<int>(std::ceil(image.width() * zoom_)),
          static_cast<int>(std::ceil(image.height() * zoom_))};
}

QRect PreviewPictures::BoxOnPicture(int picture, const preview::PixelRect& box) const {
  const QRect area = PictureRect(picture);
  const int left = area.left() + static_cast<int>(std::floor(box.left * zoom_));
  const int top = area.top() + static_cast<int>(std::floor(box.top * zoom_));
  const int right = area.left() + static_cast<int>(std::ceil(box.right * zoom_));
  const int bottom = area.top() + static_cast<int>(std::ceil(box.bottom * zoom_));
  return {left, top, std::max(1, right - left), std::max(1, bottom - top)};
}

void PreviewPictures::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  const QImage* pictures[] = {&images_.controls, &images_.code, &images_.difference};
  const QString captions[] = {tr("Controls"), tr("Generated code"),
                              tr("Difference: ") + Percent(images_.differentShare)};
  for (int i = 0; i < 3; ++i) {
    const QRect area = PictureRect(i);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(area.left() - 1, kMargin, area.width() + 200, kCaptionHeight),
                     Qt::AlignLeft | Qt::AlignTop, captions[i]);
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
    painter.drawImage(area, *pictures[i]);
    painter.save();
    painter.setClipRect(area);
    if (i == 2) {
      for (const preview::ControlFigure& figure : images_.figures) {
        if (figure.share > previewqt::kOutlinedShare)
          previewqt::OutlineBox(painter, BoxOnPicture(i, figure.box),
                                previewqt::FromWindows1252(figure.name), area);
      }
    }
    if (chosen_) {
      const preview::ControlFigure& figure = images_.figures[*chosen_];
      const QRect box = BoxOnPicture(i, figure.box).adjusted(-1, -1, 1, 1);
      painter.setPen(QPen(kChosenColour, 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(box);
    }
    painter.restore();
  }
}

}  // namespace quorva
