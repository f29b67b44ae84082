// NumberText: a computed number written as Basic's Str$ writes it.
#pragma once

#include <string>

namespace quorva {

// The significant digits Str$ gives a value of each Basic type.
enum class Digits { Single = 7, Double = 15 };

// Str$ of the value taken as a number of the given type: a leading blank for zero and
// positive values, "-" for negative ones, no trailing zeros, no leading zero below 1 (" .5"),
// and the exponent form (" 1E+16", " 1.5E-07") when the decimal exponent is not below the
// number of digits or is below -4. A Single value is rounded to single precision first.
std::string NumberText(double value, Digits digits = Digits::Double);

}  // namespace quorva
