// Whether the value assigned to a removed label's caption must be handed to its caption
// function as a copy. The function takes its text by reference, as Basic passes arguments: a
// variable of another type than String (an Integer, a Variant) is refused when the code is
// compiled ("Parameter type mismatch"), where the caption property took any value. Put in
// parentheses, the variable is an expression, and Basic hands over its value as a String.
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/lines.h"

namespace quorva {

// The names that a form's code declares with a type (Dim, Static, Global, Private, Public, a
// parameter, a function's result), upper-cased; read from its lines when first asked.
class Declarations {
 public:
  // The code's lines are those of reader from first on.
  Declarations(const LineReader& reader, std::size_t first) : reader_(&reader), first_(first) {}
  // True when the code declares the name (upper-cased) with a type other than String, and
  // nowhere As String: passed by reference, such a variable is refused.
  bool DeclaresOtherThanString(std::string_view upperName);

 private:
  const LineReader* reader_;
  std::size_t first_;
  bool read_ = false;
  std::set<std::string, std::less<>> strings_;
  std::set<std::string, std::less<>> others_;
};

// The names declared in the line ("name As Type", an array's bounds or a function's
// parameters between them), upper-cased: those As String added to strings, the others to
// others.
void AddDeclarations(std::string_view line, std::set<std::string, std::less<>>& strings,
                     std::set<std::string, std::less<>>& others);

// True when value (the assigned text, trimmed) is a lone variable that is certainly not a
// String: a name with a numeric type suffix (n%, total#, counts%(i)), or a bare name that
// declarations has declared with another type (Dim Count As Integer). Everything else (a
// literal, an expression, a call, a member, a String variable such as Msg$, a name whose type
// is not known here) is handed over as it is written.
bool NeedsCopiedArgument(std::string_view value, Declarations* declarations);

}  // namespace quorva
