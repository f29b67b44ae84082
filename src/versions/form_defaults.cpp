#include "versions/form_defaults.h"

namespace quorva {

const FormDefaults kVisualBasic3Defaults{
    .surfaceBackColor = "&H80000005",
    .fontBold = "-1 'True",
    .fontName = "\"MS Sans Serif\"",
    .fontSize = "8.25",
    .labelBackColor = "&H80000005",
    .labelForeColor = "&H80000008",
    .labelForeColorName = "Black",
    .labelAppearance = "0 'Flat",
    .autoRedraw = "0 'False",
    .drawMode = "13 '-Copy Pen",
    .drawStyle = "0 '-Solid",
    .drawWidth = "1",
    .fillColor = "&H00000000",
    .fillStyle = "1 '-Transparent",
    .fontItalic = "0 'False",
    .fontStrikeThru = "0 'False",
    .fontTransparent = "-1 'True",
    .fontUnderline = "0 'False",
    .fontCharset = "",
    .foreColor = "&H80000008",
    .scaleMode = "1 'Twip",
};

// Visual Basic 4 to 6: the font is not bold, forms, picture boxes and labels are the button
// face and draw in the button text colour; the font has a character set, 0 (ANSI).
const FormDefaults kVisualBasic6Defaults{
    .surfaceBackColor = "&H8000000F&",
    .fontBold = "0 'False",
    .fontName = "\"MS Sans Serif\"",
    .fontSize = "8.25",
    .labelBackColor = "&H8000000F&",
    .labelForeColor = "&H80000012",
    .labelForeColorName = "Button Text",
    .labelAppearance = "1 '3D",
    .autoRedraw = "0 'False",
    .drawMode = "13 '-Copy Pen",
    .drawStyle = "0 '-Solid",
    .drawWidth = "1",
    .fillColor = "&H00000000",
    .fillStyle = "1 '-Transparent",
    .fontItalic = "0 'False",
    .fontStrikeThru = "0 'False",
    .fontTransparent = "-1 'True",
    .fontUnderline = "0 'False",
    .fontCharset = "0",
    .foreColor = "&H80000012&",
    .scaleMode = "1 'Twip",
};

}  // namespace quorva
