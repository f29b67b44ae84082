#include "ui/image_button.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace quorva {

namespace {

// The picture with the pixels along its edges inverted.
QImage WithInvertedEdges(const QPixmap& picture, QSize size) {
  QImage image = picture.isNull() ? QImage(size, QImage::Format_RGB32)
                                  : picture.toImage().convertToFormat(QImage::Format_RGB32);
  if (picture.isNull())
    image.fill(QColor(0xC0, 0xC0, 0xC0));
  const int w = image.width();
  const int h = image.height();
  const auto invert = [&image](int x, int y) {
    image.setPixel(x, y, image.pixel(x, y) ^ 0x00FFFFFFu);
  };
  for (int x = 0; x < w; ++x) {
    invert(x, 0);
    if (h > 1)
      invert(x, h - 1);
  }
  for (int y = 1; y + 1 < h; ++y) {
    invert(0, y);
    if (w > 1)
      invert(w - 1, y);
  }
  return image;
}

}  // namespace

ImageButton::ImageButton(Feedback feedback, QWidget* parent)
    : QWidget(parent), feedback_(feedback) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageButton::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void ImageButton::DrawOutline() {
  outlined_ = !outlined_;
  update();
}

void ImageButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (outlined_) {
    const QImage image = WithInvertedEdges(picture_, size() * devicePixelRatioF());
    painter.drawImage(rect(), image);
  } else if (!picture_.isNull()) {
    painter.drawPixmap(rect(), picture_);
  } else {
    painter.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
  }
  if (hasFocus()) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
  }
}

void ImageButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressed_ = true;
  DrawOutline();
  if (feedback_ == Feedback::PressFlag)
    pressFlag_ = true;
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  if (feedback_ == Feedback::EveryEvent) {
    DrawOutline();
  } else if (pressFlag_) {
    DrawOutline();
    pressFlag_ = false;
  }
  const bool click = pressed_ && !doubleClick_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  doubleClick_ = false;
  if (click)
    emit clicked();
}

void ImageButton::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressed_ = true;
  doubleClick_ = true;
  DrawOutline();
}

void ImageButton::keyPressEvent(QKeyEvent* event) {
  event->ignore();
}

}  // namespace quorva
