// The main window's advice: the six status lines drawn in the display area in one of three
// layouts, chosen by which lines are set.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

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
  int line = 0;  // 1 to 6
  float x = 0;   // where the text starts, twips
  float y = 0;   // the top of its line, twips
  // Dark grey for the lines above, black for the rest; nothing: the area's own colour.
  std::optional<BasicColor> colour;
  // The line named a path too long for the window, shown cut in its middle.
  bool elided = false;
  friend bool operator==(const AdviceLine&, const AdviceLine&) = default;
};

inline constexpr BasicColor kAdviceDarkGrey = 0x808080;

// The lines drawn and where: h is the height of "V" in the area's font, x a tenth of the
// window's inner width (the two-line layout starts at a fifth when line 2 is empty); a text
// "on the next line" goes h further down.
std::vector<AdviceLine> LayOutAdvice(const std::array<std::string, 6>& lines, float innerWidth,
                                     float textHeight);

// The text of a line in the room it has (twips): a line wider than the room that names the
// path shows the path with its middle replaced by "...", as little of it as makes the line
// fit, so that the rest of the sentence stays whole. Any other line is returned as it is.
std::string FitPathInLine(Surface& surface, const std::string& line, std::string_view path,
                          float room);

// Clears the surface and draws the advice in its font; innerWidth is the window's, in twips. A
// line that names the path and would run past the window's right edge shows it cut in its
// middle (FitPathInLine). Returns the lines drawn.
std::vector<AdviceLine> DrawAdvice(Surface& surface, const std::array<std::string, 6>& lines,
                                   float innerWidth, std::string_view path = {});

}  // namespace quorva
