// The Print dialog on Qt: the system's dialog for a CUPS printer; for the PDF printer the
// number of copies, then the file to write.
#pragma once

#include <QPrinter>
#include <QWidget>

#include "output/print_dialog.h"
#include "platform/help.h"

namespace quorva {

class QtPrintDialog : public PrintDialog {
 public:
  QtPrintDialog(QPrinter& printer, Help& help, QWidget* parent = nullptr)
      : printer_(printer), help_(help), parent_(parent) {}
  // Returns the copies left to Quorva: 1 when the printer makes them (the PDF printer always
  // does).
  std::optional<int> ShowPrint(const PrintDialogRequest& request) override;

 private:
  std::optional<int> ShowSystemDialog(const PrintDialogRequest& request);
  std::optional<int> ShowPdfDialogs(const PrintDialogRequest& request);

  QPrinter& printer_;
  Help& help_;
  QWidget* parent_;
};

}  // namespace quorva
