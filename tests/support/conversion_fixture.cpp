#include "support/conversion_fixture.h"

#include "basic/text.h"
#include "codegen/property_values.h"
#include "formfile/containers.h"
#include "formfile/existing_routines.h"
#include "formfile/form_properties.h"
#include "formfile/unique_file_name.h"
#include "pipeline/execute_conversion.h"

namespace quorva::testing {

std::string FormText(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string CodeText(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += LB;
  }
  return text;
}

ConversionFixture::ConversionFixture() {
  app.project.projectDir = dir.Path();
}

void ConversionFixture::PickForm(const std::string& formText) {
  ConversionState& state = app.conversion;
  app.project.formFile = "FORM1.FRM";
  const std::string path = dir.Write("FORM1.FRM", formText);
  const FormProperties form = ReadFormProperties(app.platform, path);
  state.formPrefix = form.formPrefix;
  state.formAutoRedraw = form.surface.autoRedraw;
  state.formSurface = form.surface;
  ApplySurfaceDefaults(state.formSurface, SurfaceKind::Form);
  state.workFormFile =
      dir.Path() + MakeUniqueFileName(app.platform.files, dir.Path(), state.formPrefix, ".FRM");
  app.platform.files.CopyFile(path, state.workFormFile);
  state.containers = ScanContainers(app.platform, path);
  state.existing = ScanExistingRoutines(app.platform, path);
}

void ConversionFixture::WriteArrayedControls(const std::string& text) {
  app.conversion.arrayedControlsFile = dir.Write("FORM10.TMP", text);
}

void ConversionFixture::Convert(std::vector<std::string> entries) {
  app.conversion.selectedControls = std::move(entries);
  t.dialogs.QueueAnswer(Answer::No);
  ExecuteConversion(app);
}

std::string ConversionFixture::Captions() const {
  return app.conversion.captionsFile.empty() ? std::string()
                                             : TempDir::ReadPath(app.conversion.captionsFile);
}

std::string ConversionFixture::ThreeD() const {
  return app.conversion.threeDFile.empty() ? std::string()
                                           : TempDir::ReadPath(app.conversion.threeDFile);
}

std::string PaintRoutine(std::string_view formName, std::string_view body,
                         std::string_view routine) {
  const std::string prefix = std::string(formName) + ".";
  return CodeText({"Sub " + std::string(routine), "",
                   "'***** REMEMBER TO SET " + prefix + "AutoRedraw TO FALSE, SO THIS PROCEDURE",
                   "'***** WILL BE CALLED WHEN THE Form_Paint EVENT FIRES. IF YOU NEED AutoRedraw",
                   "'***** SET TO TRUE FOR OTHER REASONS, THEN CALL THIS PROCEDURE FROM",
                   "'***** Form_Activate INSTEAD.", ""}) +
         std::string(body) + CodeText({"End Sub"});
}

std::string FormHeader(std::string_view formName) {
  const std::string f = std::string(formName) + ".";
  return CodeText({
      "Dim hndBrush% 'integer variable to hold handle of brush (returned by: CreateSolidBrush)",
      "Dim di% 'integer variable accepts return from any API function where return value not used",
      "Dim Temp$ 'temporary string to hold caption value of label for DrawText function",
      "Dim LenTemp% 'integer variable holds length of caption for DrawText function",
      "Dim PrevScaleMode% 'integer variable to hold original ScaleMode of Form or PictBox",
      "Dim Pixels% 'integer variable to hold number of Pixels across width of Form or PictBox",
      "Dim PrevUnitsToPixels! 'Single Precision variable to hold conversion factor",
      "",
      "\t'Get the (number of ScaleMode units per Pixel) because API functions work in Pixels",
      "\tPrevScaleMode% = " + f + "ScaleMode 'Save the current ScaleMode before changing it",
      "\t" + f + "ScaleMode = 3 'change Scalemode to Pixels temporarily",
      "\tPixels% = " + f + "ScaleWidth 'get total number of Pixels in usable width of Form",
      "\t" + f + "ScaleMode = PrevScaleMode% 'go back to previous ScaleMode units",
      "\tPrevUnitsToPixels! = " + f + "ScaleWidth / Pixels% 'Get the (# units per Pixel)",
      "",
  });
}

}  // namespace quorva::testing
