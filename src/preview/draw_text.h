// Text in a rectangle, laid out as the Windows DrawText function lays it out. Labels draw
// their captions this way, and the generated code calls it through the API.
#pragma once

#include <optional>
#include <string_view>

#include "preview/canvas.h"

namespace quorva::preview {

// The DrawText format flags.
namespace dt {
inline constexpr unsigned kCenter = 0x1;
inline constexpr unsigned kRight = 0x2;
inline constexpr unsigned kVCenter = 0x4;
inline constexpr unsigned kBottom = 0x8;
inline constexpr unsigned kWordBreak = 0x10;
inline constexpr unsigned kSingleLine = 0x20;
inline constexpr unsigned kNoClip = 0x100;
inline constexpr unsigned kExternalLeading = 0x200;
inline constexpr unsigned kCalcRect = 0x400;
inline constexpr unsigned kNoPrefix = 0x800;
}  // namespace dt

struct TextColours {
  Rgb text = 0;
  std::optional<Rgb> background;  // nullopt: the text is drawn transparently
};

// Draws text into rect with the format flags and returns the height of the text. With
// dt::kCalcRect nothing is drawn: rect's right and bottom are set to the text's extent. Lines
// break at CR, LF and CR LF (unless dt::kSingleLine) and, with dt::kWordBreak, between words
// that do not fit the width; "&" underlines the next character unless dt::kNoPrefix ("&&" is
// one "&"). The drawing is clipped to rect unless dt::kNoClip.
int DrawTextInRect(PixelCanvas& canvas, const FontSpec& font, std::string_view text,
                   PixelRect& rect, unsigned format, const TextColours& colours);

}  // namespace quorva::preview
