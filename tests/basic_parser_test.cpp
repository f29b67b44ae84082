// Reading the Basic to run: a statement the interpreter does not know, or cannot read, is an
// error that names its line and text, wherever it stands, run or not.
#include <gtest/gtest.h>

#include "preview/basic_parser.h"
#include "support/interpreter_harness.h"

namespace quorva {
namespace {

using preview::CodeError;
using testing::InterpreterHarness;

// The message of loading the lines (and checking their calls), or "" when they load.
std::string LoadError(std::initializer_list<std::string_view> lines) {
  // The harness is local to the call, so what one list of lines defines can't clash with the next
  // list as a duplicate.
  InterpreterHarness h;
  try {
    h.Load(lines);
    // Runs after Load because it needs the finished program: a call such as Nowhere(1) reads well
    // as Basic and fails only when its name is looked up. The callback accepts just FORM1, in
    // capitals although the Basic lines write Form1.
    preview::CheckCalls(h.program, [](const std::string& name) { return name == "FORM1"; });
  } catch (const CodeError& e) {
    return e.what();
  }
  return {};
}

// Nothing is run here, so each error has to come from loading or from the check of calls.
TEST(BasicParser, StatementsItDoesNotKnowAreErrorsWithTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"Form1.Foo 3", "statement not known"},
      {"Select Case x", "statement not known"},
      {"GoTo Done", "statement not known"},
      {"Open \"A.TXT\" For Input As 1", "statement not known"},
      {"Form1.Recordset!Name", "statement not known"},
      {"x = (1", "Syntax error: ) expected"},
      {"Temp$ = \"open", "Syntax error: a string is not closed"},
      {"Form1.Line (1, 2)-(3, 4), 0, BX", "Syntax error: B or BF expected"},
      {"Call Nowhere(1)", "Sub or Function not defined"},
      {"x = Nowhere(1) + 2", "Sub or Function not defined"},
      {"Dim a%, a%", "Duplicate definition"},
  };
  for (const auto& [statement, what] : cases) {
    EXPECT_EQ(LoadError({"Sub Paint ()", "\t" + statement + " 'a comment", "End Sub"}),
              "line 2 of the test code: " + statement + " 'a comment: " + what);
  }
}

TEST(BasicParser, StatementsOutsideAProcedureAndBlocksLeftOpenAreErrors) {
  EXPECT_EQ(LoadError({"x = 1"}), "line 1 of the test code: x = 1: statement not known");
  EXPECT_EQ(LoadError({"Sub Paint ()", "\tIf x Then", "\t\tx = 1", "End Sub"}),
            "line 3 of the test code: x = 1: Syntax error: END IF missing");
  EXPECT_EQ(LoadError({"Sub Paint ()", "\tLoop", "End Sub"}),
            "line 2 of the test code: Loop: Syntax error: LOOP without a block");
  EXPECT_EQ(LoadError({"Sub Paint ()", "\tx = 1"}),
            "line 1 of the test code: Sub Paint (): Syntax error: the procedure has no End");
  EXPECT_EQ(LoadError({"Sub Paint ()", "End Sub", "Sub Paint ()", "End Sub"}),
            "line 3 of the test code: Sub Paint (): Duplicate definition of Paint");
}

// An empty result also means that DeleteObject% and ExtFloodfill% were found, though these lines
// declare neither. Doubled blanks and arguments left out between commas have to be accepted as
// well.
TEST(BasicParser, ReadsTheFormsOfStatementsTheGeneratorsWrite) {
  EXPECT_EQ(LoadError({
                "Static Sub Paint ()",
                "Rem a remark",
                "\tDim r As RECT, n As Integer",
                "\tConst PI = 3.14159265 'define PI",
                "\tForm1.PSet  Step(0, -1)",
                "\tForm1.Line -(Form1.CurrentX, Form1.CurrentY - 1) 'start from lwr rt.",
                "\tForm1.Circle Step(-1, 0), 1, , 0, PI / 2",
                "\tForm1.Circle( 3367.5,  1567.5),  127.5, &H80000008, , , 1",
                "\tForm1.Line(120, 2000)-( 4575,  2975), &H80000008, B",
                "\tIf hndBrush% <> 0 Then di% = DeleteObject%(hndBrush%) 'delete brush",
                "\tForm1.Print \"x\"; 1, 2",
                "\tForm1.Refresh",
                "\tdie% = ExtFloodfill%(Form1.hDC,  5 / 1,  6 / 1, &H80000008, 0)",
                "End Sub",
            }),
            "");
}

}  // namespace
}  // namespace quorva
