// The drawing properties of one picture box of the form.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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

// A form's lines for looking up several picture boxes: the lines that may begin a picture
// box's block are found once, as the look-ups reach them.
class PictureBoxLines {
 public:
  explicit PictureBoxLines(LineReader form) : form_(std::move(form)) {}
  const LineReader& Lines() const { return form_; }
  // The first line at or after from whose text after its leading blanks begins with
  // "BEGIN PICTUREBOX" (any case); the line count when none does.
  std::size_t NextBegin(std::size_t from);

 private:
  LineReader form_;
  std::vector<std::size_t> begins_;  // of the lines before scanned_, ascending
  std::size_t scanned_ = 0;
};

// The same, from lines read for several look-ups.
SurfaceProperties LoadPictureBoxProperties(Dialogs& dialogs, PictureBoxLines& form,
                                           const std::string& pictureBoxName);

}  // namespace quorva
