#include "versions/generator_texts.h"

#include <array>

namespace quorva {

namespace {

// The module of Visual Basic 3: 16-bit handles and RECT fields, Windows 3.1's libraries.
constexpr std::array<std::string_view, 39> kSixteenBitModule = {
    "Option Explicit",
    "",
    "' Type definitions",
    "",
    "Type RECT   '8 Bytes",
    "    left As Integer",
    "    top As Integer",
    "    right As Integer",
    "    bottom As Integer",
    "End Type",
    "",
    "Global Const TA_LEFT = 0",
    "Global Const TA_RIGHT = 2",
    "Global Const TA_CENTER = 6",
    "",
    "'  DrawText() Format Flags",
    "Global Const DT_TOP = &H0",
    "Global Const DT_LEFT = &H0",
    "Global Const DT_CENTER = &H1",
    "Global Const DT_RIGHT = &H2",
    "Global Const DT_VCENTER = &H4",
    "Global Const DT_BOTTOM = &H8",
    "Global Const DT_WORDBREAK = &H10",
    "Global Const DT_SINGLELINE = &H20",
    "Global Const DT_EXPANDTABS = &H40",
    "Global Const DT_TABSTOP = &H80",
    "Global Const DT_NOCLIP = &H100",
    "Global Const DT_EXTERNALLEADING = &H200",
    "Global Const DT_CALCRECT = &H400",
    "Global Const DT_NOPREFIX = &H800",
    "Global Const DT_INTERNAL = &H1000",
    "",
    "Declare Function DrawText% Lib \"User\" (ByVal hDC%, ByVal lpStr$, ByVal nCount%, lpRect As "
    "RECT, ByVal wFormat%)",
    "Declare Function CreateSolidBrush% Lib \"GDI\" (ByVal crColor&)",
    "Declare Function FillRect% Lib \"User\" (ByVal hDC%, lpRect As RECT, ByVal hBrush%)",
    "Declare Function FrameRect% Lib \"User\" (ByVal hDC%, lpRect As RECT, ByVal hBrush%)",
    "Declare Function DeleteObject% Lib \"GDI\" (ByVal hObject%)",
    "Declare Function ExtFloodfill% Lib \"GDI\" (ByVal hDC%, ByVal X%, ByVal Y%, ByVal crColor As "
    "Long, ByVal wFillType%)",
    "Declare Function GetSysColor& Lib \"User\" (ByVal nIndex%)",
};

// The module of Visual Basic 4 to 6: a module file names itself first; handles, results and
// RECT fields are Longs; DrawText is the ANSI entry of user32.
constexpr std::array<std::string_view, 40> kThirtyTwoBitModule = {
    "Attribute VB_Name = \"QuorvaAPI\"",
    "Option Explicit",
    "",
    "' Type definitions",
    "",
    "Public Type RECT",
    "    Left As Long",
    "    Top As Long",
    "    Right As Long",
    "    Bottom As Long",
    "End Type",
    "",
    "Public Const TA_LEFT = 0",
    "Public Const TA_RIGHT = 2",
    "Public Const TA_CENTER = 6",
    "",
    "'  DrawText() Format Flags",
    "Public Const DT_TOP = &H0",
    "Public Const DT_LEFT = &H0",
    "Public Const DT_CENTER = &H1",
    "Public Const DT_RIGHT = &H2",
    "Public Const DT_VCENTER = &H4",
    "Public Const DT_BOTTOM = &H8",
    "Public Const DT_WORDBREAK = &H10",
    "Public Const DT_SINGLELINE = &H20",
    "Public Const DT_EXPANDTABS = &H40",
    "Public Const DT_TABSTOP = &H80",
    "Public Const DT_NOCLIP = &H100",
    "Public Const DT_EXTERNALLEADING = &H200",
    "Public Const DT_CALCRECT = &H400",
    "Public Const DT_NOPREFIX = &H800",
    "Public Const DT_INTERNAL = &H1000",
    "",
    "Public Declare Function DrawText Lib \"user32\" Alias \"DrawTextA\" (ByVal hdc As Long, ByVal "
    "lpStr As String, ByVal nCount As Long, lpRect As RECT, ByVal wFormat As Long) As Long",
    "Public Declare Function CreateSolidBrush Lib \"gdi32\" (ByVal crColor As Long) As Long",
    "Public Declare Function FillRect Lib \"user32\" (ByVal hdc As Long, lpRect As RECT, ByVal "
    "hBrush As Long) As Long",
    "Public Declare Function FrameRect Lib \"user32\" (ByVal hdc As Long, lpRect As RECT, ByVal "
    "hBrush As Long) As Long",
    "Public Declare Function DeleteObject Lib \"gdi32\" (ByVal hObject As Long) As Long",
    "Public Declare Function ExtFloodFill Lib \"gdi32\" (ByVal hdc As Long, ByVal x As Long, ByVal "
    "y As Long, ByVal crColor As Long, ByVal wFillType As Long) As Long",
    "Public Declare Function GetSysColor Lib \"user32\" (ByVal nIndex As Long) As Long",
};

}  // namespace

const GeneratorTexts kSixteenBitTexts{
    .handleSuffix = '%',
    .integerCallSuffix = "%",
    .brushDim =
        "Dim hndBrush% 'integer variable to hold handle of brush (returned by: CreateSolidBrush)",
    .resultDim =
        "Dim di% 'integer variable accepts return from any API function where return value not "
        "used",
    .apiModule = kSixteenBitModule,
    .emptyLineAfterKeptControl = true,
};

const GeneratorTexts kThirtyTwoBitTexts{
    .handleSuffix = '&',
    .integerCallSuffix = "",
    .brushDim =
        "Dim hndBrush& 'Long variable to hold handle of brush (returned by: CreateSolidBrush)",
    .resultDim =
        "Dim di& 'Long variable accepts return from any API function where return value not used",
    .apiModule = kThirtyTwoBitModule,
    .emptyLineAfterKeptControl = false,
};

}  // namespace quorva
