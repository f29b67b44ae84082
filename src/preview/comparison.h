// How far two pictures of the same size differ.
#pragma once

#include "preview/canvas.h"

namespace quorva::preview {

// Channel differences up to this are the same colour: Visual Basic's colours reach the
// screen exactly, so this only absorbs rounding in colour arithmetic, far below any colour a
// generator could get wrong.
inline constexpr int kChannelTolerance = 8;

struct Difference {
  double share = 0;  // of the pixels that differ, from 0 to 1
  PixelImage image;  // differing pixels in red over a faded copy of the first picture
};

// Compares two pictures; a pixel differs when a channel differs by more than tolerance.
// Pictures of different sizes are compared over the first one's size, pixels outside the
// second counting as different.
Difference ComparePictures(const PixelImage& first, const PixelImage& second,
                           int tolerance = kChannelTolerance);

}  // namespace quorva::preview
