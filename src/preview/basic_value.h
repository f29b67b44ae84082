// The values the interpreter works with: Visual Basic 3's Integer, Long, Single, Double,
// String, Variant (Empty, Null), records of a user-defined type, and objects.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorva::preview {

class VbObject;

enum class ValueType { Empty, Null, Integer, Long, Single, Double, String, Record, Object };

struct Record;

struct Value {
  Value() = default;
  explicit Value(ValueType t) : type(t) {}

  ValueType type = ValueType::Empty;
  double number = 0;
  std::string text;
  std::shared_ptr<Record> record;
  std::shared_ptr<VbObject> object;

  static Value Integer(double v);  // checked against the type's range
  static Value Long(double v);
  static Value Single(double v);
  static Value Double(double v);
  static Value String(std::string v);
  static Value Null() { return Value(ValueType::Null); }
  static Value Object(std::shared_ptr<VbObject> o);
  static Value Flag(bool v) { return Integer(v ? -1 : 0); }

  bool IsNumeric() const;
};

// A variable of a user-defined type (RECT): its fields by upper-case name.
struct Record {
  std::string typeName;
  std::map<std::string, Value> fields;
  std::map<std::string, ValueType> fieldTypes;
};

// A run-time error of Basic ("Overflow", "Type mismatch"...); the interpreter adds the line.
struct BasicError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The declared type of a variable, from its suffix (% & ! # $) or its As clause.
struct DeclaredType {
  DeclaredType() = default;
  DeclaredType(ValueType t, std::string record = {}) : type(t), recordType(std::move(record)) {}

  ValueType type = ValueType::Empty;  // Empty: a Variant, which takes any value
  std::string recordType;             // for ValueType::Record
  bool isObject = false;              // As Form, As Control, As Object...
};
DeclaredType TypeOfSuffix(char suffix);
// The type of an As clause ("Integer", "RECT", "Form"); records must be known to the caller.
DeclaredType TypeNamed(const std::string& upperName, bool isRecordType);

// The value converted for storing in a variable of the declared type.
Value ConvertForStore(const Value& value, const DeclaredType& type);

// Number of a value for arithmetic; Empty is 0, numeric strings are read, others are errors.
double ToNumber(const Value& value);
// The value as a string the way Basic converts it (no leading blank for numbers).
std::string ToText(const Value& value);
// Truth of a condition: a non-zero number (Null counts as false).
bool IsTrue(const Value& value);

// Str$ of a number of its type: a leading blank for zero and positive values.
std::string StrText(const Value& value);

// Rounds to the nearest whole number, halves to the even one, as CInt and CLng do.
double RoundEven(double v);

}  // namespace quorva::preview
