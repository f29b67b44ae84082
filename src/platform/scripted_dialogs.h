// Dialogs for tests and unattended runs: records every message and answers questions and
// input boxes from queues.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace quorva {

struct RecordedMessage {
  std::string text;
  Icon icon = Icon::Information;
  Buttons buttons = Buttons::Ok;
  int defaultButton = 1;
  std::string title{ProductTitle};
};

struct RecordedInputBox {
  std::string prompt;
  std::string defaultAnswer;
  std::string title{ProductTitle};
};

// Thrown when a question or input box arrives that no queued answer was given for.
class UnexpectedDialog : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ScriptedDialogs : public Dialogs {
 public:
  // With answerDefaults, a question without a queued answer takes its default button and an
  // input box without one is cancelled, instead of throwing UnexpectedDialog.
  explicit ScriptedDialogs(bool answerDefaults = false) : answerDefaults_(answerDefaults) {}

  void QueueAnswer(Answer answer) { answers_.push_back(answer); }
  // An empty text stands for a cancelled input box.
  void QueueInput(std::string text) { inputs_.push_back(std::move(text)); }

  Answer ShowMessage(std::string_view text, Icon icon, Buttons buttons, int defaultButton,
                     std::string_view title) override;
  std::string ShowInputBox(std::string_view prompt, std::string_view defaultAnswer,
                           std::string_view title) override;
  void SetBusyPointer(bool busy) override { busy_ = busy; }
  bool BusyPointer() const override { return busy_; }
  void SetMainWindowEnabled(bool enabled) override { enabled_ = enabled; }
  bool MainWindowEnabled() const override { return enabled_; }
  void DoEvents() override {}

  const std::vector<RecordedMessage>& Messages() const { return messages_; }
  // The prompts of the input boxes shown, in order.
  const std::vector<std::string>& Prompts() const { return prompts_; }
  const std::vector<RecordedInputBox>& InputBoxes() const { return inputBoxes_; }
  bool AllAnswersUsed() const { return answers_.empty() && inputs_.empty(); }

 private:
  bool answerDefaults_;
  std::deque<Answer> answers_;
  std::deque<std::string> inputs_;
  std::vector<RecordedMessage> messages_;
  std::vector<std::string> prompts_;
  std::vector<RecordedInputBox> inputBoxes_;
  bool busy_ = false;
  bool enabled_ = true;
};

}  // namespace quorva
