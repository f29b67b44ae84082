// The Preview view of the display area: the chosen controls as Visual Basic draws them, the
// generated code's drawing and their difference, side by side and scrollable; or, when the
// code could not be run, why.
#pragma once

#include <QScrollArea>

class QLabel;

namespace quorva {

struct Application;

class PreviewPanel : public QScrollArea {
  Q_OBJECT

 public:
  explicit PreviewPanel(QWidget* parent);

  // Draws the preview of the conversion the application holds, the first time only: the
  // conversion does not change once it is executed.
  void Prepare(Application& app);
  bool Prepared() const { return prepared_; }
  // What the panel shows: the sheet of three pictures, or empty when the preview failed.
  const QImage& Sheet() const { return sheet_; }
  // Why the code could not be run; empty when it ran.
  const QString& Failure() const { return failure_; }

 private:
  QLabel* content_;
  QImage sheet_;
  QString failure_;
  bool prepared_ = false;
};

}  // namespace quorva
