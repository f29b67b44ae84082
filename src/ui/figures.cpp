#include "ui/figures.h"

#include <QPainter>
#include <algorithm>

#include "qtplatform/qt_surface_drawing.h"

namespace quorva {

namespace {

QColor ColourOf(std::uint32_t colour) {
  return BasicToQColor(colour, QPalette());
}

class ShapeWidget : public QWidget {
 public:
  ShapeWidget(const ShapeSpec& spec, float twipsPerPixel, QWidget* parent)
      : QWidget(parent),
        border_(ColourOf(spec.border)),
        fill_(spec.fill ? std::optional<QColor>(ColourOf(*spec.fill)) : std::nullopt),
        radius_(spec.rounded
                    ? TwipsToPixels(std::min(spec.rect.width, spec.rect.height), twipsPerPixel) /
                          6.0
                    : 0.0) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(border_, 1));
    painter.setBrush(fill_ ? QBrush(*fill_) : QBrush(Qt::NoBrush));
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (radius_ > 0) {
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.drawRoundedRect(box, radius_, radius_);
    } else {
      painter.drawRect(box);
    }
  }

 private:
  QColor border_;
  std::optional<QColor> fill_;
  qreal radius_;
};

class LineWidget : public QWidget {
 public:
  LineWidget(QPoint from, QPoint to, std::uint32_t colour, QWidget* parent)
      : QWidget(parent), from_(from), to_(to), colour_(ColourOf(colour)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(colour_, 1));
    painter.drawLine(from_, to_);
  }

 private:
  QPoint from_, to_;  // inside the widget
  QColor colour_;
};

void PutUnder(QWidget& figure, std::string_view name, Controls& controls) {
  figure.setObjectName(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
  figure.setAttribute(Qt::WA_TransparentForMouseEvents);
  figure.lower();
  controls.Add(name, &figure);
}

}  // namespace

void BuildFigures(QWidget& parent, std::span<const ShapeSpec> shapes,
                  std::span<const LineSpec> lines, float twipsPerPixel, Controls& controls) {
  for (const LineSpec& spec : lines) {
    const QPoint from(TwipsToPixels(spec.x1, twipsPerPixel), TwipsToPixels(spec.y1, twipsPerPixel));
    const QPoint to(TwipsToPixels(spec.x2, twipsPerPixel), TwipsToPixels(spec.y2, twipsPerPixel));
    const QRect box = QRect(from, to).normalized();
    auto* line = new LineWidget(from - box.topLeft(), to - box.topLeft(), spec.colour, &parent);
    line->setGeometry(box.x(), box.y(), box.width() + 1, box.height() + 1);
    PutUnder(*line, spec.name, controls);
  }
  for (const ShapeSpec& spec : shapes) {
    auto* shape = new ShapeWidget(spec, twipsPerPixel, &parent);
    shape->setGeometry(TwipsToPixels(spec.rect, twipsPerPixel));
    PutUnder(*shape, spec.name, controls);
  }
}

void SetTextColour(QWidget& control, std::uint32_t colour) {
  QPalette palette = control.palette();
  const QColor qt = ColourOf(colour);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(role, qt);
  control.setPalette(palette);
}

void SetBackColour(QWidget& control, std::uint32_t colour) {
  QPalette palette = control.palette();
  const QColor qt = ColourOf(colour);
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    palette.setColor(role, qt);
  control.setPalette(palette);
  control.setAutoFillBackground(true);
}

}  // namespace quorva
