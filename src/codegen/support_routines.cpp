#include "codegen/support_routines.h"

#include <array>
#include <span>
#include <string_view>

#include "basic/text.h"

namespace quorva {

namespace {

constexpr std::array<std::string_view, 34> kDrawRndedRectPic = {
    "",
    "Sub DrawRndedRectPic (Pic As Control, Wd!, Ht!, StartY!, StartX!, Rad!, BrdrWd%, BrdrCol&)",
    "'This routine accepts the picturebox name and the shape's coordinates,",
    "'starting points, and corner radius and draws it with rounded corners.",
    "",
    "Dim OldForeCol& 'Long integer to save old DrawColor",
    "",
    "Const PI = 3.14159265 'define PI",
    "",
    "\tOldForeCol& = Pic.ForeColor 'save PictureBox ForeColor",
    "\tPic.ForeColor = BrdrCol& 'set the bordercolor",
    "\tPic.DrawWidth = BrdrWd% 'set the borderwidth",
    "\tPic.CurrentX = StartX! 'set CurrentX to starting point (lower right)",
    "\tPic.CurrentY = StartY! 'set CurrentY to starting point",
    "\tPic.Line -(Pic.CurrentX, Pic.CurrentY - Ht!) 'start from lwr rt.",
    "\tPic.Circle Step(-Rad!, 0), Rad!, , 0, PI / 2 'draw corner at top rt.",
    "\tPic.DrawWidth = 1 'set DrawWidth to 1 for PSet",
    "\tPic.PSet  Step(0, -Rad!) 'resets CurrentXY & closes gap",
    "\tPic.DrawWidth = BrdrWd% 'reset borderwidth after PSet",
    "\tPic.Line -(Pic.CurrentX - Wd!, StartY! - Ht! - Rad!) 'across top",
    "\tPic.Circle Step(0, Rad!), Rad!, , PI / 2, PI 'Corner at top Lft",
    "\tPic.DrawWidth = 1",
    "\tPic.PSet Step(-Rad!, 0)",
    "\tPic.DrawWidth = BrdrWd% 'reset borderwidth after PSet",
    "\tPic.Line -(Pic.CurrentX, Pic.CurrentY + Ht!) 'Lft side",
    "\tPic.Circle Step(Rad!, 0), Rad!, , PI, 3 * PI / 2 'btm Lft corner",
    "\tPic.DrawWidth = 1",
    "\tPic.PSet Step(0, Rad!)",
    "\tPic.DrawWidth = BrdrWd% 'reset borderwidth after PSet",
    "\tPic.Line -(Pic.CurrentX + Wd!, Pic.CurrentY) 'bottom line",
    "\tPic.Circle Step(0, -Rad!), Rad!, , 3 * PI / 2, 0 'btm Right corner",
    "\tPic.ForeColor = OldForeCol& 'reset PictureBox ForeColor",
    "",
    "End Sub",
};

// The form variant puts its empty line before the ForeColor reset and ends with one.
constexpr std::array<std::string_view, 35> kDrawRndedRect = {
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
};

constexpr std::array<std::string_view, 15> kUntToPxl = {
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
};

constexpr std::array<std::string_view, 13> kUntToPxlPic = {
    "Function UntToPxlPic (UserPic As Control) As Single",
    "\t'API calls generally work in Pixels. This does the conversion.",
    "\t'The function must receive a PictureBox and returns the",
    "\t'number of units (depending on the current SCALEMODE) per pixel on the",
    "\t'picturebox.",
    "\tDim PrevScaleMode%, Pixels%",
    "",
    "\tPrevScaleMode% = UserPic.ScaleMode 'save previous scalemode",
    "\tUserPic.ScaleMode = 3 'set scalemode to Pixels",
    "\tPixels% = UserPic.ScaleWidth 'get total number of Pixels in width of PictBox",
    "\tUserPic.ScaleMode = PrevScaleMode% 'go back to previous scalemode",
    "\tUntToPxlPic! = UserPic.ScaleWidth / Pixels% 'Get the (# units per Pixel)",
    "End Function",
};

std::span<const std::string_view> RoutineLines(SupportRoutine routine) {
  switch (routine) {
    case SupportRoutine::DrawRndedRect:
      return kDrawRndedRect;
    case SupportRoutine::DrawRndedRectPic:
      return kDrawRndedRectPic;
    case SupportRoutine::UntToPxl:
      return kUntToPxl;
    case SupportRoutine::UntToPxlPic:
      return kUntToPxlPic;
  }
  return {};
}

}  // namespace

void AppendSupportRoutine(Application& app, SupportRoutine routine) {
  std::string& code = app.conversion.generatedCode;
  for (std::string_view line : RoutineLines(routine)) {
    code += line;
    code += LB;
  }
}

std::span<const std::string_view> ApiDeclarationsModuleLines(const GeneratorTexts& texts) {
  return texts.apiModule;
}

std::span<const std::string_view> ApiDeclarationsModuleLines() {
  return ApiDeclarationsModuleLines(kSixteenBitTexts);
}

bool WriteApiDeclarationsModule(Files& files, const std::string& path) {
  return WriteApiDeclarationsModule(files, path, kSixteenBitTexts);
}

bool WriteApiDeclarationsModule(Files& files, const std::string& path,
                                const GeneratorTexts& texts) {
  const std::string trimmed = Trim(path);
  FileResult<std::unique_ptr<OutputFile>> file = files.OpenOutput(trimmed, WriteMode::Replace);
  if (!file.ok())
    return false;
  bool written = true;
  for (std::string_view line : texts.apiModule) {
    if (WriteLine(*file.value, line) != FileError::None) {
      written = false;
      break;
    }
  }
  // Closed even after a failed write, so the handle is not left open; a module that was not
  // written whole is removed, so that no later run takes it for a complete one.
  const bool closed = file.value->Close() == FileError::None;
  if (written && closed)
    return true;
  files.RemoveFile(trimmed);
  return false;
}

}  // namespace quorva
