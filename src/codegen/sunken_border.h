// The border of a bordered label whose Appearance is 3D: a sunken edge two pixels wide, drawn
// inside the label's box as Windows draws a field's edge. The outer ring is the button shadow
// above and left, the button highlight below and right; the inner ring the dark shadow above
// and left, the light 3D colour below and right. The lower and right lines run the full
// length of their ring, so they take the corners the upper and left lines leave them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorva {

// Coordinates in the surface's units, n pixels inward: left(n) and top(n) from the box's first
// column and row, right(n) and bottom(n) from its right and bottom edges (just past its last
// column and row, so that right(1) is its last column).
struct BorderSides {
  std::function<std::string(int)> left, top, right, bottom;
};

// The comment and the eight Line ... BF statements that draw the edge on the surface
// (qualifier S, "Form1." or "Form1.Picture1.").
std::vector<std::string> SunkenBorderStatements(const std::string& surface,
                                                const BorderSides& sides);

}  // namespace quorva
