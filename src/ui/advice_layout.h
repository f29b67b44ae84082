// Where the main window's advice texts go in the display area: the six status lines in one of
// three layouts, chosen by which lines are set.
#pragma once

#include <QColor>
#include <QPoint>
#include <array>
#include <string>
#include <vector>

namespace quorva {

enum class AdviceLayout {
  None,       // no line is set: nothing is drawn
  TwoLine,    // lines 1 and 2
  ThreeLine,  // line 1 above lines 3 and 4
  FourLine,   // lines 1 and 3 above lines 5 and 6
};

// A line counts as set when it is longer than two characters.
AdviceLayout ChooseAdviceLayout(const std::array<std::string, 6>& lines);

struct AdviceLine {
  int line = 0;   // 1 to 6
  QPoint at;      // top left of the text, in the display area's pixels
  QColor colour;  // dark grey for the lines above, black (the area's colour) for the rest
};

// The lines drawn and where: h is the height of "V" in the area's font, x a tenth of the
// window's inner width (the two-line layout starts at a fifth when line 2 is empty); a text
// "on the next line" goes h further down.
std::vector<AdviceLine> LayOutAdvice(const std::array<std::string, 6>& lines, int innerWidth,
                                     int textHeight);

}  // namespace quorva
