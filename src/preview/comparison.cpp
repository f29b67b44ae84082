#include "preview/comparison.h"

#include <cstdlib>

namespace quorva::preview {

namespace {

constexpr Rgb kRed = MakeRgb(255, 0, 0);

// A quarter of the colour over white.
Rgb Faded(Rgb c) {
  const auto fade = [](int channel) { return (channel + 3 * 255) / 4; };
  return MakeRgb(fade(RedOf(c)), fade(GreenOf(c)), fade(BlueOf(c)));
}

bool Differs(Rgb a, Rgb b, int tolerance) {
  return std::abs(RedOf(a) - RedOf(b)) > tolerance ||
         std::abs(GreenOf(a) - GreenOf(b)) > tolerance ||
         std::abs(BlueOf(a) - BlueOf(b)) > tolerance;
}

}  // namespace

Difference ComparePictures(const PixelImage& first, const PixelImage& second, int tolerance) {
  Difference result;
  result.image.width = first.width;
  result.image.height = first.height;
  result.image.pixels.resize(first.pixels.size());
  std::size_t differing = 0;
  for (int y = 0; y < first.height; ++y) {
    for (int x = 0; x < first.width; ++x) {
      const Rgb a = first.At(x, y);
      const bool inside = x < second.width && y < second.height;
      const bool differs = !inside || Differs(a, second.At(x, y), tolerance);
      differing += differs ? 1 : 0;
      result.image.pixels[static_cast<std::size_t>(y) * first.width + x] =
          differs ? kRed : Faded(a);
    }
  }
  if (!first.pixels.empty())
    result.share = static_cast<double>(differing) / static_cast<double>(first.pixels.size());
  return result;
}

}  // namespace quorva::preview
