#include "ui/codeview/code_view.h"

#include <QStyle>
#include <cmath>

#include "output/code_scroll.h"

namespace quorva {

CodeView::CodeView(float twipsPerPixel, float helpButtonHeight, QWidget* parent)
    : QWidget(parent), twipsPerPixel_(twipsPerPixel), helpButtonHeight_(helpButtonHeight) {
  canvas_ = new CodeCanvas(kCodeAreaWidth, kCodeAreaHeight, twipsPerPixel, this);
  vertical_ = new QScrollBar(Qt::Vertical, this);
  vertical_->setObjectName("VScroll1");
  vertical_->setMinimum(kVerticalScroll.minimum);
  vertical_->setSingleStep(kVerticalScroll.smallChange);
  vertical_->setPageStep(kVerticalScroll.largeChange);
  vertical_->setValue(kVerticalScroll.minimum);
  horizontal_ = new QScrollBar(Qt::Horizontal, this);
  horizontal_->setObjectName("HScroll1");
  horizontal_->setMinimum(kHorizontalScroll.minimum);
  horizontal_->setSingleStep(kHorizontalScroll.smallChange);
  horizontal_->setPageStep(kHorizontalScroll.largeChange);
  connect(vertical_, &QScrollBar::valueChanged, this, [this] { MoveArea(); });
  connect(horizontal_, &QScrollBar::valueChanged, this, [this] { MoveArea(); });
  vertical_->hide();
  horizontal_->hide();
}

int CodeView::Pixels(float twips) const {
  return static_cast<int>(std::lround(twips / twipsPerPixel_));
}

float CodeView::Twips(int pixels) const {
  return static_cast<float>(pixels) * twipsPerPixel_;
}

void CodeView::MoveArea() {
  canvas_->move(Pixels(CodeAreaLeft(horizontal_->value())),
                Pixels(CodeAreaTop(vertical_->value(), helpButtonHeight_)));
}

bool CodeView::StartCodeView(std::string& errorText) {
  ShowScrollBars(true);
  const bool kept = canvas_->Surface().KeepDrawing(errorText, imageLimit_);
  canvas_->update();
  return kept;
}

void CodeView::ShowScrollBars(bool shown) {
  vertical_->setVisible(shown);
  horizontal_->setVisible(shown);
  if (shown) {
    vertical_->raise();
    horizontal_->raise();
  }
}

void CodeView::ResetScrollBars() {
  vertical_->setValue(kCodeAreaBelowButtons);
  horizontal_->setValue(0);
  // The page starts at the top even when the bars were there already.
  MoveArea();
}

void CodeView::LayOut(float width, float height, float helpTop) {
  resize(Pixels(width), Pixels(height));
  const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const float barTwips = Twips(barExtent);
  const float top = helpButtonHeight_ + helpTop + 30;
  vertical_->setGeometry(Pixels(width - barTwips), Pixels(top), barExtent,
                         Pixels(height - helpButtonHeight_ - 30));
  vertical_->setMaximum(VerticalScrollMaximum(canvas_->Surface().ScaleHeight(), height, barTwips));
  horizontal_->setGeometry(0, Pixels(height - barTwips), Pixels(width - barTwips), barExtent);
  horizontal_->setMaximum(
      HorizontalScrollMaximum(canvas_->Surface().ScaleWidth(), width, barTwips));
  start_ = QPoint(Pixels(15), Pixels(top));
  ReturnToStart();
}

void CodeView::ReturnToStart() {
  const QSignalBlocker quietVertical(vertical_);
  const QSignalBlocker quietHorizontal(horizontal_);
  vertical_->setValue(vertical_->minimum());
  horizontal_->setValue(horizontal_->minimum());
  canvas_->move(start_);
}

}  // namespace quorva
