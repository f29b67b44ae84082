#include "ui/codeview/cncl_prnt.h"

#include <QEvent>
#include <QWindow>
#include <cmath>

namespace quorva {

namespace {

// Layout, twips: the window's inner area, the label's top left, the button.
constexpr float kWidth = 2100, kHeight = 1185;
constexpr float kLeft = 1065, kTop = 1350;
constexpr float kLabelLeft = 690, kLabelTop = 240;
constexpr float kButtonTop = 630, kButtonWidth = 1035, kButtonHeight = 345;
// &H00C0C000, a teal.
const QColor kBackground(0x00, 0xC0, 0xC0);

}  // namespace

CnclPrnt::CnclPrnt(float twipsPerPixel, QWidget* owner)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), owner_(owner) {
  const auto px = [twipsPerPixel](float twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
  };
  setObjectName("CnclPrnt");
  setWindowTitle("Quorva");
  setAttribute(Qt::WA_DeleteOnClose, false);
  QPalette teal = palette();
  teal.setColor(QPalette::Window, kBackground);
  setPalette(teal);
  setAutoFillBackground(true);
  resize(px(kWidth), px(kHeight));
  move(px(kLeft), px(kTop));

  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  font.setBold(true);
  label_ = new QLabel("Printing...", this);
  label_->setObjectName("Label1");
  label_->setFont(font);
  label_->setAlignment(Qt::AlignCenter);
  label_->setAutoFillBackground(true);
  label_->adjustSize();
  label_->move(px(kLabelLeft), px(kLabelTop));

  cancelButton_ = new QPushButton("Cancel", this);
  cancelButton_->setObjectName("cmdCancelPrint");
  cancelButton_->setFont(font);
  cancelButton_->setAutoDefault(true);  // Enter presses it when it has the focus
  cancelButton_->setGeometry((px(kWidth) - px(kButtonWidth)) / 2, px(kButtonTop), px(kButtonWidth),
                             px(kButtonHeight));
  connect(cancelButton_, &QPushButton::clicked, this, [this] {
    if (cancel_)
      cancel_->CancelPressed();
  });
}

void CnclPrnt::Show(PrintCancel& cancel) {
  cancel_ = &cancel;
  // Showing the window activates it.
  cancel.Activated();
  if (owner_) {
    winId();
    if (QWindow* window = windowHandle(); window && owner_->window()->windowHandle())
      window->setTransientParent(owner_->window()->windowHandle());
  }
  show();
  raise();
  activateWindow();
}

void CnclPrnt::Close() {
  hide();
}

bool CnclPrnt::event(QEvent* event) {
  // An activation that arrives after the window closed (its Cancel closes it) is stale.
  if (event->type() == QEvent::WindowActivate && cancel_ && isVisible())
    cancel_->Activated();
  return QWidget::event(event);
}

}  // namespace quorva
