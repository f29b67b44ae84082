#include "preview/vb_colour.h"

#include <array>

#include "basic/val.h"

namespace quorva::preview {

namespace {

// The Windows 3.1 default system colours, by index (COLOR_SCROLLBAR to COLOR_BTNHIGHLIGHT),
// then those Windows 95 added for 3D elements and tips, in its standard scheme.
constexpr std::array<Rgb, 25> kSystemColours = {
    MakeRgb(192, 192, 192),  // scroll bars
    MakeRgb(128, 128, 128),  // desktop
    MakeRgb(0, 0, 128),      // active title bar
    MakeRgb(255, 255, 255),  // inactive title bar
    MakeRgb(255, 255, 255),  // menu bar
    MakeRgb(255, 255, 255),  // window background
    MakeRgb(0, 0, 0),        // window frame
    MakeRgb(0, 0, 0),        // menu text
    MakeRgb(0, 0, 0),        // window text
    MakeRgb(255, 255, 255),  // title bar text
    MakeRgb(192, 192, 192),  // active border
    MakeRgb(192, 192, 192),  // inactive border
    MakeRgb(255, 255, 255),  // application workspace
    MakeRgb(0, 0, 128),      // highlight
    MakeRgb(255, 255, 255),  // highlighted text
    MakeRgb(192, 192, 192),  // button face
    MakeRgb(128, 128, 128),  // button shadow
    MakeRgb(128, 128, 128),  // disabled text
    MakeRgb(0, 0, 0),        // button text
    MakeRgb(0, 0, 0),        // inactive title bar text
    MakeRgb(255, 255, 255),  // button highlight
    MakeRgb(0, 0, 0),        // 3D dark shadow
    MakeRgb(192, 192, 192),  // 3D light
    MakeRgb(0, 0, 0),        // tip text
    MakeRgb(255, 255, 225),  // tip background
};

}  // namespace

Rgb VbColour(std::int64_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  if (bits & 0x80000000u) {
    const std::uint32_t index = bits & 0xFFu;
    return index < kSystemColours.size() ? kSystemColours[index] : MakeRgb(0, 0, 0);
  }
  return MakeRgb(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                 static_cast<int>((bits >> 16) & 0xFF));
}

Rgb VbColourText(std::string_view text) {
  return VbColour(static_cast<std::int64_t>(Val(text)));
}

std::int64_t VbColourValue(Rgb colour) {
  return static_cast<std::int64_t>(BlueOf(colour)) << 16 | GreenOf(colour) << 8 | RedOf(colour);
}

}  // namespace quorva::preview
