// The values a form or picture box has for the drawing properties its block does not list.
#pragma once

#include "formfile/surface_properties.h"

namespace quorva {

enum class SurfaceKind { Form, PictureBox };

// Fills every empty field with the value a form or picture box has when its block does not
// list the property. Only the form's surface gets an AutoRedraw default.
void ApplySurfaceDefaults(SurfaceProperties& surface, SurfaceKind kind);

}  // namespace quorva
