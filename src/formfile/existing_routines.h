// The support routines that a form's code already holds.
#pragma once

#include <set>
#include <string>

#include "platform/platform.h"

namespace quorva {

struct ExistingRoutines {
  bool hasDrawRndedRect = false;
  bool hasDrawRndedRectPic = false;
  bool hasUntToPxl = false;
  bool hasUntToPxlPic = false;
  // The names, upper-cased, of every function of the form's code: a caption function must not
  // take one (a form converted before holds its caption functions).
  std::set<std::string> functionNames;
};

// Looks through the whole form file for the headers of the generated support routines (a
// form converted before holds them). An unopenable file ends the program.
ExistingRoutines ScanExistingRoutines(Platform& platform, const std::string& formPath);

}  // namespace quorva
