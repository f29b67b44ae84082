// Caption functions: what code calls instead of the Caption of a label that no longer exists.
#pragma once

#include <string>

#include "conversion/application.h"

namespace quorva {

struct DrawTextCaption {
  std::string rectName;      // "qV" + the label's name without container and parentheses
  std::string caption;       // the design-time caption as a string literal
  std::string autoSizeFlag;  // "DT_CALCRECT" or empty
  std::string headText;      // pixel-scale block, font statements, RECT set-up
  std::string bodyText;      // colours, caption text, erasing, drawing, restoring
  // How many units across one unit down spans (DownUnitInAcrossUnits): the rectangle's
  // factor measures across, so its vertical pixels give down units divided by it.
  double downUnit = 1;
};

struct PrintCaption {
  std::string rectName;
  std::string caption;
  std::string alignFlag;                 // "DT_LEFT", "DT_RIGHT" or "DT_CENTER"
  std::string surface;                   // S: formPrefix (& container & ".")
  std::string left, top, width, height;  // in the surface's units
  float leftMargin = 0;
  std::string fontText;  // the font and colour statements
  std::string bodyText;  // transparency, boxes, position, Print, restoring
};

// The function's name for a label: rectName + "_Caption", numbered when the captions file
// already holds a function of that name. A captions file that cannot be read ends the program.
std::string CaptionFunctionName(Application& app, const std::string& rectName);

// Completes the caption function of a DrawText-style or Print-style label and appends it to
// the captions file, creating the file for the first. name is the function's name. A file that
// can be neither appended to nor created ends the program.
void WriteCaptionFunction(Application& app, const std::string& name, const DrawTextCaption& label);
void WriteCaptionFunction(Application& app, const std::string& name, const PrintCaption& label);

}  // namespace quorva
