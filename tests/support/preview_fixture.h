// Converting a small form the way the window does (project, form, controls, Execute) and
// drawing its preview with the Qt canvas, for the preview tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conversion/application.h"
#include "conversion/main_window.h"
#include "preview/conversion_preview.h"
#include "support/preview_forms.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva::testing {

struct PreviewFixture {
  // Writes FORM1.FRM and a project listing it, picks both, chooses the entries (all the form
  // offers when empty) and converts them, answering No to the new-project question.
  void Convert(const std::string& formText, const std::vector<std::string>& entries = {});
  // Draws the preview of the conversion made; the sheet is saved as screenshots/NAME.png in
  // the build directory when a name is given, and the controls' figures as NAME.tsv.
  preview::ConversionPreview Draw(const std::string& screenshot = {},
                                  const std::vector<preview::CaptionChange>& changes = {});

  // The version of the project, as opening it would choose it.
  const VisualBasicVersion* version = &VisualBasic3();
  TempDir dir;
  TestPlatform t;
  NoMainWindow window;
  Application app{t.platform, window};
};

// The share of differing pixels in percent; fails the test when there is no picture.
double DifferencePercent(const preview::ConversionPreview& preview);

}  // namespace quorva::testing
