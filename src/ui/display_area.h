// Picture1, the main window's display area: a canvas much larger than the window that shows
// the advice texts, or the code view that takes it over in the Code view.
#pragma once

#include <QFont>
#include <QWidget>
#include <array>
#include <string>

namespace quorva {

class DisplayArea : public QWidget {
  Q_OBJECT

 public:
  explicit DisplayArea(QWidget* parent);

  // Draws the advice of the status lines; innerWidth is the window's inner width in pixels,
  // which the layouts measure their margins from.
  void ShowAdvice(const std::array<std::string, 6>& lines, int innerWidth);
  // The text lines drawn now, for the window's tests: line number and text.
  const std::array<std::string, 6>& AdviceLines() const { return lines_; }

  // The widget that shows the code in the Code view; it fills the area.
  void SetCodeView(QWidget* view);
  QWidget* CodeView() const { return codeView_; }
  // Shows the code view (true) or the advice.
  void ShowCode(bool code);
  bool ShowingCode() const { return showingCode_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::array<std::string, 6> lines_;
  int innerWidth_ = 0;
  QWidget* codeView_ = nullptr;
  bool showingCode_ = false;
};

}  // namespace quorva
