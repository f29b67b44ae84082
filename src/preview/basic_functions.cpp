/*
 * Evaluates Basic's built-in functions through one table that maps an upper-case name to a
 * callable taking already evaluated arguments. CallBuiltinFunction looks up the name and runs its
 * entry, which checks the argument count first, then converts with ToNumber or ToText and wraps
 * the answer in a Value of a suitable type. Errors leave as BasicError without a line, which the
 * runtime adds where it catches them. The table is built once and keeps nothing from one call to
 * the next.
 */
#include "preview/basic_functions.h"

#include <cmath>
#include <functional>
#include <map>

#include "basic/text.h"
#include "basic/val.h"

namespace quorva::preview {

namespace {

using Function = std::function<Value(const std::vector<Value>&)>;

// Both bounds are inclusive. An entry must call this before it indexes its arguments, because
// a[0], a[1] and so on are read unchecked.
void Arity(const std::vector<Value>& args, std::size_t low, std::size_t high) {
  if (args.size() < low || args.size() > high)
    throw BasicError("Wrong number of arguments");
}

// Turns a numeric argument into a length, position or character code. Rounding comes before the
// sign test, so -0.3 passes as 0 while -1 is refused. The test must stay ahead of the cast, since
// converting a negative double to an unsigned type is undefined.
std::size_t Count(const Value& v) {
  const double n = RoundEven(ToNumber(v));
  if (n < 0)
    throw BasicError("Illegal function call");
  return static_cast<std::size_t>(n);
}

// A function of one text that gives a text; Null gives Null, as in Basic.
Function TextFunction(std::string (*f)(std::string_view)) {
  // The function pointer is captured by value, so the callable stays valid after TextFunction has
  // returned.
  return [f](const std::vector<Value>& args) {
    Arity(args, 1, 1);
    if (args[0].type == ValueType::Null)
      return Value::Null();
    return Value::String(f(ToText(args[0])));
  };
}

// Changes only the 26 ASCII letters; other bytes, such as those of accented letters, pass through
// as they are.
std::string LowerText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Lets INT, FIX and ABS answer in the type of their argument: a Single 2.5 gives a Single 2. An
// argument that is not one of the three listed types, such as a String, gives a Double.
Value NumberLike(const Value& model, double v) {
  switch (model.type) {
    case ValueType::Integer:
      return Value::Integer(v);
    case ValueType::Long:
      return Value::Long(v);
    case ValueType::Single:
      return Value::Single(v);
    default:
      return Value::Double(v);
  }
}

const std::map<std::string, Function>& Functions() {
  // A static local is built on the first call and lives until the program ends, so the returned
  // reference stays valid. Keys carry no type character, so one entry serves both Left and Left$.
  static const std::map<std::string, Function> functions = {
      {"LEN",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         if (a[0].type == ValueType::Null)
           return Value::Null();
         if (a[0].type == ValueType::Record)
           return Value::Integer(2.0 * static_cast<double>(a[0].record->fields.size()));
         // Numbers are measured by their text form, not by their storage size.
         return Value::Long(static_cast<double>(ToText(a[0]).size()));
       }},
      {"LEFT",
       [](const std::vector<Value>& a) {
         Arity(a, 2, 2);
         if (a[0].type == ValueType::Null)
           return Value::Null();
         return Value::String(std::string(Left(ToText(a[0]), Count(a[1]))));
       }},
      {"RIGHT",
       [](const std::vector<Value>& a) {
         Arity(a, 2, 2);
         if (a[0].type == ValueType::Null)
           return Value::Null();
         return Value::String(std::string(Right(ToText(a[0]), Count(a[1]))));
       }},
      {"MID",
       [](const std::vector<Value>& a) {
         Arity(a, 2, 3);
         if (a[0].type == ValueType::Null)
           return Value::Null();
         const std::size_t start = Count(a[1]);
         // Positions count from 1, so a start that rounds to 0 is an error.
         if (start == 0)
           throw BasicError("Illegal function call");
         const std::string text = ToText(a[0]);
         // A length left blank between commas arrives as Empty, because the runtime evaluates a
         // missing argument to that. It then means "to the end of the text", as with two
         // arguments.
         if (a.size() == 3 && a[2].type != ValueType::Empty)
           return Value::String(std::string(Mid(text, start, Count(a[2]))));
         return Value::String(std::string(Mid(text, start)));
       }},
      {"TRIM", TextFunction(&Trim)},
      {"LTRIM", TextFunction(&LTrim)},
      {"RTRIM", TextFunction(&RTrim)},
      {"UCASE", TextFunction(&UCase)},
      {"LCASE", TextFunction(&LowerText)},
      {"STR",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return Value::String(StrText(a[0]));
       }},
      {"VAL",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return Value::Double(Val(ToText(a[0])));
       }},
      {"INT",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         // Floor goes down and FIX cuts towards zero, so -2.5 gives -3 here and -2 there.
         return NumberLike(a[0], std::floor(ToNumber(a[0])));
       }},
      {"FIX",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return NumberLike(a[0], std::trunc(ToNumber(a[0])));
       }},
      {"ABS",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return NumberLike(a[0], std::fabs(ToNumber(a[0])));
       }},
      {"SGN",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         const double v = ToNumber(a[0]);
         return Value::Integer(v > 0 ? 1 : v < 0 ? -1 : 0);
       }},
      {"SQR",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         const double v = ToNumber(a[0]);
         // Tested first because std::sqrt would return NaN for a negative number instead of
         // reporting an error.
         if (v < 0)
           throw BasicError("Illegal function call");
         return Value::Double(std::sqrt(v));
       }},
      {"SIN",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return Value::Double(std::sin(ToNumber(a[0])));
       }},
      {"COS",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return Value::Double(std::cos(ToNumber(a[0])));
       }},
      {"ATN",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return Value::Double(std::atan(ToNumber(a[0])));
       }},
      {"CHR",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         const std::size_t code = Count(a[0]);
         // The result is a single byte, so codes stop at 255.
         if (code > 255)
           throw BasicError("Illegal function call");
         return Value::String(std::string(1, static_cast<char>(code)));
       }},
      {"ASC",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         const std::string text = ToText(a[0]);
         if (text.empty())
           throw BasicError("Illegal function call");
         // Without the unsigned cast, a byte above 127 could come out negative where char is
         // signed; this way ASC returns the code that CHR was given.
         return Value::Integer(static_cast<unsigned char>(text[0]));
       }},
      {"SPACE",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return Value::String(std::string(Count(a[0]), ' '));
       }},
      {"INSTR",
       [](const std::vector<Value>& a) {
         Arity(a, 2, 3);
         std::size_t start = 1;
         std::size_t first = 0;
         // The optional start comes first, not last, so with three arguments the two texts move up
         // by one: in INSTR(3, "abcabc", "a") they are a[1] and a[2].
         if (a.size() == 3) {
           start = Count(a[0]);
           first = 1;
           if (start == 0)
             throw BasicError("Illegal function call");
         }
         return Value::Long(
             static_cast<double>(InStr(ToText(a[first]), ToText(a[first + 1]), start)));
       }},
      {"ISNULL",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         // Reads the type directly, because comparing with "=" gives Null whenever an operand is
         // Null.
         return Value::Flag(a[0].type == ValueType::Null);
       }},
      {"ISEMPTY",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return Value::Flag(a[0].type == ValueType::Empty);
       }},
      {"CINT",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return Value::Integer(ToNumber(a[0]));
       }},
      {"CLNG",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return Value::Long(ToNumber(a[0]));
       }},
      {"CSNG",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return Value::Single(ToNumber(a[0]));
       }},
      {"CDBL",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return Value::Double(ToNumber(a[0]));
       }},
      {"CSTR",
       [](const std::vector<Value>& a) {
         Arity(a, 1, 1);
         return Value::String(ToText(a[0]));
       }},
      {"RGB",
       [](const std::vector<Value>& a) {
         Arity(a, 3, 3);
         // Rounds, then clamps each part to 0 to 255, so 300 counts as 255 and -5 as 0 and no part
         // spills into its neighbour.
         const auto part = [](const Value& v) {
           const double n = RoundEven(ToNumber(v));
           return n < 0 ? 0.0 : n > 255 ? 255.0 : n;
         };
         // Red takes the lowest byte: RGB(1, 2, 3) is 1 + 512 + 196608 = 197121. The largest
         // result, 16777215, fits a Long.
         return Value::Long(part(a[0]) + part(a[1]) * 256 + part(a[2]) * 65536);
       }},
  };
  return functions;
}

}  // namespace

bool IsBuiltinFunction(const std::string& name) {
  return Functions().contains(name);
}

std::optional<Value> CallBuiltinFunction(const std::string& name, const std::vector<Value>& args) {
  const auto found = Functions().find(name);
  // An unknown name gives nullopt, which keeps it apart from a function that ran and returned
  // Null.
  if (found == Functions().end())
    return std::nullopt;
  return found->second(args);
}

}  // namespace quorva::preview
