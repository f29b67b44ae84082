#include <optional>
#include <string>

#include "host/message_lines.h"
#include "host/visual_basic_control.h"
#include "host/visual_basic_steps.h"
#include "host/visual_basic_windows.h"

namespace quorva {

namespace {

const std::string kProduct(ProductTitle);

bool AnyMentionsVisualBasic(Desktop& desktop) {
  for (const std::string& title : ListWindowTitles(desktop)) {
    if (MentionsVisualBasic(title))
      return true;
  }
  return false;
}

// Asks the user to close Visual Basic from its window menu, and waits until it is gone.
void WaitForUserToClose(Application& app, VisualBasicHost& host, const std::string& title) {
  Dialogs& dialogs = app.platform.dialogs;
  BringVisualBasicToFront(host.desktop, title);
  SendKeysToVisualBasic(host.desktop, CloseWindowKeys);
  dialogs.Message(CloseNowMessage());
  WaitLettingEventsRun(dialogs, host.clock, CloseGraceMilliseconds);
  int polls = 0;
  while (AnyMentionsVisualBasic(host.desktop)) {
    WaitLettingEventsRun(dialogs, host.clock, PollMilliseconds);
    if (++polls == PollsPerReminder) {
      dialogs.Message(JoinLines({"Close VB now, so " + kProduct + " can continue.", "", ""}));
      polls = 0;
    }
  }
}

}  // namespace

std::string CloseAtFirstActivationQuestion() {
  return JoinLines(
      {"VB is currently running in design mode. In order not to risk file conflicts, "
       "you'll have to close VB first.",
       "", kProduct + " will restart VB after execution and load the new project.", "", "",
       "    Do you want to close VB now?  (NO to exit " + kProduct + ")"});
}

bool CloseRunningVisualBasic(Application& app, VisualBasicHost& host) {
  Dialogs& dialogs = app.platform.dialogs;
  const std::optional<std::string> title = FirstVisualBasicTitle(ListWindowTitles(host.desktop));
  if (!title)
    return true;
  if (InRunMode(*title)) {
    dialogs.Message(
        JoinLines({"Visual Basic is running in [run] mode.", "",
                   kProduct + " requires VB be shut down so there won't be any file conflicts.", "",
                   "Because VB is in [run] mode, (as opposed to [design] mode) " + kProduct +
                       " will not shut it down. You must exit " + kProduct +
                       " and shut VB down before proceeding"}));
    return false;
  }
  const Answer close =
      dialogs.Message(CloseAtFirstActivationQuestion(), Icon::Question, Buttons::YesNo);
  if (close != Answer::Yes)
    return false;
  dialogs.Message("VB will become the topmost window so you can close it.");

  const ScreenPlacement kept = host.window.Placement();
  try {
    // Small and out of the way in the bottom right corner while the user closes VB, its title
    // bar and borders on the screen too.
    const ScreenSize compact = host.window.CompactSize();
    const ScreenSize frame = host.window.FrameAllowance();
    const ScreenSize screen = host.desktop.Screen();
    host.window.SetPlacement({screen.width - compact.width - frame.width,
                              screen.height - compact.height - frame.height, compact.width,
                              compact.height});
    dialogs.SetMainWindowEnabled(false);
    WaitForUserToClose(app, host, *title);
  } catch (const HostFailure& failure) {
    dialogs.Message(JoinLines({failure.text, "", "Unable to close VB"}));
    host.window.SetPlacement(kept);
    dialogs.SetMainWindowEnabled(true);
    return false;
  }
  dialogs.SetMainWindowEnabled(true);
  host.window.SetPlacement(kept);
  dialogs.DoEvents();
  host.desktop.ActivateWindow(ProductTitle);
  return true;
}

}  // namespace quorva
