#include "ui/advice_layout.h"

namespace quorva {

namespace {

const QColor kDarkGrey(0x80, 0x80, 0x80);
const QColor kBlack(0, 0, 0);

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

std::vector<AdviceLine> LayOutAdvice(const std::array<std::string, 6>& lines, int innerWidth,
                                     int textHeight) {
  const int h = textHeight;
  const int x = innerWidth / 10;
  switch (ChooseAdviceLayout(lines)) {
    case AdviceLayout::FourLine:
      return {{1, {x, h}, kDarkGrey},
              {3, {x, 4 * h}, kDarkGrey},
              {5, {x, 7 * h}, kBlack},
              {6, {x, 8 * h}, kBlack}};
    case AdviceLayout::ThreeLine:
      return {{1, {x, h}, kDarkGrey}, {3, {x, 4 * h}, kBlack}, {4, {x, 5 * h}, kBlack}};
    case AdviceLayout::TwoLine: {
      const int margin = IsSet(lines[1]) ? x : innerWidth / 5;
      return {{1, {margin, h}, kBlack}, {2, {margin, 2 * h}, kBlack}};
    }
    case AdviceLayout::None:
      break;
  }
  return {};
}

}  // namespace quorva
