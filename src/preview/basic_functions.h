// Basic's built-in functions (Len, Left$, Mid$, Str$, Val, Int, Chr$...).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "preview/basic_value.h"

namespace quorva::preview {

// True when name (upper, without its type character) is a built-in function.
bool IsBuiltinFunction(const std::string& name);

// Calls the built-in function; nullopt when there is none of that name. Throws BasicError
// for wrong arguments ("Illegal function call", "Type mismatch").
std::optional<Value> CallBuiltinFunction(const std::string& name, const std::vector<Value>& args);

}  // namespace quorva::preview
