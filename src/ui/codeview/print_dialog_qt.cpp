#include "ui/codeview/print_dialog_qt.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPrintDialog>
#include <QShortcut>
#include <string>

#include "qtplatform/qt_printer.h"
#include "qtplatform/qt_profile.h"
#include "qtplatform/qt_windows1252.h"

namespace quorva {

namespace {

// F1 in the dialog opens the help at its keyword.
void AddHelpKey(QDialog& dialog, Help& help, const PrintDialogRequest& request) {
  if (!request.showHelp)
    return;
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
  const std::string keyword = request.helpKeyword;
  QObject::connect(shortcut, &QShortcut::activated, &dialog,
                   [&help, keyword] { help.ShowKeyword(keyword); });
}

}  // namespace

std::optional<int> QtPrintDialog::ShowPrint(const PrintDialogRequest& request) {
  return IsPdfPrinter(printer_) ? ShowPdfDialogs(request) : ShowSystemDialog(request);
}

std::optional<int> QtPrintDialog::ShowSystemDialog(const PrintDialogRequest& request) {
  QPrintDialog dialog(&printer_, parent_);
  dialog.setWindowTitle(FromWindows1252(request.title));
  dialog.setOption(QAbstractPrintDialog::PrintToFile, !request.hidePrintToFile);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, !request.noSelection);
  // Quorva prints the whole text: there are no pages to choose from.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, !request.allPages);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  printer_.setPrintRange(QPrinter::AllPages);
  AddHelpKey(dialog, help_, request);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  const int copies = std::max(1, printer_.copyCount());
  if (request.useDeviceCopies && printer_.supportsMultipleCopies())
    return 1;
  printer_.setCopyCount(1);
  return copies;
}

std::optional<int> QtPrintDialog::ShowPdfDialogs(const PrintDialogRequest& request) {
  QInputDialog copiesDialog(parent_);
  copiesDialog.setObjectName("PrintCopies");
  copiesDialog.setWindowTitle(FromWindows1252(request.title));
  copiesDialog.setInputMode(QInputDialog::IntInput);
  copiesDialog.setLabelText("Printer: " + FromWindows1252(kPdfPrinterDescription) + "\n\nCopies:");
  copiesDialog.setIntRange(1, 999);
  copiesDialog.setIntValue(std::max(1, printer_.copyCount()));
  AddHelpKey(copiesDialog, help_, request);
  if (copiesDialog.exec() != QDialog::Accepted)
    return std::nullopt;
  const int copies = copiesDialog.intValue();

  QFileDialog fileDialog(parent_, "Print Code to File", FromWindows1252(request.documentFile),
                         "PDF Files (*.pdf)");
  fileDialog.setObjectName("PrintFile");
  fileDialog.setAcceptMode(QFileDialog::AcceptSave);
  fileDialog.setDefaultSuffix("pdf");
  fileDialog.setFileMode(QFileDialog::AnyFile);
  if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
    return std::nullopt;
  printer_.setOutputFileName(fileDialog.selectedFiles().front());
  printer_.setCopyCount(copies);
  // The PDF printer writes the copies itself.
  return 1;
}

}  // namespace quorva
