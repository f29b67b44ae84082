#include "host/locate_visual_basic.h"

#include <algorithm>
#include <optional>

#include "basic/text.h"
#include "host/find_file_in_tree.h"
#include "host/message_lines.h"

namespace quorva {

namespace {

constexpr std::string_view kFile = "VB.EXE";

std::string WithoutCommas(std::string_view text) {
  std::string result(text);
  std::erase(result, ',');
  return result;
}

std::string FindOnDrive(Application& app, std::string_view root) {
  return FindFileInTree(app.platform.files, app.platform.drives, root, kFile);
}

// False when a drive's root cannot be read or holds nothing at all.
bool DriveAvailable(Application& app, char letter) {
  const std::string directory = app.platform.drives.Directory(letter);
  if (directory.empty())
    return false;
  const FileResult<std::vector<DirectoryEntry>> listing =
      app.platform.files.ListDirectory(directory);
  return listing.ok() && !listing.value.empty();
}

enum class Outcome { Found, Ignored };

// The drive prompt and the Abort/Retry/Ignore question, until a drive the user names holds
// the file or the user goes on without it.
Outcome AskForDrive(Application& app, std::string& found) {
  Dialogs& dialogs = app.platform.dialogs;
  for (;;) {
    const std::string answer = dialogs.InputBox(
        "Please enter the DRIVE (letter only - eg:  D ) where VB.EXE is located:", "D",
        "VB.EXE not located");
    const char letter = answer.empty() ? '\0' : UpperChar(answer[0]);
    if (letter >= 'A' && letter <= 'Z') {
      const std::string root = std::string(1, letter) + ":\\";
      if (!DriveAvailable(app, letter)) {
        dialogs.Message(root + " is not available.");
      } else {
        found = FindOnDrive(app, root);
        if (!found.empty())
          return Outcome::Found;
      }
    }
    const std::string abortLine = "Use ABORT to close " + std::string(ProductTitle) + ".";
    const Answer choice = dialogs.Message(
        JoinLines({"If VB is not installed on this system, use 'IGNORE' to continue without "
                   "using Visual Basic (some features will be disabled).",
                   "", "Use RETRY to enter the drive letter where Visual Basic is installed.", "",
                   abortLine}),
        Icon::Question, Buttons::AbortRetryIgnore);
    if (choice == Answer::Abort) {
      app.settings.visualBasicPath.clear();
      EndProgram(app.platform.programExit);
    }
    if (choice == Answer::Ignore) {
      dialogs.Message("Automatic Project File (.MAK) Creation will be disabled.");
      return Outcome::Ignored;
    }
  }
}

}  // namespace

std::optional<std::string> NativeProgramPath(const DriveTable& drives, std::string_view dosPath) {
  const std::string driveC = drives.Directory('C');
  return DosToNativePath(dosPath, driveC.empty() ? "/" : driveC, drives);
}

std::optional<std::string> ProgramFileOnDisk(Platform& platform, std::string_view dosPath) {
  const std::optional<std::string> native = NativeProgramPath(platform.drives, dosPath);
  if (!native)
    return std::nullopt;
  return platform.files.ActualPath(*native);
}

VisualBasicLocation LocateVisualBasic(Application& app, CopyChoiceDialog& dialog,
                                      std::string_view path) {
  const std::string trimmed = Trim(path);
  const std::string candidate = trimmed.empty() ? std::string(DefaultVisualBasicPath) : trimmed;
  if (const std::optional<std::string> native = NativeProgramPath(app.platform.drives, candidate);
      native && app.platform.files.FileExists(*native)) {
    return {candidate, false};
  }
  std::string found = FindOnDrive(app, "C:\\");
  if (found.empty() && AskForDrive(app, found) == Outcome::Ignored)
    return {"", true};
  std::string directory = found;
  if (std::count(found.begin(), found.end(), ',') > 1) {
    directory = ChooseVisualBasicCopy(dialog, WithoutCommas(found), kFile);
    if (directory.empty())
      return {};  // cancelled: not located
  }
  return {StripLineBreaks(WithoutCommas(directory)) + std::string(kFile), false};
}

std::string ChooseVisualBasicCopy(CopyChoiceDialog& dialog, std::string_view list,
                                  std::string_view file) {
  std::vector<std::string> entries;
  std::size_t begin = 0;
  while (begin <= list.size()) {
    const std::size_t end = std::min(list.find_first_of("\r\n", begin), list.size());
    const std::string piece = Trim(list.substr(begin, end - begin));
    if (!piece.empty())
      entries.push_back(piece + std::string(file));
    begin = end + 1;
  }
  const std::string chosen = dialog.ChooseCopy(entries);
  if (chosen.size() < file.size())
    return {};
  return chosen.substr(0, chosen.size() - file.size());
}

}  // namespace quorva
