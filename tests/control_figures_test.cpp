// The figure of each control: the pixels of its box that differ, the worst controls to name,
// and the table of every control.
#include <gtest/gtest.h>

#include "platform/lines.h"
#include "preview/control_figures.h"
#include "preview/form_tree.h"
#include "preview/scene.h"
#include "support/preview_forms.h"

namespace quorva {
namespace {

using namespace preview;
using testing::Block;
using testing::SmallForm;

Scene TwoControls() {
  std::optional<FormBlock> tree = ReadFormTree(SplitLines(SmallForm(
      {"ClientHeight = 600", "ClientWidth = 1500"},
      {Block("Label Label1",
             {"Caption = \"x\"", "Height = 150", "Left = 150", "Top = 150", "Width = 300"}),
       Block("PictureBox Picture1", {"Height = 450", "Left = 750", "Top = 0", "Width = 600"},
             Block("Shape Shape1",
                   {"Height = 150", "Left = 0", "Shape = 2", "Top = 0", "Width = 150"})),
       Block("Line Line1", {"X1 = 0", "X2 = 150", "Y1 = 450", "Y2 = 450"})})));
  EXPECT_TRUE(tree);
  return BuildScene(std::move(*tree), {"Label Label1", "Shape Picture1.Shape1", "Line Line1"}, 15);
}

PixelImage Blank(int width, int height) {
  return {width, height, std::vector<Rgb>(static_cast<std::size_t>(width) * height, 0xFFFFFF)};
}

TEST(ControlFigures, EachControlIsMeasuredInItsBoxAndMargin) {
  const Scene scene = TwoControls();
  ASSERT_EQ(scene.controls.size(), 3u);
  // The form is 100 x 40 pixels; the picture box's client starts at 51, 1 (inside its border).
  const PixelImage controls = Blank(100, 40);
  PixelImage code = controls;
  for (int x = 10; x < 15; ++x)
    code.pixels[15 * 100 + x] = 0;        // five pixels inside the label's box
  code.pixels[3 * 100 + 57] = 0;          // one in the shape's margin
  code.pixels[39 * 100 + 99] = 0xF8F8F8;  // near-white, in nobody's box
  const std::vector<PixelRect> covered = {{10, 10, 30, 20}, {0, 0, 10, 10}, {0, 29, 11, 31}};
  const std::vector<ControlFigure> figures =
      MeasureControls(scene, covered, {true, false, false}, {{"Label1", "Print"}}, controls, code);
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_EQ(figures[0].name, "Label1");
  EXPECT_EQ(figures[0].kind, "Label");
  EXPECT_EQ(figures[0].style, "Print 3D");
  EXPECT_EQ(figures[0].box, (PixelRect{8, 8, 32, 22}));
  EXPECT_EQ(figures[0].differing, 5);
  EXPECT_DOUBLE_EQ(figures[0].share, 5.0 / (24 * 14));
  // In the picture box's client, clipped to the form's picture at the top.
  EXPECT_EQ(figures[1].name, "Picture1.Shape1");
  EXPECT_EQ(figures[1].style, "oval");
  EXPECT_EQ(figures[1].box, (PixelRect{49, 0, 63, 13}));
  EXPECT_EQ(figures[1].differing, 1);
  // Clipped at the form's left and bottom.
  EXPECT_EQ(figures[2].style, "line");
  EXPECT_EQ(figures[2].box, (PixelRect{0, 27, 13, 33}));
  EXPECT_EQ(figures[2].differing, 0);
  // A channel that differs by the tolerance at most is the same colour.
  EXPECT_EQ(
      MeasureControls(scene, {{80, 30, 100, 40}, {}, {}}, {}, {}, controls, code)[0].differing, 0);
}

TEST(ControlFigures, TheWorstAreNamedAboveOnePercentAndAtLeastThree) {
  const auto figures = [](std::initializer_list<double> shares) {
    std::vector<ControlFigure> list;
    int n = 0;
    for (double share : shares)
      list.push_back({"C" + std::to_string(++n), "Label", "Print", {}, 0, share});
    return list;
  };
  const auto names = [](const std::vector<ControlFigure>& list) {
    std::string text;
    for (const ControlFigure& f : list)
      text += f.name + " ";
    return text;
  };
  EXPECT_EQ(names(WorstControls(figures({0.001, 0.2, 0.0, 0.05}))), "C2 C4 C1 ");
  EXPECT_EQ(names(WorstControls(figures({0.02, 0.03, 0.011, 0.5, 0.01}))), "C4 C2 C1 C3 ");
  EXPECT_EQ(names(WorstControls(figures({0.0, 0.0}))), "C1 C2 ");
  EXPECT_EQ(names(WorstControls({})), "");
}

TEST(ControlFigures, TheTableHoldsEveryControlWorstFirst) {
  const std::vector<ControlFigure> figures = {
      {"Label1", "Label", "DrawText", {8, 8, 32, 22}, 5, 5.0 / 336},
      {"Picture1.Shape1(2)", "Shape", "rounded square 3D", {49, 0, 63, 13}, 91, 0.5}};
  EXPECT_EQ(FiguresTable(figures),
            "name\tkind\tstyle\tdifference %\tdiffering pixels\tleft\ttop\twidth\theight\n"
            "Picture1.Shape1(2)\tShape\trounded square 3D\t50.00\t91\t49\t0\t14\t13\n"
            "Label1\tLabel\tDrawText\t1.49\t5\t8\t8\t24\t14\n");
  EXPECT_EQ(FigureLine(figures[1]),
            "Picture1.Shape1(2) (Shape, rounded square 3D): 50.00% of 14x13 pixels at 49,0");
}

}  // namespace
}  // namespace quorva
