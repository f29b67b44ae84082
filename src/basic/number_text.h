// NumberText: a computed number written as Basic's Str$ writes it.
#pragma once

#include <string>

namespace quorva {

// The significant digits Str$ gives a value of each Basic type.
enum class Digits { Single = 7, Double = 15 };

// Str$ of the value taken as a number of the given type: a leading blank for zero and
// positive values, "-" for negative ones, no trailing zeros, no leading zero below 1 (" .5"),
// and the exponent form (" 1E+16", " 3.333333E-02") when the fixed form would need more digit
// places, zeros after the point included, than the type's significant digits. A Single value
// is rounded to single precision first.
std::string NumberText(double value, Digits digits = Digits::Double);

}  // namespace quorva
