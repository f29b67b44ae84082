// Paint code for Label controls: DrawText style and Print style.
#pragma once

#include <string>

#include "conversion/application.h"
#include "platform/lines.h"

namespace quorva {

// Generates the paint code, caption function, 3D frame and Reposition code of one selected
// label. entry is "Label " + the name as offered (Name, Name(n), Box.Name, Box.Name(n)); form is
// the open form file (or arrayed controls file) just after the label's Begin line. Reads up to
// and including the label's End line; a file that ends first produces nothing.
void GenerateLabelCode(Application& app, const std::string& entry, LineReader& form);

}  // namespace quorva
