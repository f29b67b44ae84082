#include "codegen/support_routines.h"

#include <gtest/gtest.h>

#include "support/expected_support_routines.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "basic/text.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

using testing::kDrawRndedRectPic;
using testing::kUntToPxlPic;

using testing::TempDir;

// The lines as generated code holds them, each followed by LB.
std::string CodeText(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += LB;
  }
  return text;
}

// The lines as a written file holds them, each ended by CR LF.
std::string FileText(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

struct AppFixture {
  testing::TestPlatform t;
  NoMainWindow w;
  Application app{t.platform, w};
};

// The form variant: Frm throughout, the empty line moved before the ForeColor reset, and an
// empty line after End Sub.
const std::string kDrawRndedRect = CodeText({
    "",
    "Sub DrawRndedRect (Frm As Form, Wd!, Ht!, StartY!, StartX!, Rad!, BrdrWd%, BrdrCol&)",
    "'This routine accepts the Form name and the shape's coordinates,",
    "'starting points, and corner radius and draws it with rounded corners.",
    "",
    "Dim OldForeCol& 'Long integer to save old DrawColor",
    "",
    "Const PI = 3.14159265 'define PI",
    "",
    "\tOldForeCol& = Frm.ForeColor 'save Form ForeColor",
    "\tFrm.ForeColor = BrdrCol& 'set the bordercolor",
    "\tFrm.DrawWidth = BrdrWd% 'set the borderwidth",
    "\tFrm.CurrentX = StartX! 'set CurrentX to starting point (lower right)",
    "\tFrm.CurrentY = StartY! 'set CurrentY to starting point",
    "\tFrm.Line -(Frm.CurrentX, Frm.CurrentY - Ht!) 'start from lwr rt.",
    "\tFrm.Circle Step(-Rad!, 0), Rad!, , 0, PI / 2 'draw corner at top rt.",
    "\tFrm.DrawWidth = 1 'set DrawWidth to 1 for PSet",
    "\tFrm.PSet  Step(0, -Rad!) 'resets CurrentXY & closes gap",
    "\tFrm.DrawWidth = BrdrWd% 'reset borderwidth after PSet",
    "\tFrm.Line -(Frm.CurrentX - Wd!, StartY! - Ht! - Rad!) 'across top",
    "\tFrm.Circle Step(0, Rad!), Rad!, , PI / 2, PI 'Corner at top Lft",
    "\tFrm.DrawWidth = 1",
    "\tFrm.PSet Step(-Rad!, 0)",
    "\tFrm.DrawWidth = BrdrWd% 'reset borderwidth after PSet",
    "\tFrm.Line -(Frm.CurrentX, Frm.CurrentY + Ht!) 'Lft side",
    "\tFrm.Circle Step(Rad!, 0), Rad!, , PI, 3 * PI / 2 'btm Lft corner",
    "\tFrm.DrawWidth = 1",
    "\tFrm.PSet Step(0, Rad!)",
    "\tFrm.DrawWidth = BrdrWd% 'reset borderwidth after PSet",
    "\tFrm.Line -(Frm.CurrentX + Wd!, Frm.CurrentY) 'bottom line",
    "\tFrm.Circle Step(0, -Rad!), Rad!, , 3 * PI / 2, 0 'btm Right corner",
    "",
    "\tFrm.ForeColor = OldForeCol& 'reset PictureBox ForeColor",
    "End Sub",
    "",
});

const std::string kUntToPxl = CodeText({
    "Function UntToPxl (UserForm As Form) As Single",
    "\t'API calls generally work in Pixels. This does the conversion.",
    "\t'The function must receive a form and returns the number of",
    "\t'units (depending on the current SCALEMODE) per pixel on the",
    "\t'form.",
    "\tDim PrevScaleMode%, Pixels%",
    "",
    "\tPrevScaleMode% = UserForm.ScaleMode 'save previous scalemode",
    "\tUserForm.ScaleMode = 3 'set scalemode to Pixels",
    "\tPixels% = UserForm.ScaleWidth 'get total number of Pixels in width of Form",
    "\tUserForm.ScaleMode = PrevScaleMode% 'go back to previous scalemode",
    "\tUntToPxl! = UserForm.ScaleWidth / Pixels% 'Get the (# units per Pixel)",
    "\tExit Function",
    "",
    "End Function",
});

// No Exit Function and no empty line before End Function.
TEST(AppendSupportRoutine, AppendsEachRoutineTextExactly) {
  const struct {
    SupportRoutine routine;
    const std::string& expected;
  } cases[] = {
      {SupportRoutine::DrawRndedRect, kDrawRndedRect},
      {SupportRoutine::DrawRndedRectPic, kDrawRndedRectPic},
      {SupportRoutine::UntToPxl, kUntToPxl},
      {SupportRoutine::UntToPxlPic, kUntToPxlPic},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.routine));
    AppFixture f;
    AppendSupportRoutine(f.app, c.routine);
    EXPECT_EQ(f.app.conversion.generatedCode, c.expected);
  }
}

