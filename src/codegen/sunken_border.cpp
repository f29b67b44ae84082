#include "codegen/sunken_border.h"

#include <array>
#include <string_view>

namespace quorva {

std::vector<std::string> SunkenBorderStatements(const std::string& surface,
                                                const BorderSides& sides) {
  // One line of the edge: a box one pixel thick from (x1, y1) to (x2, y2), both included.
  struct EdgeLine {
    int x1, y1, x2, y2;  // inward from the left and top, or from the right and bottom
    bool fromRight1, fromBottom1, fromRight2, fromBottom2;
    std::string_view colour;
  };
  constexpr std::string_view kShadow = "&H80000010&";
  constexpr std::string_view kHighlight = "&H80000014&";
  constexpr std::string_view kDarkShadow = "&H80000015&";
  constexpr std::string_view kLight = "&H80000016&";
  constexpr std::array<EdgeLine, 8> kLines = {{
      {0, 0, 2, 0, false, false, true, false, kShadow},      // outer top
      {0, 0, 0, 2, false, false, false, true, kShadow},      // outer left
      {0, 1, 1, 1, false, true, true, true, kHighlight},     // outer bottom
      {1, 0, 1, 1, true, false, true, true, kHighlight},     // outer right
      {1, 1, 3, 1, false, false, true, false, kDarkShadow},  // inner top
      {1, 1, 1, 3, false, false, false, true, kDarkShadow},  // inner left
      {1, 2, 2, 2, false, true, true, true, kLight},         // inner bottom
      {2, 1, 2, 2, true, false, true, true, kLight},         // inner right
  }};
  const auto x = [&](int n, bool fromRight) { return fromRight ? sides.right(n) : sides.left(n); };
  const auto y = [&](int n, bool fromBottom) {
    return fromBottom ? sides.bottom(n) : sides.top(n);
  };
  std::vector<std::string> statements = {
      "'sunken 3D border: shadow and highlight outside, dark shadow and light inside"};
  for (const EdgeLine& line : kLines) {
    statements.push_back(surface + "Line(" + x(line.x1, line.fromRight1) + ", " +
                         y(line.y1, line.fromBottom1) + ")-(" + x(line.x2, line.fromRight2) + ", " +
                         y(line.y2, line.fromBottom2) + "), " + std::string(line.colour) + ", BF");
  }
  return statements;
}

}  // namespace quorva
