// The new form file while it is written, and the messages of its failures.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "rewrite/break_splitter.h"
#include "rewrite/copied_lines.h"

namespace quorva {

// What was being written when a failure happened; each has its own message.
enum class NewFormPart { Form, Captions, ThreeD };

// Shows the failure message of the part: the error text, a blank line, then the part's lines.
void ShowNewFormFailure(Dialogs& dialogs, FileError error, NewFormPart part);

// The new form open for writing. A failed write shows its message; the caller then stops.
// Each write is recorded in copied (when given) as the lines it becomes in the normalised file.
// With normalise, the line breaks inside each text are turned into line ends as they are
// written, by the normalising pass's own rule, so the file needs no pass of its own.
class NewFormOutput {
 public:
  NewFormOutput(Dialogs& dialogs, std::unique_ptr<OutputFile> file, CopiedLines* copied,
                bool normalise = false);
  // Closes the file if it is still open, ignoring errors (a failure was shown already).
  ~NewFormOutput();
  NewFormOutput(const NewFormOutput&) = delete;
  NewFormOutput& operator=(const NewFormOutput&) = delete;

  // Writes generated text followed by CR LF; false after showing part's message.
  bool Line(std::string_view text, NewFormPart part = NewFormPart::Form);
  // Writes text copied from the chosen form followed by CR LF; false after the message. user
  // is false for a line the chosen form holds that an earlier conversion generated.
  bool Copied(std::string_view text, bool user = true);
  // Writes each text as a line; false after the first failure.
  bool Lines(const std::vector<std::string>& texts);
  // Closes the file; false after showing the message of the form.
  bool Close();

 private:
  bool Write(std::string_view text, NewFormPart part, bool copied);

  Dialogs& dialogs_;
  std::unique_ptr<OutputFile> file_;
  CopiedLines* copied_;
  bool normalise_;
  NormalisedLineCounter counter_;
  BreakSplitter splitter_;
};

}  // namespace quorva
