#include "platform/dialogs.h"

#include <vector>

namespace quorva {

Answer ButtonAnswer(Buttons buttons, int button) {
  std::vector<Answer> answers;
  switch (buttons) {
    case Buttons::Ok:
      answers = {Answer::Ok};
      break;
    case Buttons::OkCancel:
      answers = {Answer::Ok, Answer::Cancel};
      break;
    case Buttons::AbortRetryIgnore:
      answers = {Answer::Abort, Answer::Retry, Answer::Ignore};
      break;
    case Buttons::YesNoCancel:
      answers = {Answer::Yes, Answer::No, Answer::Cancel};
      break;
    case Buttons::YesNo:
      answers = {Answer::Yes, Answer::No};
      break;
    case Buttons::RetryCancel:
      answers = {Answer::Retry, Answer::Cancel};
      break;
  }
  if (button < 1 || button > static_cast<int>(answers.size()))
    return answers.front();
  return answers[static_cast<std::size_t>(button - 1)];
}

BusyScope::BusyScope(Dialogs& dialogs)
    : dialogs_(dialogs), wasBusy_(dialogs.BusyPointer()), wasEnabled_(dialogs.MainWindowEnabled()) {
  dialogs_.SetBusyPointer(true);
  dialogs_.SetMainWindowEnabled(false);
}

BusyScope::~BusyScope() {
  dialogs_.SetBusyPointer(wasBusy_);
  dialogs_.SetMainWindowEnabled(wasEnabled_);
}

}  // namespace quorva
