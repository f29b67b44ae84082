// CnclPrnt: the small window shown while the code prints, with "Printing..." and Cancel.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "output/print_cancel.h"

namespace quorva {

class CnclPrnt : public QWidget, public CancelPrintWindow {
 public:
  // owner: the window it stays in front of (it is not disabled with it).
  CnclPrnt(float twipsPerPixel, QWidget* owner = nullptr);

  void Show(PrintCancel& cancel) override;
  void Close() override;

 protected:
  bool event(QEvent* event) override;

 private:
  QWidget* owner_;
  QLabel* label_;
  QPushButton* cancelButton_;
  PrintCancel* cancel_ = nullptr;
};

}  // namespace quorva
