// The Print dialog on Qt: the system's dialog for a CUPS printer; for the PDF printer the
// number of copies, then the file to write.
#pragma once

#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "output/print_dialog.h"
#include "platform/dialogs.h"
#include "platform/help.h"

namespace quorva {

class QtPrintDialog : public PrintDialog {
 public:
  // The project's own file that a PDF at the native path would replace; nothing when it would
  // replace none.
  using ProjectFileCheck = std::function<std::optional<std::string>(const std::string& path)>;

  // A PDF file that projectFileAt names is refused with a message in messages, and the file is
  // asked for again.
  QtPrintDialog(QPrinter& printer, Help& help, QWidget* parent = nullptr,
                Dialogs* messages = nullptr, ProjectFileCheck projectFileAt = {})
      : printer_(printer),
        help_(help),
        parent_(parent),
        messages_(messages),
        projectFileAt_(std::move(projectFileAt)) {}
  // Returns the copies left to Quorva: 1 when the printer makes them (the PDF printer always
  // does).
  std::optional<int> ShowPrint(const PrintDialogRequest& request) override;

 private:
  std::optional<int> ShowSystemDialog(const PrintDialogRequest& request);
  std::optional<int> ShowPdfDialogs(const PrintDialogRequest& request);
  // The PDF file to write, asked for until it is none of the project's files; nothing when
  // the user cancels.
  std::optional<QString> AskForPdfFile(const PrintDialogRequest& request);

  QPrinter& printer_;
  Help& help_;
  QWidget* parent_;
  Dialogs* messages_;
  ProjectFileCheck projectFileAt_;
};

// Sets a system printer's Print dialog up as the request asks: its title, all pages only (no
// range, no page set, no selection), no print to file, and its Help button and F1.
void SetUpSystemPrintDialog(QPrintDialog& dialog, const PrintDialogRequest& request, Help& help);

// The message that refuses a PDF file that is one of the project's files (Windows-1252).
std::string PdfOverProjectFileMessage(const std::string& projectFile);

}  // namespace quorva
