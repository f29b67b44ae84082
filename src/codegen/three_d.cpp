#include "codegen/three_d.h"

#include <array>
#include <string_view>

#include "basic/number_text.h"
#include "basic/text.h"
#include "basic/val.h"
#include "codegen/property_values.h"
#include "conversion/routine_names.h"
#include "formfile/unique_file_name.h"
#include "platform/lines.h"

namespace quorva {

namespace {

// The routine's head after its Sub line: how to adapt it, the colours and the margins.
constexpr std::array<std::string_view, 16> kHeadLines = {
    "'This subroutine will draw 3D lines around labels, squares and rectangles",
    "'To use a background other than light grey, just change value of DrkShad$",
    "'to a color slightly darker than form/picturebox background.",
    "'This routine uses twips to set margin from edge. Adjust XMrgn! and YMrgn!",
    "'if you do not have the form/picturebox scalemode set to twips.",
    "'Set DrawWidth to 1 on Form and all referenced pictureboxes before using.",
    "",
    "Dim LtShad&, DrkShad&, XMrgn!, YMrgn!",
    "",
    "\tLtShad& = &HFFFFFF 'White",
    "\tDrkShad& = &H808080 'Dark Grey",
    "",
    "\tXMrgn! = Screen.TwipsPerPixelX",
    "\tYMrgn! = Screen.TwipsPerPixelY",
    "",
    "",
};

// A statement indented by one Tab, passed through StripLineBreaks.
std::string Statement(std::string_view text) {
  return Tab + StripLineBreaks(text);
}
// A line indented by one Tab, as it is.
std::string AsIs(std::string_view text) {
  return Tab + std::string(text);
}

void ShowFileError(Application& app, FileError error, std::string_view what) {
  app.platform.dialogs.Message(std::string(ErrorText(error)) + std::string(LB) + std::string(LB) +
                               std::string(what));
}

// Writes the lines and closes the file; the first error, of writing or of closing.
FileError WriteAndClose(OutputFile& file, const Lines& lines) {
  FileError error = FileError::None;
  for (const std::string& line : lines) {
    error = WriteLine(file, line);
    if (error != FileError::None)
      break;
  }
  const FileError closeError = file.Close();
  return error != FileError::None ? error : closeError;
}

FileError AppendLines(Files& files, const std::string& path, const Lines& lines) {
  FileResult<std::unique_ptr<OutputFile>> file = files.OpenOutput(path, WriteMode::Append);
  if (!file.ok())
    return file.error;
  return WriteAndClose(*file.value, lines);
}

// The routine's name, kept clear of the form's routines when the work copy can be read.
std::string ThreeDRoutineName(Application& app) {
  const std::string& form = app.conversion.workFormFile;
  if (app.platform.files.FileExists(form))
    return Trim(MakeUniqueRoutineName(app.platform, "SUB ThreeD_Paint", form).substr(3));
  app.platform.dialogs.Message("Unable to find copy of Form file: " + form + std::string(LB) +
                               std::string(LB) + "Cannot verify good procedure name for 3D code" +
                               std::string(LB) + std::string(LB) + "Using SUB QVTHREED_PAINT");
  return "QVTHREED_PAINT";
}

}  // namespace

bool StartThreeDFile(Application& app) {
  Files& files = app.platform.files;
  const std::string& dir = app.project.projectDir;
  std::string& path = app.conversion.threeDFile;
  app.conversion.threeDFileStarted = false;
  path = StripLineBreaks(dir + MakeUniqueFileName(files, dir, "qv3d", ".TMP"));
  files.MarkUnfinished(path);
  FileError error = FileError::None;
  if (files.FileExists(path))
    error = files.RemoveFile(path);
  if (error == FileError::None) {
    FileResult<std::unique_ptr<OutputFile>> file = files.OpenOutput(path, WriteMode::Replace);
    error = file.error;
    if (file.ok()) {
      app.conversion.threeDRoutineName = ThreeDRoutineName(app);
      Lines head = {"Sub " + app.conversion.threeDRoutineName};
      head.insert(head.end(), kHeadLines.begin(), kHeadLines.end());
      error = WriteAndClose(*file.value, head);
    }
  }
  if (error == FileError::None) {
    app.conversion.threeDFileStarted = true;
    return true;
  }
  ShowFileError(app, error,
                "Cannot create output file for 3D code" + std::string(LB) + std::string(LB) + path);
  // A head written in part would be saved with the code as if it were a routine.
  if (files.FileExists(path))
    files.RemoveFile(path);
  return false;
}

bool AddThreeDFrame(Application& app, const std::string& surface, const std::string& name,
                    const std::string& left, const std::string& top, const std::string& width,
                    const std::string& height, bool recessed, double drawWidth,
                    const std::string& scaleMode) {
  // Without the routine's head a frame would be a statement outside any routine.
  if (!app.conversion.threeDFileStarted)
    return false;
  std::string r = Trim(surface);
  if (r.empty() || r.back() != '.')
    r += '.';
  const std::string& l = left;
  const std::string& t = top;
  const std::string rt = NumberText(Val(left) + Val(width));
  const std::string bt = NumberText(Val(top) + Val(height));
  const bool thickPen = drawWidth != 1;
  // The margins are one pixel, which the code expresses in the surface's units.
  const bool scaledMargins = Left(scaleMode, 1) != "1";
  const std::string c1 = recessed ? "DrkShad&" : "LtShad&";
  const std::string c2 = recessed ? "LtShad&" : "DrkShad&";

  Lines lines;
  if (thickPen)
    lines.push_back(Statement(r + "DrawWidth = 1"));
  if (scaledMargins) {
    const std::string tpp = Trim(NumberText(app.twipsPerPixel, Digits::Single));
    lines.push_back(Statement(
        "XMrgn! = " + ConvertTwipsToScale(tpp, scaleMode, app.twipsPerPixel, Axis::Across) +
        " 'scalemode not twips"));
    lines.push_back(Statement("YMrgn! = " +
                              ConvertTwipsToScale(tpp, scaleMode, app.twipsPerPixel, Axis::Down)));
  }
  lines.push_back(
      AsIs((recessed ? "'Recessed 3D Lines around " : "'Raised 3D Lines around ") + name));
  lines.push_back(Statement(r + "Line (" + l + " - XMrgn!, " + t + " - YMrgn!)-(" + rt +
                            " + XMrgn!, " + t + " - YMrgn!), " + c1));
  lines.push_back(Statement(r + "Line (" + l + " - XMrgn!, " + t + ")-(" + l + " - XMrgn!, " + bt +
                            " + (2 * YMrgn!)), " + c1));
  lines.push_back(Statement(r + "Line (" + rt + " + XMrgn!, " + t + " - YMrgn!)-(" + rt +
                            " + XMrgn!, " + bt + " + YMrgn!), " + c2));
  lines.push_back(Statement(r + "Line (" + l + ", " + bt + " + YMrgn!)-(" + rt +
                            " + (2 * XMrgn!), " + bt + " + YMrgn!), " + c2));
  if (thickPen)
    lines.push_back(Statement(r + "DrawWidth = " + NumberText(drawWidth)));
  if (scaledMargins) {
    lines.push_back(AsIs("XMrgn! = Screen.TwipsPerPixelX"));
    lines.push_back(AsIs("YMrgn! = Screen.TwipsPerPixelY"));
  }
  lines.push_back("");

  const FileError error = AppendLines(app.platform.files, app.conversion.threeDFile, lines);
  if (error == FileError::None)
    return true;
  ShowFileError(app, error, "Unable to store 3D code in File");
  return false;
}

bool FinishThreeDFile(Application& app) {
  const FileError error = AppendLines(app.platform.files, app.conversion.threeDFile, {"End Sub"});
  if (error == FileError::None)
    return true;
  ShowFileError(app, error, "Cannot properly complete generation of 3D code file.");
  // A routine without its End Sub would keep the new form from compiling.
  app.conversion.threeDGenerated = false;
  return false;
}

}  // namespace quorva
