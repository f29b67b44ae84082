#include "ui/display_area.h"

#include <QFontMetrics>
#include <QPainter>

#include "qtplatform/windows1252.h"
#include "ui/advice_layout.h"

namespace quorva {

DisplayArea::DisplayArea(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DisplayArea::ShowAdvice(const std::array<std::string, 6>& lines, int innerWidth) {
  lines_ = lines;
  innerWidth_ = innerWidth;
  update();
}

void DisplayArea::SetCodeView(QWidget* view) {
  codeView_ = view;
  if (view != nullptr) {
    view->setParent(this);
    view->setGeometry(rect());
    view->setVisible(showingCode_);
  }
}

void DisplayArea::ShowCode(bool code) {
  showingCode_ = code;
  if (codeView_ != nullptr)
    codeView_->setVisible(code);
  update();
}

void DisplayArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (codeView_ != nullptr)
    codeView_->setGeometry(rect());
}

void DisplayArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (showingCode_)
    return;
  const QFontMetrics metrics(font());
  painter.setFont(font());
  for (const AdviceLine& line : LayOutAdvice(lines_, innerWidth_, metrics.height())) {
    painter.setPen(line.colour);
    painter.drawText(line.at.x(), line.at.y() + metrics.ascent(),
                     DisplayText(lines_[static_cast<std::size_t>(line.line - 1)]));
  }
}

}  // namespace quorva
