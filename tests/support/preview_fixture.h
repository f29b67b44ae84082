// Converting a small form the way the window does (project, form, controls, Execute) and
// drawing its preview with the Qt canvas, for the preview tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conversion/application.h"
#include "conversion/main_window.h"
#include "preview/conversion_preview.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva::testing {

struct PreviewFixture {
  // Writes FORM1.FRM and a project listing it, picks both, chooses the entries (all the form
  // offers when empty) and converts them, answering No to the new-project question.
  void Convert(const std::string& formText, const std::vector<std::string>& entries = {});
  // Draws the preview of the conversion made; the sheet is saved as screenshots/NAME.png in
  // the build directory when a name is given.
  preview::ConversionPreview Draw(const std::string& screenshot = {},
                                  const std::vector<preview::CaptionChange>& changes = {});

  TempDir dir;
  TestPlatform t;
  NoMainWindow window;
  Application app{t.platform, window};
};

// The share of differing pixels in percent; fails the test when there is no picture.
double DifferencePercent(const preview::ConversionPreview& preview);

// A form named Form1 with the given property lines and control blocks.
std::string SmallForm(std::initializer_list<std::string_view> properties,
                      std::initializer_list<std::string_view> blocks);

// A control block: Begin TYPE NAME, the property lines (indented), End.
std::string Block(std::string_view typeAndName, std::initializer_list<std::string_view> lines,
                  std::string_view children = {});

// Replaces the first occurrence of from in text; fails the test when it is not there.
void ReplaceOnce(std::string& text, std::string_view from, std::string_view to);

}  // namespace quorva::testing
