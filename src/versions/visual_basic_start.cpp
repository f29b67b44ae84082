#include "versions/visual_basic_start.h"

namespace quorva {

namespace {

constexpr std::string_view kVisualBasic3Homes[] = {"C:\\VB\\VB.EXE"};
constexpr std::string_view kVisualBasic3Programs[] = {"VB.EXE"};
constexpr std::string_view kVisualBasic4Homes[] = {
    "C:\\Program Files\\Microsoft Visual Basic\\VB32.EXE", "C:\\VB4\\VB32.EXE"};
constexpr std::string_view kVisualBasic4Programs[] = {"VB32.EXE"};
// VERSION 5.00 forms are Visual Basic 5's and 6's: 6 first, 5 where 6 is not installed.
constexpr std::string_view kVisualBasic6Homes[] = {
    "C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE",
    "C:\\Program Files\\DevStudio\\VB\\VB5.EXE"};
constexpr std::string_view kVisualBasic6Programs[] = {"VB6.EXE", "VB5.EXE"};

}  // namespace

// Visual Basic 3 is located at start-up (C:\VB\VB.EXE, then a search) and given the project
// through its File menu.
const VisualBasicStart kVisualBasic3Start{
    .programName = "VB.EXE",
    .projectOnCommandLine = false,
    .usualHomes = kVisualBasic3Homes,
    .programNames = kVisualBasic3Programs,
    .environmentName = "Visual Basic 3",
};

const VisualBasicStart kVisualBasic4Start{
    .programName = "VB32.EXE",
    .projectOnCommandLine = true,
    .usualHomes = kVisualBasic4Homes,
    .programNames = kVisualBasic4Programs,
    .environmentName = "Visual Basic 4",
};

const VisualBasicStart kVisualBasic6Start{
    .programName = "VB6.EXE",
    .projectOnCommandLine = true,
    .usualHomes = kVisualBasic6Homes,
    .programNames = kVisualBasic6Programs,
    .environmentName = "Visual Basic 5 and 6",
};

}  // namespace quorva
