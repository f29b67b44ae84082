#include "versions/form_defaults.h"

namespace quorva {

const FormDefaults kVisualBasic3Defaults{
    .surfaceBackColor = "&H80000005",
    .fontBold = "-1 'True",
    .fontName = "\"MS Sans Serif\"",
    .fontSize = "8.25",
    .labelBackColor = "&H80000005",
    .labelForeColor = "&H80000008",
    .labelAppearance = "0",
};

// Visual Basic 4 to 6: the font is not bold, forms and labels are the button face, a label's
// text the button text.
const FormDefaults kVisualBasic6Defaults{
    .surfaceBackColor = "&H8000000F",
    .fontBold = "0 'False",
    .fontName = "\"MS Sans Serif\"",
    .fontSize = "8.25",
    .labelBackColor = "&H8000000F",
    .labelForeColor = "&H80000012",
    .labelAppearance = "1",
};

}  // namespace quorva
