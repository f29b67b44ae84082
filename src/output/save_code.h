// Saving the generated code, caption functions, 3D code and Reposition code to one file.
#pragma once

#include "conversion/application.h"
#include "output/save_dialog.h"

namespace quorva {

// Asks for a file with the Save dialog and writes everything the conversion produced to it.
// True once all of it is on disk (the file closed without error); the message that the
// caption functions were saved is shown only then. A failure shows its message, stops and
// returns false, keeping what was written; so does a cancelled dialog, with no message.
bool SaveCodeToFile(Application& app, SaveDialog& dialog);

}  // namespace quorva
