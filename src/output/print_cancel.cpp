/*
 * Cancel aborts the document and keeps the outcome as a flag; CheckCancelled runs DoEvents first
 * because the button press arrives during it.
 */
#include "output/print_cancel.h"

namespace quorva {

bool AbortPrinting(Printer& printer) {
  const bool aborted = printer.AbortDoc();
  printer.EndDoc();
  return aborted;
}

void PrintCancel::CancelPressed() {
  cancelled_ = AbortPrinting(printer_);
  dialogs_.Message(cancelled_ ? "Print job cancelled" : "Cannot cancel print job");
  window_.Close();
}

bool PrintCancel::CheckCancelled() {
  dialogs_.DoEvents();
  return cancelled_;
}

}  // namespace quorva
