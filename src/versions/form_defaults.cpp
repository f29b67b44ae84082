#include "versions/form_defaults.h"

namespace quorva {

const FormDefaults kVisualBasic3Defaults{
    .surfaceBackColor = "&H80000005",
    .fontBold = "-1 'True",
    .fontName = "\"MS Sans Serif\"",
    .fontSize = "8.25",
    .labelBackColor = "&H80000005",
    .labelAppearance = "0",
};

// Visual Basic 4 to 6: the font is not bold, forms and labels are the button face.
const FormDefaults kVisualBasic6Defaults{
    .surfaceBackColor = "&H8000000F",
    .fontBold = "0 'False",
    .fontName = "\"MS Sans Serif\"",
    .fontSize = "8.25",
    .labelBackColor = "&H8000000F",
    .labelAppearance = "1",
};

}  // namespace quorva
