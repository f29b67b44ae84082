// The steps every converted label ends with, whatever its drawing style.
#pragma once

#include <string>

#include "codegen/label_settings.h"
#include "conversion/application.h"

namespace quorva {

struct LabelNames {
  std::string plainName;  // the name without container ("Label1(3)")
  std::string rectName;   // "qV" + the plain name without parentheses ("qVLabel13")
};

// Records the label in convertedLabelNames and gives its RECT and caption-function stem.
LabelNames NameConvertedLabel(Application& app, const LabelSettings& label);

// For each changed property, in order, the statement that puts the surface's saved value back.
std::string RestoreStatements(const LabelSettings& label, const LabelSurface& surface);

// Names the caption function, records it, and returns its name.
std::string NameCaptionFunction(Application& app, const LabelNames& names);

// Hands a bound label to the Reposition generator.
void AddRepositionCode(Application& app, const LabelSettings& label, const std::string& function);

}  // namespace quorva
