// TrimMain: the layout when the window is resized, and the advice in the display area.
#include <QAction>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <cmath>

#include "ui/display_area.h"
#include "ui/display_font.h"
#include "ui/image_button.h"
#include "ui/trim_main.h"

namespace quorva {

int TrimMain::Pixels(int twips) const {
  return TwipsToPixels(twips, app_.twipsPerPixel);
}

int TrimMain::InnerWidthTwips() const {
  return static_cast<int>(std::lround(centralWidget()->width() * app_.twipsPerPixel));
}

int TrimMain::InnerHeightTwips() const {
  return static_cast<int>(std::lround(centralWidget()->height() * app_.twipsPerPixel));
}

void TrimMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The minimum size holds the window at least as large as its minimum width and height; Qt
  // refuses smaller sizes, which snaps a drag back.
  LayOut();
}

void TrimMain::LayOut() {
  const int W = centralWidget()->width();
  const int H = centralWidget()->height();
  display_->setFont(FontOf(DisplayFontForWidth(InnerWidthTwips())));
  if (isMinimized())
    return;

  // Help and Exit at the right, Execute centred in the gap between Pick Controls and Exit;
  // the three pick buttons keep their places at the left.
  const int b = pickProject_->width();
  help_->move(W - b, help_->y());
  exit_->move(help_->x() - b, exit_->y());
  const int gapLeft = pickControls_->x() + b;
  execute_->move(gapLeft + ((exit_->x() - gapLeft) - execute_->width()) / 2, execute_->y());
  centralWidget()->update();  // the sunken frames around the buttons

  // The scroll bars along the right and bottom edges, the display area under the buttons; the
  // scroll ranges are in twips, as the code view moves the area.
  const int t = help_->height() + help_->y() + Pixels(30);
  vScroll_->setGeometry(W - vScroll_->width(), t, vScroll_->width(),
                        H - help_->height() - Pixels(30));
  vScroll_->setMaximum(static_cast<int>(
      std::lround((display_->height() - H + 2 * hScroll_->height()) * app_.twipsPerPixel)));
  display_->move(Pixels(15), t);
  hScroll_->setGeometry(0, H - hScroll_->height(), W - vScroll_->width(), hScroll_->height());
  hScroll_->setMaximum(static_cast<int>(
      std::lround((display_->width() - W + 2 * vScroll_->width()) * app_.twipsPerPixel)));

  // The page buttons against the left side of the vertical scroll bar: Previous Page at its
  // top, Next Page at its bottom, just above the horizontal scroll bar.
  prevPage_->move(vScroll_->x() - prevPage_->width(), vScroll_->y());
  nextPage_->move(prevPage_->x(), hScroll_->y() - nextPage_->height());

  if (InAdviceView())
    ShowAdvice();
  display_->show();
}

void TrimMain::ShowAdvice() {
  vScroll_->hide();
  hScroll_->hide();
  prevPage_->hide();
  nextPage_->hide();
  display_->ShowCode(false);
  display_->ShowAdvice(app_.statusLines, centralWidget()->width());
}

}  // namespace quorva
