// Print Setup on Qt's printer dialog, and what the command does around it on the printer.
#pragma once

#include <QPrintDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPrinter;

namespace quorva {

// The setup dialog on the printer: titled "Quorva Printer Setup", printer and page options with
// the number of copies and a page range, no print-to-file box while the system has printers of
// its own (it is the only way out when it has none), and a Help button and F1 calling help.
std::unique_ptr<QPrintDialog> BuildPrintSetupDialog(QWidget* parent, QPrinter& printer,
                                                    std::function<void()> help);

// Shows the setup dialog; the copies chosen, or nothing when it was cancelled (the printer is
// then left as it was).
std::optional<int> ShowPrintSetup(QWidget* parent, QPrinter& printer, std::function<void()> help);

// The description of the printer the printer object prints on ("name on location"; the PDF
// printer's own for PDF output), to compare before and after the setup.
std::string DescribeCurrentPrinter(const QPrinter& printer);

// Prints one blank page and ends the document; false, with the error text, when it cannot.
bool PrintBlankPage(QPrinter& printer, std::string& errorText);

}  // namespace quorva
