#include "qtplatform/qt_print_setup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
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
  // Print Setup chooses and sets up the printer: it prints nothing, so its button reads OK,
  // and it asks for no output file (the PDF printer asks for its file when it prints).
  if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
    for (QAbstractButton* button : buttons->buttons()) {
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
        button->setText(QStringLiteral("OK"));
    }
  }
  QPrintDialog* shown = dialog.get();
  const auto hideOutputFile = [shown] {
    for (const char* name : {"lOutput", "filename", "fileBrowser"}) {
      if (auto* widget = shown->findChild<QWidget*>(QString::fromLatin1(name))) {
        widget->setEnabled(false);  // a disabled name is neither checked nor created
        widget->hide();
      }
    }
  };
  hideOutputFile();
  // Choosing another printer in the dialog shows the file's fields again: they go again.
  if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
    QObject::connect(printers, &QComboBox::currentIndexChanged, dialog.get(), hideOutputFile);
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
