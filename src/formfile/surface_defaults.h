// The values a form or picture box has for the drawing properties its block does not list.
#pragma once

#include "formfile/surface_properties.h"
#include "versions/form_defaults.h"

namespace quorva {

enum class SurfaceKind { Form, PictureBox };

// Fills every empty field with the value a form or picture box of the version whose defaults
// are given has when its block does not list the property. Only the form's surface gets an
// AutoRedraw default; a property the version does not have stays empty.
void ApplySurfaceDefaults(SurfaceProperties& surface, SurfaceKind kind,
                          const FormDefaults& defaults);

// The same with Visual Basic 3's defaults.
void ApplySurfaceDefaults(SurfaceProperties& surface, SurfaceKind kind);

}  // namespace quorva
