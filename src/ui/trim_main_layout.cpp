// TrimMain: the layout when the window is resized, and what the display area shows.
#include <QAction>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "qtplatform/qt_windows1252.h"
#include "ui/codeview/code_view.h"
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
  // The minimum size keeps the window at least as large as its minimum width and height; Qt
  // refuses smaller sizes, which snaps a drag back.
  LayOut();
}

void TrimMain::LayOut() {
  const int W = centralWidget()->width();
  const FontSpec font = DisplayFontForWidth(InnerWidthTwips());
  codeView_->Area().SetFont({std::string(font.name), font.size, font.bold, false});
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

  // The scroll bars along the right and bottom edges and the display area under the buttons,
  // 15 twips from the left.
  codeView_->LayOut(static_cast<float>(InnerWidthTwips()), static_cast<float>(InnerHeightTwips()),
                    static_cast<float>(help_->y()) * app_.twipsPerPixel);

  // The page buttons against the left side of the vertical scroll bar: Previous Page at its
  // top, Next Page at its bottom, just above the horizontal scroll bar.
  const QScrollBar* vertical = codeView_->VerticalBar();
  const QScrollBar* horizontal = codeView_->HorizontalBar();
  prevPage_->move(vertical->x() - prevPage_->width(), vertical->y());
  nextPage_->move(prevPage_->x(), horizontal->y() - nextPage_->height());

  if (InAdviceView()) {
    ShowAdvice();
  } else if (codeView_->KeepsDrawing()) {
    codeView_->Area().Cls();
    quorva::ShowFirstCodePage(app_, pages_);
  }
  Display()->show();
}

void TrimMain::ShowAdvice() {
  // The code view may have left the area scrolled away: the advice stands at its top.
  codeView_->ReturnToStart();
  codeView_->ShowScrollBars(false);
  prevPage_->hide();
  nextPage_->hide();
  adviceShown_ = DrawAdvice(codeView_->Area(), app_.statusLines,
                            static_cast<float>(InnerWidthTwips()), app_.project.projectPath);
  // A path cut to fit is there in full as the display area's tooltip.
  const bool elided = std::any_of(adviceShown_.begin(), adviceShown_.end(),
                                  [](const AdviceLine& line) { return line.elided; });
  Display()->setToolTip(elided ? FromWindows1252(app_.project.projectPath) : QString());
}

void TrimMain::Redraw() {
  if (InAdviceView()) {
    ShowAdvice();
  } else {
    codeView_->Area().Cls();
    quorva::ShowFirstCodePage(app_, pages_);
  }
}

}  // namespace quorva
