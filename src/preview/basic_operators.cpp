/*
 * Works out Basic's operators on Values. ApplyBinary tries the cases in a fixed order: "&", then
 * Null, text "+", comparisons, logical operators and last arithmetic, and each later case relies
 * on the earlier ones having returned. Arithmetic is done in double, then OfRank brings the result
 * back to the wider operand type found by Rank.
 */
#include "preview/basic_operators.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quorva::preview {

namespace {

// The order of the numeric types: an operation gives the wider of its operands' types.
int Rank(const Value& v) {
  // Empty ranks with Integer, so adding it to an Integer keeps an Integer. Text falls under the
  // default, which makes arithmetic on it a Double.
  switch (v.type) {
    case ValueType::Empty:
    case ValueType::Integer:
      return 1;
    case ValueType::Long:
      return 2;
    case ValueType::Single:
      return 3;
    default:
      return 4;
  }
}

Value OfRank(int rank, double v) {
  switch (rank) {
    case 1:
      return Value::Integer(v);
    case 2:
      return Value::Long(v);
    case 3:
      return Value::Single(v);
    default:
      return Value::Double(v);
  }
}

std::int32_t Whole32(const Value& v) {
  // Goes through Value::Long, so an operand is converted as for a Long before its bits are used.
  return static_cast<std::int32_t>(Value::Long(ToNumber(v)).number);
}

// Both operands strings: a comparison of texts; otherwise of numbers.
int Compare(const Value& a, const Value& b) {
  // Two strings compare byte by byte, so "10" is less than "9"; if either side is a number, both
  // are compared as numbers.
  if (a.type == ValueType::String && b.type == ValueType::String)
    return a.text < b.text ? -1 : a.text > b.text ? 1 : 0;
  const double x = ToNumber(a);
  const double y = ToNumber(b);
  return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

Value ApplyBinary(const std::string& op, const Value& a, const Value& b) {
  if (op == "&") {
    // Null joins as empty text here, which is why this case must come before the general Null rule
    // below.
    const std::string left = a.type == ValueType::Null ? std::string() : ToText(a);
    const std::string right = b.type == ValueType::Null ? std::string() : ToText(b);
    return Value::String(left + right);
  }
  // Comparisons are covered too: Null = Null gives Null, not True.
  if (a.type == ValueType::Null || b.type == ValueType::Null)
    return Value::Null();
  if (op == "+" && a.type == ValueType::String && b.type == ValueType::String)
    return Value::String(a.text + b.text);
  if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=") {
    const int c = Compare(a, b);
    const bool result = op == "="    ? c == 0
                        : op == "<>" ? c != 0
                        : op == "<"  ? c < 0
                        : op == ">"  ? c > 0
                        : op == "<=" ? c <= 0
                                     : c >= 0;
    return Value::Flag(result);
  }
  if (op == "AND" || op == "OR" || op == "XOR" || op == "EQV" || op == "IMP") {
    const std::int32_t x = Whole32(a);
    const std::int32_t y = Whole32(b);
    // The operators work on all 32 bits: 6 AND 3 is 2, and 5 EQV 3 is ~6 = -7.
    const std::int32_t r = op == "AND"   ? (x & y)
                           : op == "OR"  ? (x | y)
                           : op == "XOR" ? (x ^ y)
                           : op == "EQV" ? ~(x ^ y)
                                         : (~x | y);
    return std::max(Rank(a), Rank(b)) == 1 ? Value::Integer(r) : Value::Long(r);
  }
  const double x = ToNumber(a);
  const double y = ToNumber(b);
  const int rank = std::max(Rank(a), Rank(b));
  if (op == "+")
    return OfRank(rank, x + y);
  if (op == "-")
    return OfRank(rank, x - y);
  if (op == "*")
    return OfRank(rank, x * y);
  if (op == "/") {
    if (y == 0)
      throw BasicError("Division by zero");
    // Division does not keep whole types: the Integers 7 / 2 give a Single 3.5. A Long, a Double
    // or a text on either side makes the result a Double.
    return rank <= 3 && a.type != ValueType::Long && b.type != ValueType::Long
               ? Value::Single(x / y)
               : Value::Double(x / y);
  }
  if (op == "\\" || op == "MOD") {
    const double ix = RoundEven(x);
    const double iy = RoundEven(y);
    // Tested after rounding, since a divisor such as 0.4 becomes zero only then.
    if (iy == 0)
      throw BasicError("Division by zero");
    const double r = op == "\\" ? std::trunc(ix / iy) : std::fmod(ix, iy);
    return rank == 1 ? Value::Integer(r) : Value::Long(r);
  }
  if (op == "^")
    return Value::Double(std::pow(x, y));
  throw BasicError("statement not known");
}

Value ApplyUnary(const std::string& op, const Value& v) {
  if (v.type == ValueType::Null)
    return v;
  if (op == "NOT") {
    const std::int32_t r = ~Whole32(v);
    return Rank(v) == 1 ? Value::Integer(r) : Value::Long(r);
  }
  if (op == "-")
    return OfRank(Rank(v), -ToNumber(v));
  return OfRank(Rank(v), ToNumber(v));
}

}  // namespace quorva::preview
