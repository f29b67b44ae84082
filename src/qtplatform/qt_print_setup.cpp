#include "qtplatform/qt_print_setup.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/file_error.h"
#include "qtplatform/dialog_help.h"
#include "qtplatform/qt_printer.h"
#include "qtplatform/qt_profile.h"

namespace quorva {

std::unique_ptr<QPrintDialog> BuildPrintSetupDialog(QWidget* parent, QPrinter& printer,
                                                    std::function<void()> help) {
  auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
  dialog->setWindowTitle(QStringLiteral("Quorva Printer Setup"));
  dialog->setOption(QAbstractPrintDialog::PrintToFile, QPrinterInfo::availablePrinters().isEmpty());
  dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog->setOption(QAbstractPrintDialog::PrintShowPageSize, true);
  dialog->setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  AddDialogHelp(*dialog, std::move(help));
  return dialog;
}

std::optional<int> ShowPrintSetup(QWidget* parent, QPrinter& printer, std::function<void()> help) {
  const std::unique_ptr<QPrintDialog> dialog =
      BuildPrintSetupDialog(parent, printer, std::move(help));
  if (dialog->exec() != QDialog::Accepted)
    return std::nullopt;
  return printer.copyCount();
}

std::string DescribeCurrentPrinter(const QPrinter& printer) {
  if (IsPdfPrinter(printer))
    return std::string(kPdfPrinterDescription);
  const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
  if (info.isNull())
    return printer.printerName().toLatin1().toStdString() + " on CUPS";
  return DescribePrinter(info);
}

bool PrintBlankPage(QPrinter& printer, std::string& errorText) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    errorText = ErrorText(FileError::DeviceUnavailable);
    return false;
  }
  if (!painter.end()) {
    errorText = ErrorText(FileError::DeviceIoError);
    return false;
  }
  return true;
}

}  // namespace quorva
