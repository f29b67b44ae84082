// The form's own drawing properties and name.
#pragma once

#include <string>

#include "formfile/surface_properties.h"
#include "platform/platform.h"

namespace quorva {

struct FormProperties {
  SurfaceProperties surface;  // as written in the file; empty where absent
  std::string formPrefix;     // the form's name followed by "."; empty without a Begin Form line
};

// Reads the form's drawing properties from its Begin Form line up to the first property that
// Visual Basic writes after ScaleMode (or any line that is no form property before it). Shows
// the hourglass meanwhile. An unopenable file ends the program.
FormProperties ReadFormProperties(Platform& platform, const std::string& formPath);

}  // namespace quorva
