// The print command of the window and of the exit reminder, on the current printer.
#pragma once

#include <QPrinter>
#include <QWidget>

#include "conversion/application.h"

namespace quorva {

// Prints the generated code on the printer: the Print dialog, the cancel window in front of
// the window, the pages.
void PrintCodeCommand(Application& app, QPrinter& printer, QWidget* window);

}  // namespace quorva
