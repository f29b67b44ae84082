// The steps that closing and starting Visual Basic share.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"

namespace quorva {

// An operation on the desktop failed; text is the Basic runtime's description of it.
struct HostFailure {
  std::string text;
};

// Visual Basic's window menu, four entries down, chosen: its Close.
inline constexpr std::string_view CloseWindowKeys = "%{ }{Down 4}{Enter}";
// The wait after asking Visual Basic to close (3.414814814815E-05 of a day).
inline constexpr int CloseGraceMilliseconds = 2950;
// The wait between two looks at the window titles (1.1814814815E-07 of a day).
inline constexpr int PollMilliseconds = 10;
// The wait for Visual Basic to start and to open a project (1.114814814815E-05 of a day).
inline constexpr int StartMilliseconds = 963;
// The looks at the titles between two reminders to close Visual Basic.
inline constexpr int PollsPerReminder = 30;

// Waits for the given time while letting window events run.
void WaitLettingEventsRun(Dialogs& dialogs, Clock& clock, int milliseconds);

// Activates the Visual Basic window that carries the title; throws HostFailure when no
// window could be activated.
void BringVisualBasicToFront(Desktop& desktop, const std::string& title);

// Sends SendKeys text to the active window; throws HostFailure when it cannot.
void SendKeysOrFail(Desktop& desktop, std::string_view keys);

// "Close VB now, so Quorva can finish.", with the reminder that the user may have to save.
std::string CloseNowMessage();

}  // namespace quorva
