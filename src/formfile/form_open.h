// Opening a form file that a scan cannot do without.
#pragma once

#include <string>

#include "platform/lines.h"
#include "platform/platform.h"

namespace quorva {

// Opens the form file for reading: a Visual Basic 4 to 6 form gives its Visual Basic 3 view
// (formfile/form_view.h), any other form its lines as they are. When it cannot be opened, or
// its view cannot be made, the program ends: the message names the error and the path (or the
// form's line the view stopped at), the pointer is reset, the main window enabled and the
// program exits through ExitProgram.
LineReader OpenFormFileOrEnd(Platform& platform, const std::string& path);

// Opens the form file for reading its lines as they are written, whatever its version; ends
// the program as OpenFormFileOrEnd does when it cannot be opened.
LineReader OpenFormFileAsWrittenOrEnd(Platform& platform, const std::string& path);

// The form's lines as OpenFormFileOrEnd gives them, from its lines as written.
LineReader FormViewOrEnd(Platform& platform, const std::string& path, LineReader written);

// Shows the fatal message for a file the conversion cannot open and ends the program.
// what is the sentence naming the file ("Not able to open the form file.").
[[noreturn]] void EndForUnopenableFile(Platform& platform, FileError error, std::string_view what,
                                       const std::string& path);

}  // namespace quorva
