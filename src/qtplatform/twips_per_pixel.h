// How many twips (1/1440 inch) one screen pixel holds.
#pragma once

class QWidget;

namespace quorva {

// The twips per pixel of the screen the window is on: 1440 to the logical inch, so 15 on a
// screen of 96 dots per inch.
float MeasureTwipsPerPixel(const QWidget& window);

}  // namespace quorva
