// Message boxes, input boxes and the main window's busy state.
#pragma once

#include <string>
#include <string_view>

namespace quorva {

enum class Icon { None, Information, Question, Exclamation, Stop };
enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Answer { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

// The title of every message box and input box.
inline constexpr std::string_view ProductTitle = "Quorva";

// The answer of a button set's n-th button (1-based); the first button for an n out of range.
Answer ButtonAnswer(Buttons buttons, int button);

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A modal message box titled "Quorva"; defaultButton is 1-based. Lines of the text are
  // separated by LB. Returns the button chosen.
  virtual Answer Message(std::string_view text, Icon icon = Icon::Information,
                         Buttons buttons = Buttons::Ok, int defaultButton = 1) = 0;
  // A modal input box titled "Quorva"; empty when the user cancels.
  virtual std::string InputBox(std::string_view prompt, std::string_view defaultAnswer) = 0;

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
