// The preview of the application's conversion reading its form as the scans read it: a Visual
// Basic 4 to 6 form through its view, whose failure is no preview and no end of the program.
#include <gtest/gtest.h>

#include "formfile/form_view.h"
#include "preview/conversion_preview.h"
#include "support/recording_canvas.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

class RecordingCanvases : public preview::CanvasFactory {
 public:
  std::unique_ptr<preview::PixelCanvas> Create(int width, int height, preview::Rgb) override {
    return std::make_unique<testing::RecordingCanvas>(width, height);
  }
};

TEST(ConversionPreview, AViewThatCannotBeMadeIsNoPreviewAndEndsNothing) {
  testing::TempDir dir;
  testing::TestPlatform t;
  NoMainWindow window;
  Application app{t.platform, window};
  // The caption lies in an .frx that has gone since the conversion.
  const std::string form = dir.Write("FORM1.FRM",
                                     "VERSION 5.00\r\n"
                                     "Begin VB.Form Form1 \r\n"
                                     "   Begin VB.Label lblNotes \r\n"
                                     "      Caption         =   $\"FORM1.frx\":0000\r\n"
                                     "   End\r\n"
                                     "End\r\n");
  app.project.version = &VisualBasic6();
  app.project.projectDir = dir.Path();
  app.project.formFile = "FORM1.FRM";
  app.conversion.paintRoutineName = "QUORVA_PAINT";
  app.conversion.selectedControls = {"Label lblNotes"};

  RecordingCanvases canvases;
  const preview::ConversionPreview preview = preview::PreviewConversion(app, canvases);
  EXPECT_FALSE(preview.pictures);
  EXPECT_FALSE(preview.codeFault);
  FileResult<LineReader> written = OpenForInput(t.files, form);
  ASSERT_TRUE(written.ok());
  const FormView view = MakeFormView(t.files, form, written.value);
  ASSERT_FALSE(view.ok());
  EXPECT_EQ(preview.error, view.error);
  EXPECT_TRUE(t.dialogs.Messages().empty());
}

}  // namespace
}  // namespace quorva
