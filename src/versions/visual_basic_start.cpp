#include "versions/visual_basic_start.h"

namespace quorva {

const VisualBasicStart kVisualBasic3Start{
    .programName = "VB.EXE",
    .projectOnCommandLine = false,
};

const VisualBasicStart kVisualBasic4Start{
    .programName = "VB32.EXE",
    .projectOnCommandLine = true,
};

const VisualBasicStart kVisualBasic6Start{
    .programName = "VB6.EXE",
    .projectOnCommandLine = true,
};

}  // namespace quorva
