// A bitmap button: a surface that shows one picture (the button's face) and answers the mouse
// with an outline drawn in invert mode, so that drawing it a second time restores the face.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace quorva {

class ImageButton : public QWidget {
  Q_OBJECT

 public:
  // How the mouse draws the outline. EveryEvent: on every press, release and double click.
  // PressFlag: a press draws it and sets the press flag, a release draws it again only when the
  // flag is set and clears it, a double click draws it.
  enum class Feedback { EveryEvent, PressFlag };

  explicit ImageButton(Feedback feedback, QWidget* parent = nullptr);

  const QPixmap& Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);

  // Draws the outline along the button's edges in invert mode: a second drawing removes it.
  void DrawOutline();
  bool Outlined() const { return outlined_; }
  bool PressFlag() const { return pressFlag_; }

 signals:
  // A press and release on the button: its command runs.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Keys reaching the button do nothing: the window's own keys run its command.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Feedback feedback_;
  QPixmap picture_;
  bool outlined_ = false;
  bool pressFlag_ = false;
  bool pressed_ = false;      // the left button went down here; its release is a click
  bool doubleClick_ = false;  // the release that ends a double click is no second click
};

}  // namespace quorva
