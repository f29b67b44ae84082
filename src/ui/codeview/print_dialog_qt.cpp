#include "ui/codeview/print_dialog_qt.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPrintDialog>
#include <QShortcut>
#include <string>

#include "basic/text.h"
#include "qtplatform/dialog_help.h"
#include "qtplatform/native_path.h"
#include "qtplatform/qt_printer.h"
#include "qtplatform/qt_profile.h"
#include "qtplatform/qt_windows1252.h"

namespace quorva {

namespace {

// The Help button and F1 in the dialog open the help at its keyword.
void AddHelpKey(QDialog& dialog, Help& help, const PrintDialogRequest& request) {
  if (!request.showHelp)
    return;
  const std::string keyword = request.helpKeyword;
  AddDialogHelp(dialog, [&help, keyword] { help.ShowKeyword(keyword); });
}

// Quorva prints every page: the choice of a page set (odd or even pages) goes with the range.
void HidePageChoices(QDialog& dialog) {
  for (const char* name :
       {"pageSetLabel", "pageSetCombo", "printRange", "from", "to", "pagesRadioButton",
        "pagesLineEdit", "printCurrentPage", "printSelection"}) {
    if (auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name))) {
      widget->setEnabled(false);
      widget->hide();
    }
  }
}

}  // namespace

std::optional<int> QtPrintDialog::ShowPrint(const PrintDialogRequest& request) {
  return IsPdfPrinter(printer_) ? ShowPdfDialogs(request) : ShowSystemDialog(request);
}

void SetUpSystemPrintDialog(QPrintDialog& dialog, const PrintDialogRequest& request, Help& help) {
  dialog.setWindowTitle(FromWindows1252(request.title));
  dialog.setOption(QAbstractPrintDialog::PrintToFile, !request.hidePrintToFile);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, !request.noSelection);
  // Quorva prints the whole text: there are no pages to choose from.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, !request.allPages);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.printer()->setPrintRange(QPrinter::AllPages);
  if (request.allPages)
    HidePageChoices(dialog);
  AddHelpKey(dialog, help, request);
}

std::optional<int> QtPrintDialog::ShowSystemDialog(const PrintDialogRequest& request) {
  QPrintDialog dialog(&printer_, parent_);
  SetUpSystemPrintDialog(dialog, request, help_);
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
  copiesDialog.adjustSize();  // lays the dialog out, which makes its buttons
  AddHelpKey(copiesDialog, help_, request);
  if (copiesDialog.exec() != QDialog::Accepted)
    return std::nullopt;
  const int copies = copiesDialog.intValue();

  const std::optional<QString> file = AskForPdfFile(request);
  if (!file)
    return std::nullopt;
  printer_.setOutputFileName(*file);
  printer_.setCopyCount(copies);
  // The PDF printer writes the copies itself.
  return 1;
}

std::optional<QString> QtPrintDialog::AskForPdfFile(const PrintDialogRequest& request) {
  QString proposed = FromWindows1252(request.documentFile);
  for (;;) {
    QFileDialog fileDialog(parent_, "Print Code to File", proposed, "PDF Files (*.pdf)");
    fileDialog.setObjectName("PrintFile");
    fileDialog.setOption(QFileDialog::DontUseNativeDialog);
    fileDialog.setAcceptMode(QFileDialog::AcceptSave);
    fileDialog.setDefaultSuffix("pdf");
    fileDialog.setFileMode(QFileDialog::AnyFile);
    AddHelpKey(fileDialog, help_, request);
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
      return std::nullopt;
    const QString chosen = fileDialog.selectedFiles().front();
    // The print job would write its PDF over the user's form, project or module.
    const std::optional<std::string> own =
        projectFileAt_ ? projectFileAt_(NativePath(chosen)) : std::nullopt;
    if (!own)
      return chosen;
    if (messages_ != nullptr)
      messages_->Message(PdfOverProjectFileMessage(*own));
    proposed = FromWindows1252(request.documentFile);
  }
}

std::string PdfOverProjectFileMessage(const std::string& projectFile) {
  return projectFile + std::string(LB) + std::string(LB) +
         "is one of the project's files. Quorva does not print over it." + std::string(LB) +
         std::string(LB) + "Choose another name for the PDF file.";
}

}  // namespace quorva
