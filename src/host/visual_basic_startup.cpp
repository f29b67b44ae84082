#include "host/visual_basic_startup.h"

#include <string>

#include "basic/text.h"
#include "host/message_lines.h"

namespace quorva {

void SettleVisualBasicLocation(Application& app, CopyChoiceDialog& dialog, bool firstStart) {
  Dialogs& dialogs = app.platform.dialogs;
  // Who went on without Visual Basic 3 and has the program of a later version named is not
  // asked for VB.EXE at every start: the projects are Visual Basic 4 to 6's.
  const Settings& settings = app.settings;
  if (!firstStart && settings.visualBasicPath.empty() &&
      (!settings.visualBasic6Path.empty() || !settings.visualBasic4Path.empty()))
    return;
  std::string remembered = app.settings.visualBasicPath;
  if (remembered.empty())
    remembered = DefaultVisualBasicPath;
  std::string path = remembered;
  for (;;) {
    const VisualBasicLocation location = LocateVisualBasic(app, dialog, path);
    if (location.ignored) {
      app.settings.visualBasicPath.clear();
      return;
    }
    path = location.path;
    if (path.empty()) {
      const Answer retry =
          dialogs.Message(JoinLines({"Unable to determine where VB.EXE is located on your system.",
                                     "", "Would you like to try again?"}),
                          Icon::Question, Buttons::RetryCancel);
      if (retry != Answer::Retry)
        EndProgram(app.platform.programExit);
      continue;
    }
    if (!firstStart && EqualsIgnoreCase(path, remembered))
      break;
    const Answer confirmed = dialogs.Message(
        JoinLines({"               Please confirm.", "",
                   "Is this where your working copy of VB.EXE", "is located?", "", path}),
        Icon::Question, Buttons::YesNo);
    if (confirmed == Answer::Yes)
      break;
    path = "C:\\VB.EXE";
  }
  app.settings.visualBasicPath = path;
}

}  // namespace quorva
