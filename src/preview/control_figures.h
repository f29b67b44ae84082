// How far the generated code's drawing of each converted control differs from the control's
// own: one figure per control, measured inside the control's box, so that a single wrong
// control shows however large the form is.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "preview/canvas.h"
#include "preview/comparison.h"
#include "preview/scene.h"

namespace quorva::preview {

// The pixels around a control's bounds that belong to its box.
inline constexpr int kControlMargin = 2;

struct ControlFigure {
  std::string name;   // as the selected entry names it: Label1, Picture1.Label1(3)
  std::string kind;   // "Label", "Line" or "Shape"
  std::string style;  // how it is drawn: "Print", "DrawText", "line", "rectangle", "oval",
                      // "rounded square"...; " 3D" follows for a framed control
  PixelRect box;      // in the form's picture: the control's bounds and the margin
  int differing = 0;  // pixels of the box that differ
  double share = 0;   // differing over the box's pixels, from 0 to 1
};

// The figure of each of the scene's controls. covered: the pixels each control covers in
// its surface (as DrawControls gives them); labelStyles: "Print" or "DrawText" by the
// control's name as its entry gives it (Picture1.Label1), as the generator chose;
// threeD: whether each control has a 3D frame. The figures come in the scene's order.
std::vector<ControlFigure> MeasureControls(const Scene& scene,
                                           const std::vector<PixelRect>& covered,
                                           const std::vector<bool>& threeD,
                                           const std::map<std::string, std::string>& labelStyles,
                                           const PixelImage& controls, const PixelImage& code,
                                           int tolerance = kChannelTolerance);

// The figures sorted by their share, the worst first (ties in the scene's order).
std::vector<ControlFigure> WorstFirst(std::vector<ControlFigure> figures);

// The figures to name after the whole form's: every one above minimumShare, and at least the
// worst count (all when there are fewer); worst first.
std::vector<ControlFigure> WorstControls(const std::vector<ControlFigure>& figures,
                                         double minimumShare = 0.01, std::size_t count = 3);

// "N.NN%" for a share from 0 to 1.
std::string PercentText(double share);

// One line for a figure: "Picture1.Label1 (Label, DrawText): 12.34% of 84x21 pixels at 10,20".
std::string FigureLine(const ControlFigure& figure);

// The whole table, tab-separated, a header line first, the worst first; lines end in LF.
std::string FiguresTable(const std::vector<ControlFigure>& figures);

// The header line of FiguresTable, without its line end.
std::string FiguresTableHeader();

}  // namespace quorva::preview
