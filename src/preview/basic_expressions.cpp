#include "preview/basic_token_stream.h"

namespace quorva::preview {

namespace {

const Token& EndToken() {
  static const Token end;
  return end;
}

}  // namespace

ExprPtr MakeBinary(std::string op, ExprPtr left, ExprPtr right) {
  auto e = std::make_unique<Expr>();
  e->kind = Expr::Kind::Binary;
  e->op = std::move(op);
  e->left = std::move(left);
  e->right = std::move(right);
  return e;
}

ExprPtr MakeMissing() {
  auto e = std::make_unique<Expr>();
  e->kind = Expr::Kind::Missing;
  return e;
}

const Token& TokenStream::Peek(std::size_t ahead) const {
  const std::size_t at = pos_ + ahead;
  if (at >= end_)
    return EndToken();
  return tokens_[at];
}

const Token& TokenStream::Next() {
  const Token& token = Peek();
  if (pos_ < end_)
    ++pos_;
  return token;
}

bool TokenStream::IsNext(std::string_view upper, std::size_t ahead) const {
  const Token& token = Peek(ahead);
  return (token.kind == TokenKind::Symbol ||
          (token.kind == TokenKind::Identifier && token.suffix == 0)) &&
         token.upper == upper;
}

bool TokenStream::Accept(std::string_view upper) {
  if (!IsNext(upper))
    return false;
  Next();
  return true;
}

void TokenStream::Expect(std::string_view upper) {
  if (!Accept(upper))
    throw BasicError("Syntax error: " + std::string(upper) + " expected");
}

const Token& TokenStream::ExpectName() {
  if (Peek().kind != TokenKind::Identifier)
    throw BasicError("Syntax error: a name expected");
  return Next();
}

void TokenStream::ExpectEnd() {
  if (!AtEnd())
    throw BasicError("Syntax error: unexpected " + Peek().spelled);
}

ExprPtr TokenStream::Expression() {
  return Imp();
}

ExprPtr TokenStream::Imp() {
  ExprPtr e = Eqv();
  while (Accept("IMP"))
    e = MakeBinary("IMP", std::move(e), Eqv());
  return e;
}

ExprPtr TokenStream::Eqv() {
  ExprPtr e = Xor();
  while (Accept("EQV"))
    e = MakeBinary("EQV", std::move(e), Xor());
  return e;
}

ExprPtr TokenStream::Xor() {
  ExprPtr e = Or();
  while (Accept("XOR"))
    e = MakeBinary("XOR", std::move(e), Or());
  return e;
}

ExprPtr TokenStream::Or() {
  ExprPtr e = And();
  while (Accept("OR"))
    e = MakeBinary("OR", std::move(e), And());
  return e;
}

ExprPtr TokenStream::And() {
  ExprPtr e = Not();
  while (Accept("AND"))
    e = MakeBinary("AND", std::move(e), Not());
  return e;
}

ExprPtr TokenStream::Not() {
  if (Accept("NOT")) {
    auto e = std::make_unique<Expr>();
    e->kind = Expr::Kind::Unary;
    e->op = "NOT";
    e->left = Not();
    return e;
  }
  return Comparison();
}

ExprPtr TokenStream::Comparison() {
  ExprPtr e = Concatenation();
  for (;;) {
    std::string op;
    for (std::string_view candidate : {"=", "<>", "<", ">", "<=", ">="}) {
      if (IsNext(candidate))
        op = candidate;
    }
    if (op.empty())
      return e;
    Next();
    e = MakeBinary(op, std::move(e), Concatenation());
  }
}

ExprPtr TokenStream::Concatenation() {
  ExprPtr e = Additive();
  while (Accept("&"))
    e = MakeBinary("&", std::move(e), Additive());
  return e;
}

ExprPtr TokenStream::Additive() {
  ExprPtr e = Modulo();
  for (;;) {
    if (Accept("+"))
      e = MakeBinary("+", std::move(e), Modulo());
    else if (Accept("-"))
      e = MakeBinary("-", std::move(e), Modulo());
    else
      return e;
  }
}

ExprPtr TokenStream::Modulo() {
  ExprPtr e = IntegerDivision();
  while (Accept("MOD"))
    e = MakeBinary("MOD", std::move(e), IntegerDivision());
  return e;
}

ExprPtr TokenStream::IntegerDivision() {
  ExprPtr e = Multiplicative();
  while (Accept("\\"))
    e = MakeBinary("\\", std::move(e), Multiplicative());
  return e;
}

ExprPtr TokenStream::Multiplicative() {
  ExprPtr e = Negation();
  for (;;) {
    if (Accept("*"))
      e = MakeBinary("*", std::move(e), Negation());
    else if (Accept("/"))
      e = MakeBinary("/", std::move(e), Negation());
    else
      return e;
  }
}

ExprPtr TokenStream::Negation() {
  for (std::string_view sign : {"-", "+"}) {
    if (Accept(sign)) {
      auto e = std::make_unique<Expr>();
      e->kind = Expr::Kind::Unary;
      e->op = std::string(sign);
      e->left = Negation();
      return e;
    }
  }
  return Power();
}

ExprPtr TokenStream::Power() {
  ExprPtr e = Primary();
  while (Accept("^")) {
    ExprPtr exponent;
    if (IsNext("-") || IsNext("+")) {
      exponent = std::make_unique<Expr>();
      exponent->kind = Expr::Kind::Unary;
      exponent->op = Next().upper;
      exponent->left = Primary();
    } else {
      exponent = Primary();
    }
    e = MakeBinary("^", std::move(e), std::move(exponent));
  }
  return e;
}

ExprPtr TokenStream::Primary() {
  const Token& token = Peek();
  if (token.kind == TokenKind::Number || token.kind == TokenKind::String) {
    Next();
    auto e = std::make_unique<Expr>();
    e->kind = Expr::Kind::Literal;
    e->value = token.value;
    return e;
  }
  if (Accept("(")) {
    ExprPtr e = Expression();
    Expect(")");
    e->parenthesized = true;
    return e;
  }
  if (token.kind == TokenKind::Identifier)
    return Postfix();
  throw BasicError(token.kind == TokenKind::End ? "Syntax error: an expression expected"
                                                : "Syntax error: unexpected " + token.spelled);
}

ExprPtr TokenStream::Postfix() {
  const Token& first = ExpectName();
  auto e = std::make_unique<Expr>();
  e->kind = Expr::Kind::Name;
  e->name = first.upper;
  e->suffix = first.suffix;
  for (;;) {
    if (IsNext("(")) {
      Next();
      auto call = std::make_unique<Expr>();
      call->kind = Expr::Kind::Call;
      if (e->kind == Expr::Kind::Name || e->kind == Expr::Kind::Member) {
        call->name = e->name;
        call->suffix = e->suffix;
        call->object = std::move(e->object);
      } else {
        throw BasicError("Syntax error: unexpected (");
      }
      call->args = Arguments();
      e = std::move(call);
    } else if (IsNext(".") || IsNext("!")) {
      const bool bang = Next().upper == "!";
      const Token& member = ExpectName();
      auto next = std::make_unique<Expr>();
      next->kind = bang ? Expr::Kind::Bang : Expr::Kind::Member;
      next->name = member.upper;
      next->suffix = member.suffix;
      next->object = std::move(e);
      e = std::move(next);
    } else {
      return e;
    }
  }
}

std::vector<ExprPtr> TokenStream::Arguments() {
  std::vector<ExprPtr> args;
  if (Accept(")"))
    return args;
  for (;;) {
    if (IsNext(",") || IsNext(")"))
      args.push_back(MakeMissing());
    else
      args.push_back(Expression());
    if (Accept(")"))
      return args;
    Expect(",");
  }
}

}  // namespace quorva::preview
