#include "preview/control_figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "basic/val.h"

namespace quorva::preview {

namespace {

std::string ShapeStyle(const FormBlock& block) {
  const auto kind = block.Property("SHAPE");
  switch (kind ? static_cast<int>(Val(*kind)) : 0) {
    case 1:
      return "square";
    case 2:
      return "oval";
    case 3:
      return "circle";
    case 4:
      return "rounded rectangle";
    case 5:
      return "rounded square";
    default:
      return "rectangle";
  }
}

std::string KindWord(const std::string& upperKind) {
  if (upperKind == "LABEL")
    return "Label";
  if (upperKind == "LINE")
    return "Line";
  return "Shape";
}

// The entry without its type word: the name with its picture box and index.
std::string EntryName(const std::string& entry) {
  const auto blank = entry.find(' ');
  return blank == std::string::npos ? entry : entry.substr(blank + 1);
}

bool Differs(Rgb a, Rgb b, int tolerance) {
  return std::abs(RedOf(a) - RedOf(b)) > tolerance ||
         std::abs(GreenOf(a) - GreenOf(b)) > tolerance ||
         std::abs(BlueOf(a) - BlueOf(b)) > tolerance;
}

}  // namespace

std::vector<ControlFigure> MeasureControls(const Scene& scene,
                                           const std::vector<PixelRect>& covered,
                                           const std::vector<bool>& threeD,
                                           const std::map<std::string, std::string>& labelStyles,
                                           const PixelImage& controls, const PixelImage& code,
                                           int tolerance) {
  std::vector<ControlFigure> figures;
  for (std::size_t i = 0; i < scene.controls.size(); ++i) {
    const SceneControl& control = scene.controls[i];
    ControlFigure figure;
    figure.name = EntryName(control.entry);
    figure.kind = KindWord(control.kind);
    if (control.kind == "LABEL") {
      const auto style = labelStyles.find(figure.name);
      figure.style = style == labelStyles.end() ? "label" : style->second;
    } else if (control.kind == "LINE") {
      figure.style = "line";
    } else {
      figure.style = ShapeStyle(*control.block);
    }
    if (i < threeD.size() && threeD[i])
      figure.style += " 3D";

    // The box in the form's picture, within the picture.
    const PixelRect& client = scene.surfaces[static_cast<std::size_t>(control.surface)].client;
    const PixelRect bounds = i < covered.size() ? covered[i] : PixelRect{};
    figure.box = {std::max(0, client.left + bounds.left - kControlMargin),
                  std::max(0, client.top + bounds.top - kControlMargin),
                  std::min(controls.width, client.left + bounds.right + kControlMargin),
                  std::min(controls.height, client.top + bounds.bottom + kControlMargin)};
    if (figure.box.Empty()) {
      figure.box = {};
    } else {
      for (int y = figure.box.top; y < figure.box.bottom; ++y) {
        for (int x = figure.box.left; x < figure.box.right; ++x) {
          const bool inside = x < code.width && y < code.height;
          if (!inside || Differs(controls.At(x, y), code.At(x, y), tolerance))
            ++figure.differing;
        }
      }
      figure.share = static_cast<double>(figure.differing) /
                     (static_cast<double>(figure.box.Width()) * figure.box.Height());
    }
    figures.push_back(std::move(figure));
  }
  return figures;
}

std::vector<ControlFigure> WorstFirst(std::vector<ControlFigure> figures) {
  std::stable_sort(
      figures.begin(), figures.end(),
      [](const ControlFigure& a, const ControlFigure& b) { return a.share > b.share; });
  return figures;
}

std::vector<ControlFigure> WorstControls(const std::vector<ControlFigure>& figures,
                                         double minimumShare, std::size_t count) {
  std::vector<ControlFigure> worst = WorstFirst(figures);
  std::size_t keep = 0;
  while (keep < worst.size() && (keep < count || worst[keep].share > minimumShare))
    ++keep;
  worst.resize(keep);
  return worst;
}

std::string PercentText(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", share * 100.0);
  return text;
}

std::string FigureLine(const ControlFigure& f) {
  return f.name + " (" + f.kind + ", " + f.style + "): " + PercentText(f.share) + " of " +
         std::to_string(f.box.Width()) + "x" + std::to_string(f.box.Height()) + " pixels at " +
         std::to_string(f.box.left) + "," + std::to_string(f.box.top);
}

std::string FiguresTableHeader() {
  return "name\tkind\tstyle\tdifference %\tdiffering pixels\tleft\ttop\twidth\theight";
}

std::string FiguresTable(const std::vector<ControlFigure>& figures) {
  std::string table = FiguresTableHeader() + "\n";
  for (const ControlFigure& f : WorstFirst(figures)) {
    char share[32];
    std::snprintf(share, sizeof share, "%.2f", f.share * 100.0);
    table += f.name + "\t" + f.kind + "\t" + f.style + "\t" + share + "\t" +
             std::to_string(f.differing) + "\t" + std::to_string(f.box.left) + "\t" +
             std::to_string(f.box.top) + "\t" + std::to_string(f.box.Width()) + "\t" +
             std::to_string(f.box.Height()) + "\n";
  }
  return table;
}

}  // namespace quorva::preview
