// The interpreter running Basic: values and operators, the built-in functions, control flow,
// arguments, statics, the limits, and the graphics methods on the recording canvas.
#include <gtest/gtest.h>

#include "preview/basic_parser.h"
#include "support/interpreter_harness.h"

namespace quorva {
namespace {

using preview::CodeError;
using preview::Value;
using preview::ValueType;
using testing::InterpreterHarness;

struct ExpressionCase {
  std::string expression;
  std::string text;  // the value as Basic converts it to a string
  ValueType type;
};

TEST(BasicRuntime, EvaluatesExpressionsAsBasicDoes) {
  const ExpressionCase cases[] = {
      {"1 + 2 * 3", "7", ValueType::Integer},
      {"-2 ^ 2", "-4", ValueType::Double},  // ^ binds tighter than the sign
      {"7 \\ 2", "3", ValueType::Integer},
      {"7 Mod 3", "1", ValueType::Integer},
      {"7 / 2", "3.5", ValueType::Single},
      {"40000 + 1", "40001", ValueType::Long},
      {"&HFFFF", "-1", ValueType::Integer},  // four hex digits are an Integer
      {"&H8000&", "32768", ValueType::Long},
      {"&H80000008", "-2147483640", ValueType::Long},
      {"1.5E+3", "1500", ValueType::Double},
      {".05 * 100", "5", ValueType::Double},
      {"\"a\" & 1 & \"b\"", "a1b", ValueType::String},
      {"\"a\" + \"b\"", "ab", ValueType::String},
      {"Not 0", "-1", ValueType::Integer},
      {"3 > 2 And 1 = 1", "-1", ValueType::Integer},
      {"\"b\" < \"a\"", "0", ValueType::Integer},
      {"True + True", "-2", ValueType::Integer},
      {"6 Or 3", "7", ValueType::Integer},
      {"DT_LEFT Or DT_WORDBREAK", "16", ValueType::Integer},  // from the API module
      {"Len(\"abc\")", "3", ValueType::Long},
      {"Left$(\"abcdef\", 2) & Right$(\"abcdef\", 2) & Mid$(\"abcdef\", 3, 2)", "abefcd",
       ValueType::String},
      {"Mid$(\"abcdef\", 5)", "ef", ValueType::String},
      {"Trim$(\"  a b  \")", "a b", ValueType::String},
      {"Str$(5) & Str$(-2.5)", " 5-2.5", ValueType::String},
      {"Val(\" 12.5x\")", "12.5", ValueType::Double},
      {"Int(-2.5)", "-3", ValueType::Double},
      {"Chr$(65) & Chr$(66)", "AB", ValueType::String},
      {"IsNull(Null)", "-1", ValueType::Integer},
      {"UCase$(\"ab\") & LCase$(\"CD\")", "ABcd", ValueType::String},
  };
  for (const ExpressionCase& c : cases) {
    InterpreterHarness h;
    const Value value = h.Evaluate(c.expression);
    EXPECT_EQ(preview::ToText(value), c.text) << c.expression;
    EXPECT_EQ(value.type, c.type) << c.expression;
  }
}

TEST(BasicRuntime, RunTimeErrorsNameTheLineAndItsText) {
  const std::pair<std::string, std::string> cases[] = {
      {"32767 + 1", "Overflow"},
      {"1 / 0", "Division by zero"},
      {"Left$(\"a\", -1)", "Illegal function call"},
      {"\"a\" * 2", "Type mismatch"},
      {"Form1.Nothing", "Object doesn't support this property or method"},
  };
  for (const auto& [expression, error] : cases) {
    InterpreterHarness h;
    try {
      h.Evaluate(expression);
      ADD_FAILURE() << expression << " gave no error";
    } catch (const CodeError& e) {
      EXPECT_EQ(std::string(e.what()), "line 2 of the test code: F = " + expression + ": " + error);
    }
  }
}

TEST(BasicRuntime, RunsBlocksLoopsAndSingleLineIfs) {
  InterpreterHarness h;
  h.Load({
      "Function Walk () As String",
      "\tDim i%, s$, n%",
      "\tFor i% = 1 To 9 Step 2",
      "\t\tIf i% = 1 Then",
      "\t\t\ts$ = s$ & \"a\"",
      "\t\tElseIf i% < 5 Then",
      "\t\t\ts$ = s$ & \"b\"",
      "\t\tElse",
      "\t\t\ts$ = s$ & \"c\"",
      "\t\tEnd If",
      "\t\tIf i% = 7 Then Exit For",
      "\tNext i%",
      "\tDo Until n% >= 3",
      "\t\tn% = n% + 1: s$ = s$ & Str$(n%)",
      "\tLoop",
      "\tIf n% = 0 Then s$ = \"none\" Else s$ = s$ & \"!\"",
      "\tWalk = s$",
      "\tExit Function",
      "\tWalk = \"not reached\"",
      "End Function",
  });
  EXPECT_EQ(preview::ToText(h.Run("Walk")), "abcc 1 2 3!");
}

TEST(BasicRuntime, PassesByReferenceKeepsStaticsAndReturnsThroughTheFunctionName) {
  InterpreterHarness h;
  h.Load({
      "Sub Change (t As String)",
      "\tt = t & \"!\"",
      "End Sub",
      "Sub Keep (ByVal t As String)",
      "\tt = \"lost\"",
      "End Sub",
      "Function Count () As Integer",
      "\tStatic n As Integer",
      "\tn = n + 1",
      "\tCount = n",
      "End Function",
      "Function Test () As String",
      "\tDim s$",
      "\ts$ = \"a\"",
      "\tChange s$",
      "\tCall Change(s$)",
      "\tKeep s$",
      "\tChange (s$)",  // in parentheses the argument is a copy
      "\tTest = s$ & Str$(Count()) & Str$(Count())",
      "End Function",
  });
  EXPECT_EQ(preview::ToText(h.Run("Test")), "a!! 1 2");
}

TEST(BasicRuntime, OptionExplicitRefusesUndeclaredVariables) {
  InterpreterHarness h;
  h.program.optionExplicit = true;
  h.Load({"Sub Paint ()", "\tDim a%", "\ta% = 1", "\tb% = a%", "End Sub"});
  try {
    h.Run("Paint");
    ADD_FAILURE() << "no error";
  } catch (const CodeError& e) {
    EXPECT_EQ(std::string(e.what()), "line 4 of the test code: b% = a%: Variable not defined");
  }
}

TEST(BasicRuntime, StopsCodeThatDoesNotEnd) {
  InterpreterHarness h;
  h.Load({"Sub Paint ()", "\tDo", "\t\tx = x + 1", "\tLoop", "End Sub"});
  try {
    h.Run("Paint", {1000, 200});
    ADD_FAILURE() << "no error";
  } catch (const CodeError& e) {
    EXPECT_NE(std::string(e.what()).find("the code does not end (1000 statements run)"),
              std::string::npos)
        << e.what();
  }
}

// Twips on the form: 15 to a pixel. The default font is bold MS Sans Serif 8.25 (11 pixels).
TEST(BasicRuntime, GraphicsMethodsDrawInPixelsOfTheSurfacesScale) {
  InterpreterHarness h;
  h.Load({
      "Sub Paint ()",
      "\tForm1.CurrentX = 150: Form1.CurrentY = 300",
      "\tForm1.Print \"Hi\"",
      "\tForm1.Print \"There\";",
      "\tForm1.Print \"!\"",
      "\tForm1.Line (15, 30)-(45, 60), &H000000FF&, BF",
      "\tForm1.FillStyle = 2",
      "\tForm1.Line (15, 30)-Step(30, 30), , B",
      "\tForm1.Circle (300, 300), 150, &H00FF0000&, , , .5",
      "\tForm1.DrawWidth = 3",
      "\tForm1.Line -(600, 300)",
      "\tForm1.ScaleMode = 3",
      "\tForm1.PSet (5, 6), &HFFFFFF",
      "\tForm1.Circle Step(0, 0), 4, , 0, 1.5",
      "End Sub",
  });
  h.Run("Paint");
  const std::vector<std::string> expected = {
      "Text 10,20 \"Hi\" #000000 MS Sans Serif 11 bold",
      "Text 0,30 \"There\" #000000 MS Sans Serif 11 bold",
      "Text 30,30 \"!\" #000000 MS Sans Serif 11 bold",
      "FillRect 1,2-4,5 brush 0 #FF0000",
      "Rectangle 1,2-4,5 pen #000000 w1 s0 brush 2 #000000",
      "Ellipse 10,15-31,26 pen #0000FF w1 s0 brush 2 #000000",
      "Line 20,20-40,20 pen #000000 w3 s0",
      "Ellipse 4,5-7,8 pen #000000 w1 s5 brush 0 #FFFFFF",
      "Arc 1,2-10,11 0.0000 1.5000 pen #000000 w3 s0",
  };
  EXPECT_EQ(h.canvas.log, expected);
}

TEST(BasicRuntime, ScaleBlockGivesUnitsPerPixelAndTextWidthIsInUnits) {
  InterpreterHarness h;
  h.Load({
      "Function Units () As String",
      "\tPrevScaleMode% = Form1.ScaleMode",
      "\tForm1.ScaleMode = 3",
      "\tPixels% = Form1.ScaleWidth",
      "\tForm1.ScaleMode = PrevScaleMode%",
      "\tPrevUnitsToPixels! = Form1.ScaleWidth / Pixels%",
      "\tUnits = Str$(Pixels%) & Str$(PrevUnitsToPixels!) & Str$(Form1.TextWidth(\"abc\"))",
      "End Function",
  });
  EXPECT_EQ(preview::ToText(h.Run("Units")), " 400 15 270");
}

TEST(BasicRuntime, DrawTextMeasuresIntoTheRectPassedByReference) {
  InterpreterHarness h;
  h.Load({
      "Function Measure () As String",
      "\tDim r As RECT",
      "\tr.left = 10: r.top = 20: r.right = 100: r.bottom = 50",
      "\tdi% = DrawText%(Form1.hDC, \"abc def\", 7, r, DT_LEFT Or DT_CALCRECT Or DT_SINGLELINE)",
      "\tMeasure = Str$(r.right) & Str$(r.bottom) & Str$(di%)",
      "\tb% = CreateSolidBrush%(GetSysColor&(8))",
      "\tdi% = FrameRect%(Form1.hDC, r, b%)",
      "\tMeasure = Measure & Str$(DeleteObject%(b%)) & Str$(DeleteObject%(b%))",
      "\tMeasure = Measure & Str$(GetSysColor&(5)) & Str$(GetSysColor&(15))",
      "End Function",
  });
  EXPECT_EQ(preview::ToText(h.Run("Measure")), " 52 30 10 1 0 16777215 12632256");
  // Measuring draws nothing; the frame is four one-pixel sides inside the rectangle.
  const std::vector<std::string> expected = {
      "FillRect 10,20-52,21 brush 0 #000000",
      "FillRect 10,29-52,30 brush 0 #000000",
      "FillRect 10,20-11,30 brush 0 #000000",
      "FillRect 51,20-52,30 brush 0 #000000",
  };
  EXPECT_EQ(h.canvas.log, expected);
}

TEST(BasicRuntime, AColourHandedToTheApiIsReadAsWindowsReadsACOLORREF) {
  // A system colour value is no COLORREF: Windows takes its low bytes, near-black red 8.
  InterpreterHarness h;
  h.Load({
      "Sub Fill ()",
      "\tDim r As RECT",
      "\tr.left = 0: r.top = 0: r.right = 2: r.bottom = 2",
      "\tb% = CreateSolidBrush%(&H80000008)",
      "\tdi% = FillRect%(Form1.hDC, r, b%)",
      "\tb% = CreateSolidBrush%(&H0000FF&)",
      "\tdi% = FillRect%(Form1.hDC, r, b%)",
      "End Sub",
  });
  h.Run("Fill");
  const std::vector<std::string> expected = {"FillRect 0,0-2,2 brush 0 #080000",
                                             "FillRect 0,0-2,2 brush 0 #FF0000"};
  EXPECT_EQ(h.canvas.log, expected);
}

TEST(BasicRuntime, PensBrushesAndTheBackgroundModeOfTheDeviceContext) {
  InterpreterHarness h;
  h.Load({
      "Declare Function RoundRect% Lib \"GDI\" (ByVal hDC%, ByVal X1%, ByVal Y1%, ByVal X2%, "
      "ByVal Y2%, ByVal X3%, ByVal Y3%)",
      "Declare Function SetBkMode% Lib \"GDI\" (ByVal hDC%, ByVal nBkMode%)",
      "Declare Function CreatePen% Lib \"GDI\" (ByVal nPenStyle%, ByVal nWidth%, ByVal "
      "crColor&)",
      "Declare Function SelectObject% Lib \"GDI\" (ByVal hDC%, ByVal hObject%)",
      "Declare Function SetTextColor& Lib \"GDI\" (ByVal hDC%, ByVal crColor&)",
      "Sub Paint ()",
      "\tForm1.FillStyle = 0: Form1.FillColor = &H0000FF00&",
      "\tp% = CreatePen%(0, 2, &H000000FF&)",
      "\told% = SelectObject%(Form1.hDC, p%)",
      "\tdi% = RoundRect%(Form1.hDC, 10, 10, 50, 30, 8, 8)",
      "\tdi% = SetBkMode%(Form1.hDC, 2)",
      "\tc& = SetTextColor&(Form1.hDC, &H00FF0000&)",
      "\tDim r As RECT: r.left = 0: r.top = 40: r.right = 60: r.bottom = 50",
      "\tdi% = DrawText%(Form1.hDC, \"x\", 1, r, 0)",
      "End Sub",
  });
  h.Run("Paint");
  // The selected pen, the brush of FillStyle and FillColor; opaque text on the BackColor.
  const std::vector<std::string> expected = {
      "RoundRect 10,10-50,30 8x8 pen #FF0000 w2 s0 brush 0 #00FF00",
      "Clip 0,40-60,50",
      "Text 0,40 \"x\" #0000FF on #FFFFFF MS Sans Serif 11 bold",
      "Clip none",
  };
  EXPECT_EQ(h.canvas.log, expected);
}

}  // namespace
}  // namespace quorva
