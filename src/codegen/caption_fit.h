// Whether a label's caption may need more than one line of the label's width. Visual Basic
// wraps a fixed-size label's caption at its words within its width; the Print style draws one
// line, so a caption that may not fit is drawn with DrawText and DT_WORDBREAK. The generator
// has no font metrics: the caption is measured generously, each character at the width it
// has in a wide sans-serif bold face, so that a caption taken to fit surely does.
#pragma once

#include <string>
#include <string_view>

namespace quorva {

// The text a caption literal shows: without its quotes, "" as one quote.
std::string CaptionLiteralText(std::string_view literal);

// The caption without its access-key marks: "&x" shows x, "&&" shows "&".
std::string WithoutAccessKeys(std::string_view text);

// An upper bound of the caption's width in twips in a font of that name and size (points).
double GenerousCaptionWidth(std::string_view text, std::string_view fontName, double points);

// Whether the caption (a literal) may not fit on one line of widthTwips, the width the label
// leaves its text.
bool CaptionMayNotFit(std::string_view captionLiteral, std::string_view fontName, double points,
                      double widthTwips);

}  // namespace quorva
