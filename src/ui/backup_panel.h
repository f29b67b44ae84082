// Picture2, the question panel inside the display area that offers a backup copy of the
// project just picked: its two texts, Yes, No and Help, framed by a rounded teal border with a
// small grey arrow from the text to Yes.
#pragma once

#include <QWidget>

#include "ui/twips_layout.h"

namespace quorva {

class BackupPanel : public QWidget {
  Q_OBJECT

 public:
  BackupPanel(QWidget* parent, float twipsPerPixel);

  const Controls& Parts() const { return controls_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  float twipsPerPixel_;
  Controls controls_;
};

}  // namespace quorva
