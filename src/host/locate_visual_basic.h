// Finding the working copy of VB.EXE: the saved location, a search of the drives, and the
// user's choice among several copies.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/application.h"

namespace quorva {

// The choose-copy dialog ("Choose the copy of VB.EXE that is your working copy."); the
// front end implements it.
class CopyChoiceDialog {
 public:
  virtual ~CopyChoiceDialog() = default;
  // Shows the dialog modally over the entries (directory + "VB.EXE"); the chosen entry, or
  // empty when the user cancels.
  virtual std::string ChooseCopy(const std::vector<std::string>& entries) = 0;
};

// The help keyword of the choose-copy dialog.
inline constexpr std::string_view ChooseCopyHelpKeyword = "Working copy of vb.exe?";

// The location of Visual Basic when nothing else is known.
inline constexpr std::string_view DefaultVisualBasicPath = "C:\\VB\\VB.EXE";

// How the search for Visual Basic ended.
struct VisualBasicLocation {
  std::string path;      // the DOS path of VB.EXE; empty when it was not located
  bool ignored = false;  // the user chose to go on without Visual Basic
};

// Confirms a DOS path of VB.EXE or searches for it: drive C:, then the drives the user
// names. Abort in its question ends the program through ExitProgram.
VisualBasicLocation LocateVisualBasic(Application& app, CopyChoiceDialog& dialog,
                                      std::string_view path);

// Lets the user pick one of the directories of a search result (one per line, commas
// removed); the chosen directory, or empty when the dialog was cancelled.
std::string ChooseVisualBasicCopy(CopyChoiceDialog& dialog, std::string_view list,
                                  std::string_view file);

// The native path of a DOS program path; a path without a drive is on drive C:. Nothing
// when its drive names nothing.
std::optional<std::string> NativeProgramPath(const DriveTable& drives, std::string_view dosPath);

// The file on disk that a DOS program path names, found as every project file is, without
// regard to letter case (C:\VB\VB.EXE may be drive_c/vb/vb.exe); the native path as mapped
// where nothing matches. Nothing when its drive names nothing.
std::optional<std::string> ProgramFileOnDisk(Platform& platform, std::string_view dosPath);

}  // namespace quorva
