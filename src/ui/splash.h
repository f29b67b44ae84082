// Splash, the window shown while the program starts, which also serves as the About box: the
// welcome picture, the program's name and version, and an OK button that only the About box
// shows.
#pragma once

#include <QDialog>
#include <string_view>

#include "ui/twips_layout.h"

namespace quorva {

// The program's version, as the build gives it.
std::string_view ProgramVersion();

class Splash : public QDialog {
  Q_OBJECT

 public:
  // Measures the screen's twips per pixel, builds the window at it and centres it.
  explicit Splash(QWidget* parent = nullptr);

  float TwipsPerPixel() const { return twipsPerPixel_; }
  const Controls& Parts() const { return controls_; }

  // Shows the window without OK and returns at once: the start of the program.
  void ShowAtStart();
  // Shows the window with OK, modally: the About box.
  void ShowAbout();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  float twipsPerPixel_;
  Controls controls_;
};

}  // namespace quorva
