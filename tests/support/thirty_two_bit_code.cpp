#include "support/thirty_two_bit_code.h"

namespace quorva::testing {

Lines ThirtyTwoBitApiModule() {
  return {
      "Attribute VB_Name = \"QuorvaAPI\"",
      "Option Explicit",
      "",
      "Public Type RECT",
      "    Left As Long",
      "    Top As Long",
      "    Right As Long",
      "    Bottom As Long",
      "End Type",
      "",
      "Public Const DT_TOP = &H0",
      "Public Const DT_LEFT = &H0",
      "Public Const DT_CENTER = &H1",
      "Public Const DT_RIGHT = &H2",
      "Public Const DT_WORDBREAK = &H10",
      "Public Const DT_SINGLELINE = &H20",
      "Public Const DT_NOPREFIX = &H800",
      "",
      "Public Declare Function DrawText Lib \"user32\" Alias \"DrawTextA\" (ByVal hdc As Long, "
      "ByVal lpStr As String, ByVal nCount As Long, lpRect As RECT, ByVal wFormat As Long) As "
      "Long",
      "Public Declare Function CreateSolidBrush Lib \"gdi32\" (ByVal crColor As Long) As Long",
      "Public Declare Function FillRect Lib \"user32\" (ByVal hdc As Long, lpRect As RECT, ByVal "
      "hBrush As Long) As Long",
      "Public Declare Function FrameRect Lib \"user32\" (ByVal hdc As Long, lpRect As RECT, ByVal "
      "hBrush As Long) As Long",
      "Public Declare Function DeleteObject Lib \"gdi32\" (ByVal hObject As Long) As Long",
      "Public Declare Function ExtFloodFill Lib \"gdi32\" (ByVal hdc As Long, ByVal x As Long, "
      "ByVal y As Long, ByVal crColor As Long, ByVal wFillType As Long) As Long",
      "Public Declare Function GetSysColor Lib \"user32\" (ByVal nIndex As Long) As Long",
  };
}

}  // namespace quorva::testing
