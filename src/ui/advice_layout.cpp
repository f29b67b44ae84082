#include "ui/advice_layout.h"

namespace quorva {

namespace {

bool IsSet(const std::string& line) {
  return line.size() > 2;
}

// The room to the right of a line's start: the window's inner width less a margin before the
// edge (the display area itself starts 15 twips in).
constexpr float kRightMargin = 120;

}  // namespace

AdviceLayout ChooseAdviceLayout(const std::array<std::string, 6>& lines) {
  if (IsSet(lines[4]))
    return AdviceLayout::FourLine;
  if (IsSet(lines[2]))
    return AdviceLayout::ThreeLine;
  if (IsSet(lines[0]))
    return AdviceLayout::TwoLine;
  return AdviceLayout::None;
}

std::vector<AdviceLine> LayOutAdvice(const std::array<std::string, 6>& lines, float innerWidth,
                                     float textHeight) {
  const float h = textHeight;
  const float x = innerWidth / 10;
  switch (ChooseAdviceLayout(lines)) {
    case AdviceLayout::FourLine:
      return {{1, x, h, kAdviceDarkGrey},
              {3, x, 4 * h, kAdviceDarkGrey},
              {5, x, 7 * h, kBlack},
              {6, x, 8 * h, kBlack}};
    case AdviceLayout::ThreeLine:
      return {{1, x, h, kAdviceDarkGrey}, {3, x, 4 * h, kBlack}, {4, x, 5 * h, kBlack}};
    case AdviceLayout::TwoLine: {
      const float margin = IsSet(lines[1]) ? x : innerWidth / 5;
      return {{1, margin, h, std::nullopt}, {2, margin, 2 * h, std::nullopt}};
    }
    case AdviceLayout::None:
      break;
  }
  return {};
}

std::string FitPathInLine(Surface& surface, const std::string& line, std::string_view path,
                          float room) {
  const std::size_t at = path.empty() ? std::string::npos : line.find(path);
  if (at == std::string::npos || surface.TextWidth(line) <= room)
    return line;
  const std::string before = line.substr(0, at);
  const std::string after = line.substr(at + path.size());
  std::string fitted;
  for (std::size_t cut = 1; cut <= path.size(); ++cut) {
    const std::size_t kept = path.size() - cut;
    const std::size_t head = (kept + 1) / 2;
    fitted = before + std::string(path.substr(0, head)) + "..." +
             std::string(path.substr(path.size() - (kept - head))) + after;
    if (surface.TextWidth(fitted) <= room)
      break;
  }
  return fitted;
}

std::vector<AdviceLine> DrawAdvice(Surface& surface, const std::array<std::string, 6>& lines,
                                   float innerWidth, std::string_view path) {
  std::vector<AdviceLine> layout = LayOutAdvice(lines, innerWidth, surface.TextHeight("V"));
  if (layout.empty())
    return layout;
  surface.Cls();
  for (AdviceLine& line : layout) {
    if (line.colour)
      surface.SetForeColor(*line.colour);
    surface.SetCurrentX(line.x);
    surface.SetCurrentY(line.y);
    const std::string& text = lines[static_cast<std::size_t>(line.line - 1)];
    const std::string shown =
        FitPathInLine(surface, text, path, innerWidth - line.x - kRightMargin);
    line.elided = shown != text;
    surface.Print(shown);
  }
  return layout;
}

}  // namespace quorva
