// The display area's font, chosen by the main window's inner width.
#pragma once

#include "ui/twips_layout.h"

namespace quorva {

// MS Sans Serif 8.25 bold above 6989 twips, Small Fonts 6.75 bold from 4500, and below that
// Small Fonts shrunk in proportion (6.75 x width / 4500), not bold.
FontSpec DisplayFontForWidth(int innerWidthTwips);

}  // namespace quorva
