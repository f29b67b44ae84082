// For tests that drive the real program on a display: when QUORVA_STATUS_LOG names a file,
// every change of the status lines or of the window's enabled state is appended to it as one
// line ("enabled" or "disabled", then the six lines, separated by Tabs), so that the test can
// read the advice the window shows and send its keys once the window takes them.
#pragma once

namespace quorva {

class TrimMain;

void ConnectStatusLog(TrimMain& window);

}  // namespace quorva
