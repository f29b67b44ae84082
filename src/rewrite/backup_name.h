// The name of a new backup directory as the user types it and then leaves the name box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conversion/application.h"

namespace quorva {

// What a character typed into the name box becomes: Backspace, line feed and Enter pass as
// they are; a digit or an ASCII letter is taken, a capital made small, unless the box's text,
// trimmed, already has eight characters and nothing in it is selected; every other character
// is refused (nullopt).
std::optional<char> FilterNameKey(char key, std::string_view boxText, bool textSelected);

// The name the box holds after the check that runs when the user leaves it.
struct CheckedBackupName {
  std::string name;
  bool cancelled = false;  // the 99-copies limit: the dialog is to close as if cancelled
};

// Checks the name typed for a new directory in parentDirectory (native): trimmed and made
// lower case, cut to eight characters (with "A subdirectory name can only have 8 alphanumeric
// characters"), stripped of everything but letters and digits, a reserved device name
// extended with "bakup" or "bkup" (with name + " is a reserved word in Windows"), and a name
// that exists numbered: its first six characters + "02", "03", ... up to "99", past which
// "Quorva will only make up to 99 copies of a project" is shown and the result is cancelled.
// A name that comes out empty stays empty.
CheckedBackupName CheckBackupName(Application& app, const std::string& parentDirectory,
                                  std::string_view typed);

// The message that refuses to copy into a directory without a name.
inline constexpr std::string_view kEmptyBackupNameMessage =
    "Type a name for the new subdirectory: 1 to 8 letters and digits.";

}  // namespace quorva
