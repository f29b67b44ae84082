// Opening a form file that a scan cannot do without.
#pragma once

#include <string>

#include "platform/lines.h"
#include "platform/platform.h"

namespace quorva {

// Opens the form file for reading. When it cannot be opened the program ends: the message
// names the error and the path, the pointer is reset, the main window enabled and the
// program exits through ExitProgram.
LineReader OpenFormFileOrEnd(Platform& platform, const std::string& path);

// Shows the fatal message for a file the conversion cannot open and ends the program.
// what is the sentence naming the file ("Not able to open the form file.").
[[noreturn]] void EndForUnopenableFile(Platform& platform, FileError error, std::string_view what,
                                       const std::string& path);

}  // namespace quorva
