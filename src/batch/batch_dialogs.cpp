#include "batch/batch_dialogs.h"

#include "host/visual_basic_control.h"
#include "pipeline/execute_conversion.h"

namespace quorva {

namespace {
std::string_view AnswerName(Answer answer) {
  switch (answer) {
    case Answer::Ok:
      return "OK";
    case Answer::Cancel:
      return "Cancel";
    case Answer::Abort:
      return "Abort";
    case Answer::Retry:
      return "Retry";
    case Answer::Ignore:
      return "Ignore";
    case Answer::Yes:
      return "Yes";
    case Answer::No:
      return "No";
  }
  return "OK";
}
}  // namespace

std::string WithNewlines(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      out.push_back('\n');
      const char pair = c == '\n' ? '\r' : '\n';
      if (i + 1 < text.size() && text[i + 1] == pair)
        ++i;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

namespace {
// A title of the message's own goes on a line of its own before the text.
void WriteOwnTitle(std::ostream& err, std::string_view title) {
  if (title != ProductTitle)
    err << "[" << WithNewlines(title) << "]\n";
}
}  // namespace

void BatchDialogs::WriteHeld() {
  err_ << held_.str();
  held_.str(std::string());
}

Answer BatchDialogs::ShowMessage(std::string_view text, Icon /*icon*/, Buttons buttons,
                                 int defaultButton, std::string_view title) {
  std::ostream& err = Out();
  WriteOwnTitle(err, title);
  err << WithNewlines(text) << "\n";
  Answer answer = Answer::Ok;
  if (buttons != Buttons::Ok) {
    if (text == kNewProjectQuestion) {
      answer = createNewFiles_ ? Answer::Yes : Answer::No;
    } else if (text == kConvertRemainingQuestion) {
      answer = untilDone_ ? Answer::Yes : Answer::No;
    } else if (text == CloseBeforeStartQuestion() || text == CloseAtFirstActivationQuestion()) {
      // Yes would wait for someone to close Visual Basic by hand.
      answer = Answer::No;
    } else {
      answer = ButtonAnswer(buttons, defaultButton);
    }
    err << "-> " << AnswerName(answer) << "\n";
  }
  err << "\n";
  return answer;
}

std::string BatchDialogs::ShowInputBox(std::string_view prompt, std::string_view /*defaultAnswer*/,
                                       std::string_view title) {
  std::ostream& err = Out();
  WriteOwnTitle(err, title);
  err << WithNewlines(prompt) << "\n-> Cancel\n\n";
  return {};
}

}  // namespace quorva
