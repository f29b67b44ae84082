// Scratch.
#include <gtest/gtest.h>

#include "support/preview_fixture.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

using namespace testing;

TEST(Preview, Sample) {
  PreviewFixture f;
  f.Convert(testing::TempDir::ReadPath(std::string(QUORVA_SOURCE_DIR) + "/examples/sample/MAIN.FRM"));
  auto p = f.Draw("scratch");
  std::cerr << p.error << " " << testing::DifferencePercent(p) << "\n";
}

TEST(Preview, Rounded) {
  PreviewFixture f;
  f.Convert(SmallForm({"BackColor = &H00C0C0C0&", "ClientHeight = 1500", "ClientWidth = 2400"},
    {Block("Shape Shape1", {"BackColor = &H00FFFFFF&", "BackStyle = 1", "Height = 600", "Left = 300", "Shape = 4", "Top = 300", "Width = 1200"})}));
  auto p = f.Draw("rounded");
  std::cerr << p.error << " " << testing::DifferencePercent(p) << "\n";
  std::cerr << f.app.conversion.generatedCode << "\n";
}

}  // namespace
}  // namespace quorva
