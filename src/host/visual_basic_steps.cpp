#include "host/visual_basic_steps.h"

#include <algorithm>
#include <vector>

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

std::string CloseNowMessage() {
  const std::string first = "Close VB now, so " + std::string(ProductTitle) + " can finish.";
  return JoinLines({first, "", "(You may be asked to save your work)", "", ""});
}

}  // namespace quorva
