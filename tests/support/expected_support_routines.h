// The support routines of a picture box as the generated code holds them, typed from their
// description; shared by the tests of the routines and of the shapes that call them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "basic/text.h"

namespace quorva::testing {

// Joins lines, each followed by LB.
inline std::string RoutineText(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += LB;
  }
  return text;
}

inline const std::string kDrawRndedRectPic = RoutineText({
    "",
    "Sub DrawRndedRectPic (Pic As Control, Wd!, Ht!, StartY!, StartX!, Rad!, BrdrWd%, BrdrCol&)",
    "'This routine accepts the picturebox name and the shape's coordinates,",
    "'starting points, and corner radius and draws it with rounded corners.",
    "",
    "Dim OldForeCol& 'Long integer to save old DrawColor",
    "",
    "Const PI = 3.14159265 'define PI",
    "",
    "\tOldForeCol& = Pic.ForeColor 'save PictureBox ForeColor",
    "\tPic.ForeColor = BrdrCol& 'set the bordercolor",
    "\tPic.DrawWidth = BrdrWd% 'set the borderwidth",
    "\tPic.CurrentX = StartX! 'set CurrentX to starting point (lower right)",
    "\tPic.CurrentY = StartY! 'set CurrentY to starting point",
    "\tPic.Line -(Pic.CurrentX, Pic.CurrentY - Ht!) 'start from lwr rt.",
    "\tPic.Circle Step(-Rad!, 0), Rad!, , 0, PI / 2 'draw corner at top rt.",
    "\tPic.DrawWidth = 1 'set DrawWidth to 1 for PSet",
    "\tPic.PSet  Step(0, -Rad!) 'resets CurrentXY & closes gap",
    "\tPic.DrawWidth = BrdrWd% 'reset borderwidth after PSet",
    "\tPic.Line -(Pic.CurrentX - Wd!, StartY! - Ht! - Rad!) 'across top",
    "\tPic.Circle Step(0, Rad!), Rad!, , PI / 2, PI 'Corner at top Lft",
    "\tPic.DrawWidth = 1",
    "\tPic.PSet Step(-Rad!, 0)",
    "\tPic.DrawWidth = BrdrWd% 'reset borderwidth after PSet",
    "\tPic.Line -(Pic.CurrentX, Pic.CurrentY + Ht!) 'Lft side",
    "\tPic.Circle Step(Rad!, 0), Rad!, , PI, 3 * PI / 2 'btm Lft corner",
    "\tPic.DrawWidth = 1",
    "\tPic.PSet Step(0, Rad!)",
    "\tPic.DrawWidth = BrdrWd% 'reset borderwidth after PSet",
    "\tPic.Line -(Pic.CurrentX + Wd!, Pic.CurrentY) 'bottom line",
    "\tPic.Circle Step(0, -Rad!), Rad!, , 3 * PI / 2, 0 'btm Right corner",
    "\tPic.ForeColor = OldForeCol& 'reset PictureBox ForeColor",
    "",
    "End Sub",
});

inline const std::string kUntToPxlPic = RoutineText({
    "Function UntToPxlPic (UserPic As Control) As Single",
    "\t'API calls generally work in Pixels. This does the conversion.",
    "\t'The function must receive a PictureBox and returns the",
    "\t'number of units (depending on the current SCALEMODE) per pixel on the",
    "\t'picturebox.",
    "\tDim PrevScaleMode%, Pixels%",
    "",
    "\tPrevScaleMode% = UserPic.ScaleMode 'save previous scalemode",
    "\tUserPic.ScaleMode = 3 'set scalemode to Pixels",
    "\tPixels% = UserPic.ScaleWidth 'get total number of Pixels in width of PictBox",
    "\tUserPic.ScaleMode = PrevScaleMode% 'go back to previous scalemode",
    "\tUntToPxlPic! = UserPic.ScaleWidth / Pixels% 'Get the (# units per Pixel)",
    "End Function",
});

}  // namespace quorva::testing
