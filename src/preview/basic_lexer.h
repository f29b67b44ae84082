// The tokens of one line of Basic.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "preview/basic_value.h"

namespace quorva::preview {

enum class TokenKind {
  Identifier,  // upper holds the name upper-cased, suffix its type character (or 0)
  Number,      // value holds the literal
  String,      // value holds the text
  Symbol,      // upper holds the symbol: ( ) , ; : + - * / \ ^ & = < > <= >= <> . !
  End,
};

struct Token {
  TokenKind kind = TokenKind::End;
  std::string upper;
  std::string spelled;  // as written
  char suffix = 0;
  Value value;
  bool spaceBefore = false;
};

// Splits one line into tokens, ending with an End token. A comment ("'" outside a string)
// ends the line. Throws BasicError for a character Basic does not know or an open string.
std::vector<Token> Tokenize(std::string_view line);

// The line without its comment.
std::string_view WithoutComment(std::string_view line);

}  // namespace quorva::preview
