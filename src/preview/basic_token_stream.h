// Reading the tokens of one statement, and the expressions in them.
#pragma once

#include <string_view>
#include <vector>

#include "preview/basic_lexer.h"
#include "preview/basic_syntax.h"

namespace quorva::preview {

class TokenStream {
 public:
  TokenStream(const std::vector<Token>& tokens, std::size_t begin, std::size_t end)
      : tokens_(tokens), pos_(begin), end_(end) {}

  const Token& Peek(std::size_t ahead = 0) const;
  const Token& Next();
  bool AtEnd() const { return Peek().kind == TokenKind::End; }
  // True (and consumed) when the next token is the keyword or symbol.
  bool Accept(std::string_view upper);
  bool IsNext(std::string_view upper, std::size_t ahead = 0) const;
  // Consumes the keyword or symbol, or throws BasicError("Syntax error").
  void Expect(std::string_view upper);
  // A name and its suffix; throws when the next token is not a name.
  const Token& ExpectName();
  void ExpectEnd();
  std::size_t Position() const { return pos_; }

  ExprPtr Expression();
  // A name followed by any number of ".name", "!name" and "(arguments)" parts.
  ExprPtr Postfix();
  // Arguments up to the closing parenthesis (the opening one already read); an argument left
  // out is a Missing expression.
  std::vector<ExprPtr> Arguments();

 private:
  ExprPtr Imp();
  ExprPtr Eqv();
  ExprPtr Xor();
  ExprPtr Or();
  ExprPtr And();
  ExprPtr Not();
  ExprPtr Comparison();
  ExprPtr Concatenation();
  ExprPtr Additive();
  ExprPtr Modulo();
  ExprPtr IntegerDivision();
  ExprPtr Multiplicative();
  ExprPtr Negation();
  ExprPtr Power();
  ExprPtr Primary();

  const std::vector<Token>& tokens_;
  std::size_t pos_;
  std::size_t end_;
};

ExprPtr MakeBinary(std::string op, ExprPtr left, ExprPtr right);
ExprPtr MakeMissing();

}  // namespace quorva::preview
