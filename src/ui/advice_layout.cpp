#include "ui/advice_layout.h"

namespace quorva {

namespace {

bool IsSet(const std::string& line) {
  return line.size() > 2;
}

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

std::vector<AdviceLine> DrawAdvice(Surface& surface, const std::array<std::string, 6>& lines,
                                   float innerWidth) {
  const std::vector<AdviceLine> layout = LayOutAdvice(lines, innerWidth, surface.TextHeight("V"));
  if (layout.empty())
    return layout;
  surface.Cls();
  for (const AdviceLine& line : layout) {
    if (line.colour)
      surface.SetForeColor(*line.colour);
    surface.SetCurrentX(line.x);
    surface.SetCurrentY(line.y);
    surface.Print(lines[static_cast<std::size_t>(line.line - 1)]);
  }
  return layout;
}

}  // namespace quorva
