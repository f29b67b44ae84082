#include <optional>
#include <string>

#include "host/locate_visual_basic.h"
#include "host/message_lines.h"
#include "host/send_keys.h"
#include "host/visual_basic_control.h"
#include "host/visual_basic_programs.h"
#include "host/visual_basic_steps.h"
#include "host/visual_basic_windows.h"
#include "platform/file_error.h"
#include "platform/visual_basic_paths.h"

namespace quorva {

namespace {

const std::string kProduct(ProductTitle);

bool AnyBelongsToVisualBasic(Desktop& desktop) {
  return FirstVisualBasicTitle(ListWindowTitles(desktop)).has_value();
}

// Handles a running Visual Basic: false when it is in run mode or the user will not close it.
bool CloseVisualBasicFirst(Application& app, VisualBasicHost& host, const std::string& title) {
  Dialogs& dialogs = app.platform.dialogs;
  if (InRunMode(title)) {
    dialogs.Message(kProduct +
                    " is unable to start Visual Basic because VB is already in [run] mode.");
    return false;
  }
  const Answer close = dialogs.Message(CloseBeforeStartQuestion(), Icon::Question, Buttons::YesNo);
  if (close != Answer::Yes)
    return false;
  dialogs.Message("VB will be made the topmost window so you can close it.");
  BringVisualBasicToFront(host.desktop, title);
  SendKeysToVisualBasic(host.desktop, CloseWindowKeys);
  dialogs.Message(CloseNowMessage());
  WaitLettingEventsRun(dialogs, host.clock, CloseGraceMilliseconds);
  int polls = 0;
  while (AnyBelongsToVisualBasic(host.desktop)) {
    WaitLettingEventsRun(dialogs, host.clock, PollMilliseconds);
    if (++polls == PollsPerReminder) {
      dialogs.Message("Close VB now, so " + kProduct + " can finish.");
      polls = 0;
    }
  }
  return true;
}

// Starts Visual Basic and types the project into its Open Project dialog. Each keystroke goes
// to Visual Basic's own window only: false, with nothing typed, when its window did not come.
bool OpenProjectInVisualBasic(Application& app, VisualBasicHost& host,
                              const std::string& nativeProjectPath) {
  Dialogs& dialogs = app.platform.dialogs;
  const std::optional<std::string> program =
      ProgramFileOnDisk(app.platform, app.settings.visualBasicPath);
  if (!program || !host.desktop.StartProgram(*program, {}))
    throw HostFailure{std::string(ErrorText(FileError::FileNotFound))};
  WaitLettingEventsRun(dialogs, host.clock, StartMilliseconds);
  if (!WaitForVisualBasicWindow(dialogs, host.desktop, host.clock, VisualBasicWindow::Main))
    return false;
  SendKeysToVisualBasic(host.desktop, "%(FO)");  // File, Open Project
  dialogs.DoEvents();
  if (!WaitForVisualBasicWindow(dialogs, host.desktop, host.clock, VisualBasicWindow::OpenProject))
    return false;
  // Typed literally: a DOS path may hold characters that SendKeys reads as commands.
  const std::string dosProject = VisualBasicPath(app.platform, nativeProjectPath);
  SendKeysToVisualBasic(host.desktop, EscapeSendKeys(dosProject) + "~");
  WaitLettingEventsRun(dialogs, host.clock, StartMilliseconds);
  return true;
}

// The main window at its compact size, out of Visual Basic's way.
void ShrinkToCompactSize(VisualBasicHost& host, Dialogs& dialogs) {
  ScreenPlacement compact = host.window.Placement();
  const ScreenSize size = host.window.CompactSize();
  compact.width = size.width;
  compact.height = size.height;
  host.window.SetPlacement(compact);
  dialogs.DoEvents();
}

std::size_t CountVisualBasicWindows(Desktop& desktop) {
  std::size_t count = 0;
  for (const std::string& title : ListWindowTitles(desktop)) {
    if (MentionsVisualBasic(title))
      ++count;
  }
  return count;
}

// Waits, letting window events run, until one window more than before mentions Visual Basic
// ("Project1 - Microsoft Visual Basic [design]"). False when none came in time, at once when
// the desktop cannot tell its windows (no display).
bool WaitForAnotherVisualBasicWindow(Dialogs& dialogs, VisualBasicHost& host, std::size_t before) {
  if (!host.desktop.ActiveWindowTitle())
    return false;
  for (int waited = 0;; waited += WindowPollMilliseconds) {
    if (CountVisualBasicWindows(host.desktop) > before)
      return true;
    if (waited >= WindowTimeoutMilliseconds)
      return false;
    WaitLettingEventsRun(dialogs, host.clock, WindowPollMilliseconds);
  }
}

// Shrinks the window and runs start, which gives Visual Basic the new project; a failure of
// the desktop is told. True when Visual Basic has the project, Quorva's window then raised.
template <typename Start>
bool RunStart(Application& app, VisualBasicHost& host, Start start) {
  Dialogs& dialogs = app.platform.dialogs;
  try {
    ShrinkToCompactSize(host, dialogs);
    if (!start())
      return false;
  } catch (const HostFailure& failure) {
    dialogs.Message(
        JoinLines({failure.text, "", "Error trying to start VB in order to load new project"}),
        Icon::Stop);
    return false;
  }
  host.desktop.ActivateWindow(ProductTitle);
  return true;
}

// Visual Basic 4 to 6 open the project named on their command line: nothing is typed, and a
// copy that runs already is left alone (another copy opens beside it).
bool StartWithProjectOnCommandLine(Application& app, VisualBasicHost& host,
                                   const std::string& nativeProjectPath) {
  Dialogs& dialogs = app.platform.dialogs;
  const VisualBasicVersion& version = *app.project.version;
  std::string& setting = ProgramPathSetting(app.settings, version);
  const std::optional<FoundProgram> program = FindEnvironmentProgram(app, version.start, setting);
  if (!program) {
    std::string names;
    for (const std::string_view name : version.start.programNames)
      names += (names.empty() ? "" : " or ") + std::string(name);
    dialogs.Message(JoinLines({kProduct + " can't find " + names + ", the program of " +
                                   std::string(version.start.environmentName) + ".",
                               "", "Give its place under Options, Visual Basic."}));
    return false;
  }
  setting = program->dosPath;  // remembered for the next time
  return RunStart(app, host, [&] {
    const std::size_t before = CountVisualBasicWindows(host.desktop);
    const std::string dosProject = VisualBasicPath(app.platform, nativeProjectPath);
    if (!host.desktop.StartProgram(program->nativePath, {dosProject}))
      throw HostFailure{std::string(ErrorText(FileError::FileNotFound))};
    // Without its window the caller says where the new project is, to be loaded by hand.
    return WaitForAnotherVisualBasicWindow(dialogs, host, before);
  });
}

}  // namespace

bool StartVisualBasic(Application& app, VisualBasicHost& host,
                      const std::string& nativeProjectPath) {
  if (app.project.version->start.projectOnCommandLine)
    return StartWithProjectOnCommandLine(app, host, nativeProjectPath);
  if (app.settings.visualBasicPath.empty())
    return false;
  return RunStart(app, host, [&] {
    // Only the first Visual Basic window found is handled.
    if (const std::optional<std::string> title =
            FirstVisualBasicTitle(ListWindowTitles(host.desktop))) {
      if (!CloseVisualBasicFirst(app, host, *title))
        return false;
    }
    // Not opened, the caller says where the new project is, to be loaded by hand.
    return OpenProjectInVisualBasic(app, host, nativeProjectPath);
  });
}

void ConnectVisualBasicHost(Application& app, VisualBasicHost& host) {
  app.startVisualBasic = [&host](Application& a, const std::string& nativeProjectPath) {
    return StartVisualBasic(a, host, nativeProjectPath);
  };
}

std::string CloseBeforeStartQuestion() {
  return JoinLines({"VB is currently running in design mode. If you want " + kProduct +
                        " to load the new project, you'll have to close VB first. Then " +
                        kProduct + " will restart it and load the new project.",
                    "", "", "          Do you want to close VB now?"});
}

}  // namespace quorva
