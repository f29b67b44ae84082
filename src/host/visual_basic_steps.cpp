#include "host/visual_basic_steps.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "basic/text.h"
#include "host/message_lines.h"
#include "host/visual_basic_windows.h"

namespace quorva {

namespace {

// The runtime's text for a call it cannot carry out (error 5).
constexpr std::string_view kIllegalFunctionCall = "Illegal function call";
// Short enough that the window stays responsive during a long wait.
constexpr int kEventSliceMilliseconds = 50;

}  // namespace

void WaitLettingEventsRun(Dialogs& dialogs, Clock& clock, int milliseconds) {
  for (int left = milliseconds; left > 0;) {
    dialogs.DoEvents();
    const int slice = std::min(left, kEventSliceMilliseconds);
    clock.Sleep(slice);
    left -= slice;
  }
  dialogs.DoEvents();
}

void BringVisualBasicToFront(Desktop& desktop, const std::string& title) {
  const std::string expected =
      InDesignMode(title) ? "Microsoft Visual Basic [design]" : "Microsoft Visual Basic";
  // The title itself last: a window manager or Wine may show more than Visual Basic's own.
  std::vector<std::string> candidates{expected};
  for (const std::string& other : {std::string("Microsoft Visual Basic"), title}) {
    if (std::find(candidates.begin(), candidates.end(), other) == candidates.end())
      candidates.push_back(other);
  }
  for (const std::string& candidate : candidates) {
    if (desktop.ActivateWindow(candidate))
      return;
  }
  throw HostFailure{std::string(kIllegalFunctionCall)};
}

void SendKeysOrFail(Desktop& desktop, std::string_view keys) {
  if (!desktop.SendKeys(keys))
    throw HostFailure{std::string(kIllegalFunctionCall)};
}

bool VisualBasicsOwn(std::string_view title) {
  return BelongsToVisualBasic(title) || title == OpenProjectTitle;
}

void SendKeysToVisualBasic(Desktop& desktop, std::string_view keys) {
  const std::optional<std::string> active = desktop.ActiveWindowTitle();
  if (!active || !VisualBasicsOwn(Trim(*active)))
    throw HostFailure{std::string(kIllegalFunctionCall)};
  SendKeysOrFail(desktop, keys);
}

bool WaitForVisualBasicWindow(Dialogs& dialogs, Desktop& desktop, Clock& clock,
                              VisualBasicWindow window) {
  const bool main = window == VisualBasicWindow::Main;
  for (int waited = 0;; waited += WindowPollMilliseconds) {
    const std::optional<std::string> active = desktop.ActiveWindowTitle();
    if (!active)
      return false;
    const std::string title = Trim(*active);
    if (main ? BelongsToVisualBasic(title) : title == OpenProjectTitle)
      return true;
    if (waited >= WindowTimeoutMilliseconds)
      return false;
    // Started behind another window (the window manager may keep the focus where it was).
    if (main) {
      if (const std::optional<std::string> shown = FirstVisualBasicTitle(ListWindowTitles(desktop)))
        desktop.ActivateWindow(*shown);
    }
    WaitLettingEventsRun(dialogs, clock, WindowPollMilliseconds);
  }
}

std::string CloseNowMessage() {
  const std::string first = "Close VB now, so " + std::string(ProductTitle) + " can finish.";
  return JoinLines({first, "", "(You may be asked to save your work)", "", ""});
}

}  // namespace quorva
