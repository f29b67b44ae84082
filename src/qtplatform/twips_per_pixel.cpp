#include "qtplatform/twips_per_pixel.h"

#include <QWidget>

namespace quorva {

float MeasureTwipsPerPixel(const QWidget& window) {
  const int dotsPerInch = window.logicalDpiX();
  return dotsPerInch > 0 ? 1440.0f / static_cast<float>(dotsPerInch) : 15.0f;
}

}  // namespace quorva
