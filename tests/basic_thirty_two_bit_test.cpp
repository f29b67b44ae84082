// The interpreter running 32-bit code: the module of Visual Basic 4 to 6 declarations
// (Attribute VB_Name, Public Type RECT with Long fields, Public Declare ... As Long, the
// DrawTextA alias), Long handles and results, the Font object's Charset, and the faults of
// 32-bit code that Visual Basic would stop at.
#include <gtest/gtest.h>

#include "preview/basic_parser.h"
#include "support/interpreter_harness.h"
#include "support/thirty_two_bit_code.h"

namespace quorva {
namespace {

using preview::CodeError;
using testing::InterpreterHarness;
using testing::ThirtyTwoBitApiModule;

// The message of the code error running the procedure P raises, or "" when it runs.
std::string ErrorOf(InterpreterHarness& h) {
  try {
    h.Run("P");
  } catch (const CodeError& e) {
    return e.what();
  }
  return "";
}

TEST(ThirtyTwoBitCode, DrawsALabelThroughTheDeclarationsAsVisualBasic6RunsThem) {
  InterpreterHarness h(ThirtyTwoBitApiModule());
  h.Load({
      "Attribute VB_Name = \"Module1\"",
      "Option Explicit",
      "Public Painted As Long",
      "Private Function Twice(ByVal n As Long) As Long",
      "\tTwice = 2 * n",
      "End Function",
      "Public Sub P ()",
      "\tDim hndBrush&, di&, Temp$, LenTemp&",
      "\tDim qVLabel1 As RECT",
      "\tqVLabel1.Left = 10",
      "\tqVLabel1.Top = 20",
      "\tqVLabel1.Right = 10 + Twice(50)",
      "\tqVLabel1.Bottom = 60",
      "\thndBrush& = CreateSolidBrush(&HFFFF&)",
      "\tdi& = FillRect(Form1.hDC, qVLabel1, hndBrush&)",
      "\tdi& = DeleteObject(hndBrush&)",
      "\tTemp$ = \"First\" & Chr$(13) & Chr$(10) & \"Second\"",
      "\tLenTemp& = Len(Temp$)",
      "\tdi& = DrawText(Form1.hDC, Temp$, LenTemp&, qVLabel1, DT_LEFT Or DT_WORDBREAK)",
      "\tPainted = di&",
      "\tForm1.Print Painted",
      "End Sub",
  });
  h.Run("P");
  const std::vector<std::string> expected = {
      "FillRect 10,20-110,60 brush 0 #FFFF00",
      "Clip 10,20-110,60",
      "Text 10,20 \"First\" #000000 MS Sans Serif 11 bold",
      "Text 10,30 \"Second\" #000000 MS Sans Serif 11 bold",
      "Clip none",
      // DrawText's result, the height of the two lines, kept in the module's Long.
      "Text 0,0 \" 20 \" #000000 MS Sans Serif 11 bold",
  };
  EXPECT_EQ(h.canvas.log, expected);
}

TEST(ThirtyTwoBitCode, HandlesFromA32BitModuleNeedALong) {
  InterpreterHarness h(ThirtyTwoBitApiModule());
  h.Load({"Function F () As Variant", "\tF = CreateSolidBrush(0) > 32767", "End Function"});
  EXPECT_EQ(preview::ToText(h.Run("F")), "-1");
}

struct FaultCase {
  std::string what;
  std::vector<std::string> lines;  // a module with a Sub P
  std::string error;               // the message the run ends with
};

TEST(ThirtyTwoBitCode, CodeVisualBasic6WouldStopAtIsAnErrorWithItsLine) {
  const std::string rect =
      "Public Type RECT: Left As Long: Top As Long: Right As Long: Bottom As Long: End Type";
  const std::string call = "\tDim r As RECT, di&: di& = DrawText(Form1.hDC, \"x\", 1, r, 0)";
  const FaultCase cases[] = {
      {"a handle kept in an Integer",
       {"Sub P ()", "\tDim hndBrush%", "\thndBrush% = CreateSolidBrush(&HFF&)", "End Sub"},
       "line 3 of the test code: hndBrush% = CreateSolidBrush(&HFF&): Overflow"},
      {"the Font object has a Charset, the form no FontCharset",
       {"Sub P ()", "\tForm1.FontCharset = 204", "End Sub"},
       "line 2 of the test code: Form1.FontCharset = 204: Object doesn't support this property "
       "or method"},
      {"a character set out of range",
       {"Sub P ()", "\tForm1.Font.Charset = 256", "End Sub"},
       "line 2 of the test code: Form1.Font.Charset = 256: Invalid property value"},
  };
  for (const FaultCase& c : cases) {
    InterpreterHarness h(ThirtyTwoBitApiModule());
    h.Load(std::initializer_list<std::string_view>{});
    preview::ParseSource(h.program, "the test code", c.lines);
    EXPECT_EQ(ErrorOf(h), c.error) << c.what;
  }

  // Declarations the 32-bit libraries do not answer, each in a module of its own.
  const FaultCase declarations[] = {
      {"DrawText without its ANSI alias",
       {"Public Declare Function DrawText Lib \"user32\" (ByVal hdc As Long, ByVal lpStr As "
        "String, ByVal nCount As Long, lpRect As RECT, ByVal wFormat As Long) As Long"},
       "Can't find DLL entry point DrawText in user32"},
      {"DrawTextA in the wrong library",
       {"Public Declare Function DrawText Lib \"gdi32\" Alias \"DrawTextA\" (ByVal hdc As Long, "
        "ByVal lpStr As String, ByVal nCount As Long, lpRect As RECT, ByVal wFormat As Long) As "
        "Long"},
       "Can't find DLL entry point DrawTextA in gdi32"},
      {"the Unicode form",
       {"Public Declare Function DrawText Lib \"user32\" Alias \"DrawTextW\" (ByVal hdc As Long, "
        "ByVal lpStr As String, ByVal nCount As Long, lpRect As RECT, ByVal wFormat As Long) As "
        "Long"},
       "the library function DrawTextW of user32 is not interpreted"},
  };
  for (const FaultCase& c : declarations) {
    InterpreterHarness h(Lines{});
    Lines module = {rect};
    module.insert(module.end(), c.lines.begin(), c.lines.end());
    module.insert(module.end(), {"Sub P ()", call, "End Sub"});
    preview::ParseSource(h.program, "the test code", module);
    EXPECT_EQ(ErrorOf(h), "line 4 of the test code: " + call.substr(1) + ": " + c.error) << c.what;
  }

  // A 32-bit module finds its entry points by their exact spelling; a 16-bit one in any case.
  const std::string fill = "\tDim di&: di& = ExtFloodFill(Form1.hDC, 1, 1, 0, 0)";
  for (const auto& [library, error] :
       {std::pair<std::string, std::string>{"gdi32",
                                            "Can't find DLL entry point ExtFloodfill in gdi32"},
        {"GDI", ""}}) {
    InterpreterHarness h(Lines{});
    preview::ParseSource(
        h.program, "the test code",
        {"Declare Function ExtFloodfill Lib \"" + library +
             "\" (ByVal hdc As Long, ByVal x As Long, ByVal y As Long, ByVal crColor As Long, "
             "ByVal wFillType As Long) As Long",
         "Sub P ()", fill, "End Sub"});
    EXPECT_EQ(ErrorOf(h),
              error.empty() ? "" : "line 3 of the test code: " + fill.substr(1) + ": " + error)
        << library;
  }
}

TEST(ThirtyTwoBitCode, TheFontObjectSetsTheSurfacesFontAndItsCharacterSet) {
  InterpreterHarness h(ThirtyTwoBitApiModule());
  h.Load({
      "Sub P ()",
      "\tForm1.Font.Name = \"Arial\"",
      "\tForm1.Font.Size = 12",
      "\tForm1.Font.Weight = 400",
      "\tForm1.Font.Charset = 204",
      "\tForm1.Print Form1.Font.Charset; Form1.FontBold; Form1.Font.Weight",
      "\tForm1.Font.Bold = True",
      "\tForm1.Print Form1.Font.Weight",
      "End Sub",
  });
  h.Run("P");
  ASSERT_EQ(h.canvas.log.size(), 2u);
  EXPECT_EQ(h.canvas.log[0], "Text 0,0 \" 204  0  400 \" #000000 Arial 16 charset 204");
  EXPECT_EQ(h.canvas.log[1], "Text 0,10 \" 700 \" #000000 Arial 16 bold charset 204");
}

}  // namespace
}  // namespace quorva