TEST(AppendSupportRoutine, AppendsAfterExistingCodeEveryTimeItIsCalled) {
  AppFixture f;
  const std::string existing = CodeText({"Sub Form_Paint ()", "End Sub"});
  f.app.conversion.generatedCode = existing;
  AppendSupportRoutine(f.app, SupportRoutine::UntToPxlPic);
  AppendSupportRoutine(f.app, SupportRoutine::DrawRndedRectPic);
  AppendSupportRoutine(f.app, SupportRoutine::UntToPxlPic);
  EXPECT_EQ(f.app.conversion.generatedCode,
            existing + kUntToPxlPic + kDrawRndedRectPic + kUntToPxlPic);
}

const std::string kApiModule = FileText({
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
    R"(Declare Function DrawText% Lib "User" (ByVal hDC%, ByVal lpStr$, ByVal nCount%, )"
    R"(lpRect As RECT, ByVal wFormat%))",
    R"(Declare Function CreateSolidBrush% Lib "GDI" (ByVal crColor&))",
    R"(Declare Function FillRect% Lib "User" (ByVal hDC%, lpRect As RECT, ByVal hBrush%))",
    R"(Declare Function FrameRect% Lib "User" (ByVal hDC%, lpRect As RECT, ByVal hBrush%))",
    R"(Declare Function DeleteObject% Lib "GDI" (ByVal hObject%))",
    R"(Declare Function ExtFloodfill% Lib "GDI" (ByVal hDC%, ByVal X%, ByVal Y%, )"
    R"(ByVal crColor As Long, ByVal wFillType%))",
    // The RGB value of a system colour, for the colours the API functions take.
    R"(Declare Function GetSysColor& Lib "User" (ByVal nIndex%))",
});

TEST(WriteApiDeclarationsModule, ReplacesAnExistingFileWithTheModuleAtTheTrimmedPath) {
  TempDir dir;
  testing::TestPlatform t;
  const std::string path = dir.Write("quorvapi.bas", std::string(5000, 'x'));
  ASSERT_TRUE(WriteApiDeclarationsModule(t.files, "  " + path + "  "));
  EXPECT_EQ(dir.Read("quorvapi.bas"), kApiModule);

  ASSERT_TRUE(WriteApiDeclarationsModule(t.files, path));
  EXPECT_EQ(dir.Read("quorvapi.bas"), kApiModule);
}

TEST(WriteApiDeclarationsModule, FailsInAMissingDirectory) {
  TempDir dir;
  testing::TestPlatform t;
  EXPECT_FALSE(WriteApiDeclarationsModule(t.files, dir.Path() + "missing/quorvapi.bas"));
  EXPECT_FALSE(t.files.DirectoryExists(dir.Path() + "missing"));
}

}  // namespace
}  // namespace quorva
