// Copying a form's description block ahead of its code.
#pragma once

#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/platform.h"

namespace quorva {

// Copies the lines of the form file at formPath, unchanged, to output up to and including
// the End line that closes the form's own Begin block, and returns the file still open at
// the first line after it. On failure shows the message and returns nothing; the program
// goes on.
std::optional<LineReader> CopyFormHeader(Platform& platform, const std::string& formPath,
                                         OutputFile& output);
// The same for a form's lines already read (formPath names the form in the messages).
std::optional<LineReader> CopyFormHeader(Platform& platform, LineReader form,
                                         const std::string& formPath, OutputFile& output);

}  // namespace quorva
