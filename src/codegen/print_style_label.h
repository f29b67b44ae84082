// The Print style of a label: the caption placed with CurrentX and CurrentY and drawn with the
// surface's Print method, background and border with its Line method.
#pragma once

#include <string>

#include "codegen/label_settings.h"
#include "conversion/application.h"

namespace quorva {

// Finishes a one-line, fixed-size label: appends its paint text to the generated code (unless
// it is data-bound) and writes its caption function and Reposition code. paintFontText and
// captionFontText are the font and colour statements gathered while reading the label.
void EmitPrintStyleLabel(Application& app, LabelSettings& label, const LabelSurface& surface,
                         const std::string& paintFontText, const std::string& captionFontText);

}  // namespace quorva
