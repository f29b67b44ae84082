// Message boxes of an unattended run: each is written to standard error and answered as the
// command line says.
#pragma once

#include <ostream>
#include <sstream>
#include <string>

#include "platform/dialogs.h"

namespace quorva {

class BatchDialogs : public Dialogs {
 public:
  // createNewFiles answers the question that offers the new form and project, untilDone the
  // one that offers to convert the controls the string-space limit left over.
  BatchDialogs(std::ostream& err, bool createNewFiles, bool untilDone = false)
      : err_(err), createNewFiles_(createNewFiles), untilDone_(untilDone) {}

  // Quiet, messages are held instead of written: a failed step writes what it held
  // (WriteHeld), a step that went well drops it (DropHeld).
  void SetQuiet(bool quiet) { quiet_ = quiet; }
  bool Quiet() const { return quiet_; }
  void WriteHeld();
  void DropHeld() { held_.str(std::string()); }

  // Writes the title when the message has its own, the text (each LB as a newline) and an
  // empty line; a question gets a line "-> " with the answer taken: the new-project question
  // as the command line says, No to closing a Visual Basic in design mode (nobody is there to
  // close it), any other question its default button.
  Answer ShowMessage(std::string_view text, Icon icon, Buttons buttons, int defaultButton,
                     std::string_view title) override;
  // Input boxes are cancelled.
  std::string ShowInputBox(std::string_view prompt, std::string_view defaultAnswer,
                           std::string_view title) override;
  void SetBusyPointer(bool busy) override { busy_ = busy; }
  bool BusyPointer() const override { return busy_; }
  void SetMainWindowEnabled(bool enabled) override { enabled_ = enabled; }
  bool MainWindowEnabled() const override { return enabled_; }
  void DoEvents() override {}

 private:
  std::ostream& Out() { return quiet_ ? held_ : err_; }

  std::ostream& err_;
  bool createNewFiles_;
  bool untilDone_;
  bool quiet_ = false;
  std::ostringstream held_;
  bool busy_ = false;
  bool enabled_ = true;
};

// A text of the engine with each LB (and any lone CR or LF) written as one newline.
std::string WithNewlines(std::string_view text);

}  // namespace quorva
