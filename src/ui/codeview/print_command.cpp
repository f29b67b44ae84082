#include "ui/codeview/print_command.h"

#include "output/print_code.h"
#include "qtplatform/qt_printer.h"
#include "qtplatform/qt_windows1252.h"
#include "ui/codeview/cncl_prnt.h"
#include "ui/codeview/print_dialog_qt.h"

namespace quorva {

void PrintCodeCommand(Application& app, QPrinter& printer, QWidget* window,
                      QtPrintDialog::ProjectFileCheck projectFileAt) {
  printer.setDocName("Quorva - " + FromWindows1252(FormFileAsShown(app.project)));
  QtPrintDialog dialog(printer, *app.help, window, &app.platform.dialogs, std::move(projectFileAt));
  CnclPrnt cancelWindow(app.twipsPerPixel, window);
  QtPrinter qtPrinter(printer);
  PrintGeneratedCode(app, qtPrinter, dialog, cancelWindow);
}

}  // namespace quorva
