#include "preview/basic_value.h"

#include <cmath>

#include "basic/number_text.h"
#include "basic/text.h"
#include "basic/val.h"

namespace quorva::preview {

namespace {

double CheckedRange(double v, double low, double high) {
  if (!std::isfinite(v) || v < low - 0.5 || v >= high + 0.5)
    throw BasicError("Overflow");
  return v;
}

bool LooksNumeric(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty())
    return false;
  bool digit = false;
  for (const char c : trimmed) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E' && c != '&' && c != 'H' &&
             c != 'h' && !(c >= 'a' && c <= 'f') && !(c >= 'A' && c <= 'F'))
      return false;
  }
  return digit;
}

}  // namespace

double RoundEven(double v) {
  return std::nearbyint(v);  // the default rounding mode rounds halves to even
}

Value Value::Integer(double v) {
  Value out{ValueType::Integer};
  out.number = CheckedRange(RoundEven(v), -32768, 32767);
  return out;
}

Value Value::Long(double v) {
  Value out{ValueType::Long};
  out.number = CheckedRange(RoundEven(v), -2147483648.0, 2147483647.0);
  return out;
}

Value Value::Single(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 3.402823e38)
    throw BasicError("Overflow");
  Value out{ValueType::Single};
  out.number = static_cast<float>(v);
  return out;
}

Value Value::Double(double v) {
  if (!std::isfinite(v))
    throw BasicError("Overflow");
  Value out{ValueType::Double};
  out.number = v;
  return out;
}

Value Value::String(std::string v) {
  Value out{ValueType::String};
  out.text = std::move(v);
  return out;
}

Value Value::Object(std::shared_ptr<VbObject> o) {
  Value out{ValueType::Object};
  out.object = std::move(o);
  return out;
}

bool Value::IsNumeric() const {
  return type == ValueType::Integer || type == ValueType::Long || type == ValueType::Single ||
         type == ValueType::Double;
}

DeclaredType TypeOfSuffix(char suffix) {
  switch (suffix) {
    case '%':
      return {ValueType::Integer};
    case '&':
      return {ValueType::Long};
    case '!':
      return {ValueType::Single};
    case '#':
      return {ValueType::Double};
    case '$':
      return {ValueType::String};
    default:
      return {};
  }
}

DeclaredType TypeNamed(const std::string& upperName, bool isRecordType) {
  if (upperName == "INTEGER")
    return {ValueType::Integer};
  if (upperName == "LONG")
    return {ValueType::Long};
  if (upperName == "SINGLE")
    return {ValueType::Single};
  if (upperName == "DOUBLE" || upperName == "CURRENCY")
    return {ValueType::Double};
  if (upperName == "STRING")
    return {ValueType::String};
  if (upperName == "VARIANT")
    return {};
  if (isRecordType)
    return {ValueType::Record, upperName};
  DeclaredType object(ValueType::Object);
  object.isObject = true;
  return object;
}

double ToNumber(const Value& value) {
  switch (value.type) {
    case ValueType::Empty:
      return 0;
    case ValueType::Integer:
    case ValueType::Long:
    case ValueType::Single:
    case ValueType::Double:
      return value.number;
    case ValueType::String:
      if (LooksNumeric(value.text))
        return Val(value.text);
      throw BasicError("Type mismatch");
    case ValueType::Null:
      throw BasicError("Invalid use of Null");
    default:
      throw BasicError("Type mismatch");
  }
}

std::string ToText(const Value& value) {
  switch (value.type) {
    case ValueType::Empty:
      return {};
    case ValueType::String:
      return value.text;
    case ValueType::Integer:
    case ValueType::Long:
    case ValueType::Single:
    case ValueType::Double:
      return Trim(StrText(value));
    case ValueType::Null:
      throw BasicError("Invalid use of Null");
    default:
      throw BasicError("Type mismatch");
  }
}

std::string StrText(const Value& value) {
  const double v = ToNumber(value);
  const bool single = value.type == ValueType::Single || value.type == ValueType::Integer;
  return NumberText(v, single ? Digits::Single : Digits::Double);
}

bool IsTrue(const Value& value) {
  if (value.type == ValueType::Null)
    return false;
  return ToNumber(value) != 0;
}

Value ConvertForStore(const Value& value, const DeclaredType& type) {
  switch (type.type) {
    case ValueType::Empty:
      return value;  // a Variant keeps what it gets
    case ValueType::Integer:
      return Value::Integer(ToNumber(value));
    case ValueType::Long:
      return Value::Long(ToNumber(value));
    case ValueType::Single:
      return Value::Single(ToNumber(value));
    case ValueType::Double:
      return Value::Double(ToNumber(value));
    case ValueType::String:
      return Value::String(ToText(value));
    case ValueType::Record:
      if (value.type != ValueType::Record || !value.record ||
          value.record->typeName != type.recordType)
        throw BasicError("Type mismatch");
      {
        Value copy = value;
        copy.record = std::make_shared<Record>(*value.record);
        return copy;
      }
    case ValueType::Object:
      if (value.type != ValueType::Object)
        throw BasicError("Object required");
      return value;
    default:
      return value;
  }
}

}  // namespace quorva::preview
