// The drawing surface of a control that sits in a picture box.
#pragma once

#include <string>

#include "conversion/application.h"

namespace quorva {

// Sets pictureSurface to the drawing properties of the picture box (with the picture-box
// defaults), read from the work copy of the form. Each box is read once per form choice.
void LoadPictureSurface(Application& app, const std::string& container);

}  // namespace quorva
