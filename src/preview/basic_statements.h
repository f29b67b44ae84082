// Reading the statements of procedures: the pieces of the program reader that work on
// one statement or one procedure's body.
#pragma once

#include <string>
#include <vector>

#include "preview/basic_lexer.h"
#include "preview/basic_syntax.h"
#include "preview/basic_token_stream.h"

namespace quorva::preview {

// One statement of a line (lines split at ":"; a single-line If keeps the rest of its line).
struct RawStatement {
  int line = 0;
  std::vector<Token> tokens;  // ending with an End token
};

// Splits one line's tokens into statements at ":"; a single-line If keeps the rest of its line.
std::vector<RawStatement> SplitStatements(int line, const std::vector<Token>& tokens);

// The words a statement begins with, for recognising block ends ("END IF", "LOOP").
std::string Head(const RawStatement& raw);

// The type of an As clause after a name, or of the name's type character.
DeclaredType AsClause(const Program& program, TokenStream& ts, char suffix);
// The names of a Dim, Static or Global statement; a name declared twice is an error.
void ReadDeclarations(const Program& program, TokenStream& ts, int line,
                      std::vector<VariableDecl>& into);
// The names and values of a Const statement.
void ReadConstants(TokenStream& ts, int line, std::vector<ConstantDecl>& into);
// A procedure's or declaration's parameter list, when one follows.
std::vector<Parameter> Parameters(const Program& program, TokenStream& ts);

// The body of a procedure from its statements; throws CodeError naming the line.
Block ParseProcedureBody(const Program& program, const std::vector<RawStatement>& body,
                         Procedure& proc);

}  // namespace quorva::preview
