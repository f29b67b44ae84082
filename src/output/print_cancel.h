// Cancelling a print job from the window shown while it prints.
#pragma once

#include "platform/dialogs.h"
#include "platform/printer.h"

namespace quorva {

class PrintCancel;

// The small window with "Printing..." and a Cancel button.
class CancelPrintWindow {
 public:
  virtual ~CancelPrintWindow() = default;
  // Shows the window without waiting for it. Each activation of the window calls
  // cancel.Activated(), its Cancel button cancel.CancelPressed().
  virtual void Show(PrintCancel& cancel) = 0;
  virtual void Close() = 0;
};

// Aborts the printer's document and ends the job, ignoring errors; true when it was aborted.
bool AbortPrinting(Printer& printer);

// The cancelled flag of a print command, set by the cancel window's button.
class PrintCancel {
 public:
  PrintCancel(Printer& printer, Dialogs& dialogs, CancelPrintWindow& window)
      : printer_(printer), dialogs_(dialogs), window_(window) {}

  CancelPrintWindow& Window() { return window_; }
  void Activated() { cancelled_ = false; }
  // Aborts the job, says whether that worked ("Print job cancelled" or "Cannot cancel print
  // job") and closes the window; a job that could not be aborted prints on.
  void CancelPressed();
  // Lets pending window events run; true when the job has been cancelled.
  bool CheckCancelled();

 private:
  Printer& printer_;
  Dialogs& dialogs_;
  CancelPrintWindow& window_;
  bool cancelled_ = false;
};

}  // namespace quorva
