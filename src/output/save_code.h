// Saving the generated code, caption functions, 3D code and Reposition code to one file.
#pragma once

#include "conversion/application.h"
#include "output/save_dialog.h"

namespace quorva {

// Asks for a file with the Save dialog and writes everything the conversion produced to it;
// a failure shows its message and stops, keeping what was written.
void SaveCodeToFile(Application& app, SaveDialog& dialog);

}  // namespace quorva
