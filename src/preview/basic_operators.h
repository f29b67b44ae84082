// Basic's operators on values: arithmetic in the wider of the operands' types (Integer,
// Long, Single, Double) with Overflow checked, comparisons, the bitwise logical operators,
// and string concatenation.
#pragma once

#include <string>

#include "preview/basic_value.h"

namespace quorva::preview {

// op is "+", "-", "*", "/", "\" (whole-number division), "MOD", "^", "&", a comparison, or
// AND, OR, XOR, EQV, IMP.
// Throws BasicError ("Overflow", "Division by zero", "Type mismatch").
Value ApplyBinary(const std::string& op, const Value& a, const Value& b);

// op is "-", "+" or "NOT".
Value ApplyUnary(const std::string& op, const Value& v);

}  // namespace quorva::preview
