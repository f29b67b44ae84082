// Property values as the generators write and compare them: coordinates in a surface's
// ScaleMode, DrawStyle values and the comparison rules.
#pragma once

#include <string>
#include <string_view>

#include "formfile/surface_defaults.h"

namespace quorva {

// Which way a distance runs: a character (ScaleMode 4) is 120 twips across and 240 down.
enum class Axis { Across, Down };

// The value, taken as twips along the axis, in the units of the ScaleMode (the number before
// its comment): the value text unchanged for twips (1) and user scales; otherwise the
// converted number as Str$ writes it, with the precision Basic computes it in.
std::string ConvertTwipsToScale(std::string_view valueText, std::string_view scaleModeText,
                                float twipsPerPixel, Axis axis);

// The DrawStyle, with its comment, that draws a Line's or Shape's BorderStyle (its first
// character after trimming); empty for a BorderStyle that names none.
std::string BorderStyleToDrawStyle(std::string_view borderStyleText);

// How many units across one unit down spans: 2 for characters (ScaleMode 4), else 1.
double DownUnitInAcrossUnits(std::string_view scaleModeText);

// A colour as an API function takes it (a COLORREF): a Visual Basic system colour
// (&H800000nn) becomes the call GetSysColor&(nn) that gives its RGB value; any other colour
// text is returned as it is.
std::string ApiColour(std::string_view colourText);

// The four ways a control's value is compared with its surface's.
// ScaleMode and DrawStyle: the first characters agree (two empty texts agree).
bool SameFirstCharacter(std::string_view a, std::string_view b);
// Colours, sizes, modes and truth values: Val of both agree.
bool SameNumber(std::string_view a, std::string_view b);
// FontName: equal ignoring letter case (quotes kept).
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
// ForeColor: equal to the letter.
bool SameTextExactly(std::string_view a, std::string_view b);

}  // namespace quorva
