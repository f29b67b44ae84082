#include "platform/scripted_dialogs.h"

namespace quorva {

Answer ScriptedDialogs::ShowMessage(std::string_view text, Icon icon, Buttons buttons,
                                    int defaultButton, std::string_view title) {
  messages_.push_back({std::string(text), icon, buttons, defaultButton, std::string(title)});
  if (buttons == Buttons::Ok)
    return Answer::Ok;
  if (!answers_.empty()) {
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  if (answerDefaults_)
    return ButtonAnswer(buttons, defaultButton);
  throw UnexpectedDialog("unexpected question: " + std::string(text));
}

std::string ScriptedDialogs::ShowInputBox(std::string_view prompt, std::string_view defaultAnswer,
                                          std::string_view title) {
  prompts_.emplace_back(prompt);
  inputBoxes_.push_back({std::string(prompt), std::string(defaultAnswer), std::string(title)});
  if (!inputs_.empty()) {
    std::string text = std::move(inputs_.front());
    inputs_.pop_front();
    return text;
  }
  if (answerDefaults_)
    return {};
  throw UnexpectedDialog("unexpected input box: " + std::string(prompt));
}

}  // namespace quorva
