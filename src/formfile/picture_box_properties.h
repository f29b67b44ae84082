// The drawing properties of one picture box of the form.
#pragma once

#include <string>

#include "formfile/surface_properties.h"
#include "platform/lines.h"
#include "platform/platform.h"

namespace quorva {

// Reads the drawing properties of the picture box named pictureBoxName ("Picture1", or an
// element of a control array "Picture2(0)") from the work copy of the form. An element's
// values come from the block whose Index equals the wanted index (compared as numbers). A box
// that is not found gives empty properties. Shows the hourglass meanwhile. An unopenable file
// ends the program.
SurfaceProperties LoadPictureBoxProperties(Platform& platform, const std::string& workFormPath,
                                           const std::string& pictureBoxName);

// The same, from the lines of the work copy already read.
SurfaceProperties LoadPictureBoxProperties(Dialogs& dialogs, LineReader form,
                                           const std::string& pictureBoxName);

}  // namespace quorva
