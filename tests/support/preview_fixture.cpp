#include "support/preview_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <fstream>

#include "conversion/picking.h"
#include "pipeline/execute_conversion.h"
#include "previewqt/preview_sheet.h"
#include "previewqt/qt_canvas.h"

namespace quorva::testing {

namespace {

class Picking : public PickingDialogs {
 public:
  Picking(Application& app, std::string project, std::vector<std::string> entries)
      : app_(app), project_(std::move(project)), entries_(std::move(entries)) {}

  std::optional<ChosenProject> ChooseProject() override {
    return ChosenProject{project_, "PROJECT.MAK"};
  }
  std::string ChooseForm(const std::vector<std::string>& forms) override { return forms.at(0); }
  void ChooseControls(SelectionLists& lists) override {
    for (;;) {
      const auto next = std::find_if(
          lists.available.begin(), lists.available.end(), [&](const std::string& entry) {
            return entries_.empty() ||
                   std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
          });
      if (next == lists.available.end())
        break;
      lists.availableCurrent = static_cast<std::size_t>(next - lists.available.begin());
      AddToSelection(app_.platform.dialogs, lists);
    }
    AcceptSelection(app_, lists);
  }

 private:
  Application& app_;
  std::string project_;
  std::vector<std::string> entries_;
};

void SaveScreenshot(const std::string& name, const preview::ConversionPreview& preview) {
  if (name.empty() || !preview.pictures)
    return;
  QDir().mkpath(QUORVA_SCREENSHOT_DIR);
  const QImage sheet = previewqt::PreviewSheet(previewqt::ToImages(*preview.pictures));
  const std::string path = std::string(QUORVA_SCREENSHOT_DIR) + "/" + name;
  sheet.save(QString::fromStdString(path + ".png"));
  std::ofstream(path + ".tsv", std::ios::binary)
      << preview::FiguresTable(preview.pictures->figures);
}

}  // namespace

void PreviewFixture::Convert(const std::string& formText, const std::vector<std::string>& entries) {
  dir.Write("FORM1.FRM", formText);
  const std::string project = dir.Write("PROJECT.MAK", "FORM1.FRM\r\n");
  SelectionLists lists;
  Picking picking(app, project, entries);
  ASSERT_TRUE(PickProject(app, picking, lists));
  app.project.version = version;
  ASSERT_TRUE(PickForm(app, picking, lists));
  ASSERT_TRUE(PickControls(app, picking, lists));
  t.dialogs.QueueAnswer(Answer::No);
  ExecuteConversion(app);
}

preview::ConversionPreview PreviewFixture::Draw(
    const std::string& screenshot, const std::vector<preview::CaptionChange>& changes) {
  previewqt::QtCanvasFactory canvases;
  preview::ConversionPreview preview = preview::PreviewConversion(app, canvases, changes);
  SaveScreenshot(screenshot, preview);
  return preview;
}

double DifferencePercent(const preview::ConversionPreview& preview) {
  EXPECT_TRUE(preview.pictures) << preview.error;
  return preview.pictures ? preview.pictures->difference.share * 100.0 : 100.0;
}

}  // namespace quorva::testing
