// Message boxes, input boxes and the main window's busy state.
#pragma once

#include <string>
#include <string_view>

namespace quorva {

enum class Icon { None, Information, Question, Exclamation, Stop };
enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Answer { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

// The title of every message box and input box that has none of its own.
inline constexpr std::string_view ProductTitle = "Quorva";

// The answer of a button set's n-th button (1-based); the first button for an n out of range.
Answer ButtonAnswer(Buttons buttons, int button);

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A modal message box with the title given ("Quorva" unless the message has its own);
  // defaultButton is 1-based. Lines of the text are separated by LB. Returns the button
  // chosen.
  Answer Message(std::string_view text, Icon icon = Icon::Information,
                 Buttons buttons = Buttons::Ok, int defaultButton = 1,
                 std::string_view title = ProductTitle) {
    return ShowMessage(text, icon, buttons, defaultButton, title);
  }
  // A modal input box with the title given; empty when the user cancels.
  std::string InputBox(std::string_view prompt, std::string_view defaultAnswer,
                       std::string_view title = ProductTitle) {
    return ShowInputBox(prompt, defaultAnswer, title);
  }

  // What implementations provide for Message and InputBox; every argument is given.
  virtual Answer ShowMessage(std::string_view text, Icon icon, Buttons buttons, int defaultButton,
                             std::string_view title) = 0;
  virtual std::string ShowInputBox(std::string_view prompt, std::string_view defaultAnswer,
                                   std::string_view title) = 0;

  // The hourglass pointer (true) or the normal one.
  virtual void SetBusyPointer(bool busy) = 0;
  virtual bool BusyPointer() const = 0;
  virtual void SetMainWindowEnabled(bool enabled) = 0;
  virtual bool MainWindowEnabled() const = 0;
  // Lets pending window events run.
  virtual void DoEvents() = 0;
};

// Shows the hourglass and disables the main window for its lifetime, then puts both back as
// they were.
class BusyScope {
 public:
  explicit BusyScope(Dialogs& dialogs);
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Dialogs& dialogs_;
  bool wasBusy_;
  bool wasEnabled_;
};

}  // namespace quorva
