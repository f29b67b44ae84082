#include "rewrite/new_form_output.h"

#include <array>
#include <string>

#include "basic/text.h"

namespace quorva {

namespace {

constexpr std::array<std::string_view, 3> kFormFailure = {
    "Quorva can't create the file for the",
    "new form. Use the Windows clipboard to put",
    "the code into your project.",
};
constexpr std::array<std::string_view, 3> kCaptionsFailure = {
    "Unable to create new Form & Project files successfully.",
    "",
    "Label caption(s) code has not been added to the new form file",
};
constexpr std::array<std::string_view, 3> kThreeDFailure = {
    "Unable to create new Form & Project files successfully.",
    "",
    "3D effects code has not been added to the new form file",
};

const std::array<std::string_view, 3>& FailureLines(NewFormPart part) {
  switch (part) {
    case NewFormPart::Captions:
      return kCaptionsFailure;
    case NewFormPart::ThreeD:
      return kThreeDFailure;
    case NewFormPart::Form:
      break;
  }
  return kFormFailure;
}

}  // namespace

void ShowNewFormFailure(Dialogs& dialogs, FileError error, NewFormPart part) {
  std::string text(ErrorText(error));
  text += LB;
  for (std::string_view line : FailureLines(part)) {
    text += LB;
    text += line;
  }
  dialogs.Message(text);
}

NewFormOutput::NewFormOutput(Dialogs& dialogs, std::unique_ptr<OutputFile> file,
                             CopiedLines* copied, bool normalise)
    : dialogs_(dialogs), file_(std::move(file)), copied_(copied), normalise_(normalise) {}

NewFormOutput::~NewFormOutput() {
  if (file_)
    file_->Close();
}

bool NewFormOutput::Line(std::string_view text, NewFormPart part) {
  return Write(text, part, false);
}

bool NewFormOutput::Copied(std::string_view text, bool user) {
  return Write(text, NewFormPart::Form, user);
}

bool NewFormOutput::Write(std::string_view text, NewFormPart part, bool copied) {
  FileError error = FileError::None;
  if (normalise_ && HasBreakCharacters(text)) {
    // The text written as one line and read back up to each CR, as the pass reads the file.
    for (const std::string& read : SplitBasicLines(std::string(text) + "\r\n")) {
      const quorva::Lines lines = splitter_.Split(read);
      if (copied_ != nullptr)
        copied_->Append(copied, lines.size());
      for (const std::string& line : lines) {
        if (error == FileError::None)
          error = WriteLine(*file_, line);
      }
    }
  } else {
    if (copied_ != nullptr)
      copied_->Append(copied, normalise_ ? 1 : counter_.Count(text));
    error = WriteLine(*file_, text);
  }
  if (error == FileError::None)
    return true;
  ShowNewFormFailure(dialogs_, error, part);
  return false;
}

bool NewFormOutput::Lines(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    if (!Line(text))
      return false;
  }
  return true;
}

bool NewFormOutput::Close() {
  const FileError error = file_->Close();
  file_.reset();
  if (error == FileError::None)
    return true;
  ShowNewFormFailure(dialogs_, error, NewFormPart::Form);
  return false;
}

}  // namespace quorva
