// Reading the sources of the generated code into a Program.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/lines.h"
#include "preview/basic_syntax.h"

namespace quorva::preview {

// Code that cannot be interpreted; the message names the line and its text.
struct CodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "line N of SOURCE: TEXT: what" for a line of the program.
std::string LineMessage(const SourceLine& line, const std::string& what);

// Adds a source's declarations and procedures to the program. source says what the lines
// are, for messages. Throws CodeError for a statement it does not know or cannot read.
void ParseSource(Program& program, const std::string& source, const Lines& lines);

// Checks that every procedure called by name exists: a procedure, a declared function, a
// built-in function, or a name the caller knows (isKnownName: the form's controls). Throws
// CodeError naming the first line that calls something else.
void CheckCalls(const Program& program, const std::function<bool(const std::string&)>& isKnownName);

}  // namespace quorva::preview
