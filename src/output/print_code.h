// Printing the generated code with the caption functions, the 3D code and the Reposition
// code on portrait pages that carry a watermark, a header and a footer.
#pragma once

#include "conversion/application.h"
#include "output/print_cancel.h"
#include "output/print_dialog.h"
#include "platform/printer.h"

namespace quorva {

// The print command: asks for the copies with the Print dialog, makes the paper portrait and
// prints each copy, with the cancel window on screen. Failures show their message and stop.
void PrintGeneratedCode(Application& app, Printer& printer, PrintDialog& dialog,
                        CancelPrintWindow& cancelWindow);

// Makes the paper portrait; true when it already was. Otherwise says so and ends the print
// job that asking started (false also when the printer cannot tell).
bool EnsurePortrait(Application& app, Printer& printer);

// One complete printout; false when it was cancelled or failed (its message shown).
bool PrintOneCopy(Application& app, Printer& printer, PrintCancel& cancel);

}  // namespace quorva
