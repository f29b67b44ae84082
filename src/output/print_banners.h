// The banners printed above the caption functions, the 3D code and the Reposition code: the
// saved file's banners without their right-hand borders and closing lines.
#pragma once

#include <array>
#include <string_view>

namespace quorva {

// PrintSectionFile adds these lines only once the captions file has opened, so a project without
// that file prints no banner. Each line begins with an apostrophe, which makes PrintTextPages
// treat it as comment: italic, cut when too wide, and followed by a cancel check.
inline constexpr std::array<std::string_view, 27> kPrintedCaptionBanner = {
    "'  ***** Following are Functions that allow label caption read/write",
    "'  *",
    "'  *          Delete the functions that have been created for",
    "'  *               labels whose captions never change.",
    "'  *",
    "'  *",
    "'  * Examples of how to use these functions:",
    "'  *",
    "'  *        What_is_Captn$ = qVLabel1_Caption$(\"Read_only!\")",
    "'  *",
    "'  * What_is_Captn$ contains the last caption sent to this label because",
    "'  * \"Read_only!\" was sent to the function. Caption remains unchanged.",
    "'  *",
    "'  *           di$ = qVLabel1_Caption$(\"Name of Suspect:\")",
    "'  *",
    "'  * di$ contains the part of 'Name of Suspect' that could fit into the",
    "'  * label area. (unless AutoSize or Wordwrap was true when converted,",
    "'  * in which case, di$ would contain exactly what you sent it). The",
    "'  * label caption now reads what was sent to it (Name of Suspect).",
    "'  *",
    "'  *",
    "'  *  BASICALLY, THESE FUNCTIONS ALWAYS RETURN THE CURRENT CAPTION AND",
    "'  *     THE CAPTION IS ALWAYS SET TO WHAT IS SENT, UNLESS YOU SEND:",
    "'  *",
    "'  *                          Read_Only!",
    "'  *",
    "'  *",
};

// The array's size is part of its type, which is why AddLines and PrintSectionFile are templates
// over the banner. Raising the 4 without adding a line would leave an empty entry, printed as a
// blank line.
inline constexpr std::array<std::string_view, 4> kPrintedThreeDBanner = {
    "'  ***** Following is the code generated to create 3D effects",
    "'  *",
    "'  *",
    "'  *",
};

// PrintReposition puts this ahead of the first control's procedure, in the same text. The quotes
// around 'SUB...' do no harm, since a line stays comment from its first apostrophe on.
inline constexpr std::array<std::string_view, 12> kPrintedRepositionBanner = {
    "'  ***** The following are DataControl_Reposition subroutines. *****",
    "'  *",
    "'  *    If the form this code is destined for doesn't have",
    "'  * _Reposition event code, then copy this wholesale into the",
    "'  * declarations section of the form.",
    "'  *",
    "'  *    HOWEVER, if _Reposition event code already exists for some",
    "'  * or all of these DataControls, then you'll have to cut the",
    "'  * code from between the 'SUB...' and 'END SUB' statements and",
    "'  * paste it into the pre-existing event routines.",
    "'  *",
    "'  *",
};

}  // namespace quorva
