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
// How long Visual Basic's window may take to come up and take the keyboard after its start,
// and its Open Project dialog after File, Open Project; and the wait between two looks.
inline constexpr int WindowTimeoutMilliseconds = 30000;
inline constexpr int WindowPollMilliseconds = 100;
// The caption of Visual Basic's Open Project dialog.
inline constexpr std::string_view OpenProjectTitle = "Open Project";

// Waits for the given time while letting window events run.
void WaitLettingEventsRun(Dialogs& dialogs, Clock& clock, int milliseconds);

// Activates the Visual Basic window that carries the title; throws HostFailure when no
// window could be activated.
void BringVisualBasicToFront(Desktop& desktop, const std::string& title);

// Sends SendKeys text to the active window; throws HostFailure when it cannot.
void SendKeysOrFail(Desktop& desktop, std::string_view keys);

// Sends SendKeys text when the active window is one of Visual Basic's own (its main window, or
// its Open Project dialog); throws HostFailure, sending nothing, when another window is active.
void SendKeysToVisualBasic(Desktop& desktop, std::string_view keys);

// True when the window of the title is one of Visual Basic's own: its main window or its Open
// Project dialog.
bool VisualBasicsOwn(std::string_view title);

// Waits, letting window events run, until the active window is Visual Basic's main window (a
// Visual Basic window that is on screen but not active is activated), or its Open Project
// dialog. False when it did not come within WindowTimeoutMilliseconds, at once when the
// desktop cannot tell the active window.
enum class VisualBasicWindow { Main, OpenProject };
bool WaitForVisualBasicWindow(Dialogs& dialogs, Desktop& desktop, Clock& clock,
                              VisualBasicWindow window);

// "Close VB now, so Quorva can finish.", with the reminder that the user may have to save.
std::string CloseNowMessage();

}  // namespace quorva
