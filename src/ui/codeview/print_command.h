// The print command of the window and of the exit reminder, on the current printer.
#pragma once

#include <QPrinter>
#include <QWidget>

#include "conversion/application.h"
#include "ui/codeview/print_dialog_qt.h"

namespace quorva {

// Prints the generated code on the printer: the Print dialog, the cancel window in front of
// the window, the pages. A PDF file that projectFileAt names (one of the project's own files)
// is refused.
void PrintCodeCommand(Application& app, QPrinter& printer, QWidget* window,
                      QtPrintDialog::ProjectFileCheck projectFileAt = {});

}  // namespace quorva
