// Visual Basic's colour values: &H00BBGGRR, or &H800000nn for the system colour nn.
#pragma once

#include <cstdint>
#include <string_view>

#include "preview/canvas.h"

namespace quorva::preview {

// The colour a Visual Basic colour value stands for. System colours take the Windows 3.1
// defaults (window white, window text black, button face light grey...).
Rgb VbColour(std::int64_t value);

// The colour of a property text as a form file writes it ("&H00C0C0C0&", "&H80000005").
Rgb VbColourText(std::string_view text);

// The Visual Basic colour value of a colour (&H00BBGGRR).
std::int64_t VbColourValue(Rgb colour);

}  // namespace quorva::preview
