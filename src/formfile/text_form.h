// Telling a form saved as text from one saved in the binary format.
#pragma once

#include <string>

#include "platform/platform.h"

namespace quorva {

// True when the form file's first line shows a form saved as text (it contains VERSION or
// BEGIN within its first ten characters). Otherwise shows the refusal message and returns
// false; an empty file name gives false without a message. An unopenable file ends the program.
bool IsTextForm(Platform& platform, const std::string& directory, const std::string& fileName);

}  // namespace quorva
