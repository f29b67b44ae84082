#include "preview/basic_statements.h"

#include <set>

#include "basic/text.h"
#include "preview/basic_parser.h"

namespace quorva::preview {

namespace {

// Statements of Basic that this interpreter does not run: they are errors, never skipped.
const std::set<std::string>& UnknownStatementWords() {
  static const std::set<std::string> words = {
      "SELECT",      "CASE",   "GOTO",   "GOSUB",  "ON",     "RETURN", "REDIM",     "ERASE",
      "OPEN",        "CLOSE",  "INPUT",  "WRITE",  "GET",    "PUT",    "SEEK",      "LOCK",
      "UNLOCK",      "KILL",   "NAME",   "MKDIR",  "RMDIR",  "CHDIR",  "CHDRIVE",   "FILECOPY",
      "END",         "STOP",   "RESUME", "ERROR",  "LOAD",   "UNLOAD", "RANDOMIZE", "SENDKEYS",
      "APPACTIVATE", "WITH",   "LSET",   "RSET",   "MID",    "DATE",   "TIME",      "BEEP",
      "DEFINT",      "DEFLNG", "DEFSNG", "DEFDBL", "DEFSTR", "DEFVAR", "DOEVENTS",  "SHELL",
  };
  return words;
}

// Methods a statement can call on a form or picture box besides the drawing ones.
const std::set<std::string>& StatementMethods() {
  static const std::set<std::string> methods = {"CLS", "REFRESH"};
  return methods;
}

bool IsGraphicsMethod(const std::string& upper) {
  return upper == "LINE" || upper == "CIRCLE" || upper == "PSET" || upper == "PRINT";
}

class ProcedureParser {
 public:
  ProcedureParser(const Program& program, const std::vector<RawStatement>& raw, Procedure& proc)
      : program_(program), raw_(raw), proc_(proc) {}

  Block Body() {
    Block block = ParseBlock({});
    if (pos_ < raw_.size())
      Fail(raw_[pos_].line, "Syntax error: " + Head(raw_[pos_]) + " without a block");
    return block;
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& what) {
    throw CodeError(LineMessage(program_.lines[static_cast<std::size_t>(line)], what));
  }

  // The statements up to one of the terminators; closing names the one to report missing.
  Block ParseBlock(const std::set<std::string>& terminators, const std::string& closing = {}) {
    Block block;
    while (pos_ < raw_.size()) {
      const RawStatement& raw = raw_[pos_];
      const std::string head = Head(raw);
      if (terminators.contains(head))
        return block;
      if (head == "END IF" || head == "ELSE" || head == "ELSEIF" || head == "LOOP" ||
          head == "NEXT" || head == "WEND")
        Fail(raw.line, "Syntax error: " + head + " without a block");
      try {
        block.push_back(Statement());
      } catch (const BasicError& error) {
        Fail(raw.line, error.what());
      }
    }
    if (!terminators.empty()) {
      const int line = raw_.empty() ? proc_.line : raw_.back().line;
      Fail(line, "Syntax error: " + closing + " missing");
    }
    return block;
  }

  Stmt Statement() {
    const RawStatement& raw = raw_[pos_];
    TokenStream ts(raw.tokens, 0, raw.tokens.size() - 1);
    const std::string head = Head(raw);
    if (head == "IF")
      return If(ts);
    if (head == "FOR")
      return For(ts);
    if (head == "DO")
      return Do(ts);
    if (head == "WHILE")
      return While(ts);
    ++pos_;
    Stmt stmt = Simple(ts, raw.line);
    ts.ExpectEnd();
    return stmt;
  }

  Stmt If(TokenStream& ts) {
    const int line = raw_[pos_].line;
    ts.Expect("IF");
    ExprPtr condition = ts.Expression();
    ts.Expect("THEN");
    IfStmt stmt;
    ++pos_;
    if (!ts.AtEnd()) {
      // The single-line form: statements after Then, and after Else.
      stmt.branches.emplace_back(std::move(condition), SingleLineStatements(ts, line, true));
      if (ts.Accept("ELSE"))
        stmt.otherwise = SingleLineStatements(ts, line, false);
      ts.ExpectEnd();
      return {line, std::move(stmt)};
    }
    Block body = ParseBlock({"ELSEIF", "ELSE", "END IF"}, "END IF");
    stmt.branches.emplace_back(std::move(condition), std::move(body));
    for (;;) {
      const RawStatement& raw = raw_[pos_];
      TokenStream end(raw.tokens, 0, raw.tokens.size() - 1);
      const std::string head = Head(raw);
      ++pos_;
      if (head == "END IF") {
        end.Expect("END");
        end.Expect("IF");
        end.ExpectEnd();
        return {line, std::move(stmt)};
      }
      if (head == "ELSE") {
        end.Expect("ELSE");
        end.ExpectEnd();
        stmt.otherwise = ParseBlock({"END IF"}, "END IF");
        continue;
      }
      end.Expect("ELSEIF");
      ExprPtr next = end.Expression();
      end.Expect("THEN");
      end.ExpectEnd();
      Block branch = ParseBlock({"ELSEIF", "ELSE", "END IF"}, "END IF");
      stmt.branches.emplace_back(std::move(next), std::move(branch));
    }
  }

  Block SingleLineStatements(TokenStream& ts, int line, bool stopAtElse) {
    Block block;
    for (;;) {
      if (ts.Peek().kind == TokenKind::Number)
        throw BasicError("line numbers are not interpreted");
      block.push_back(Simple(ts, line));
      if (ts.Accept(":"))
        continue;
      if (ts.AtEnd() || (stopAtElse && ts.IsNext("ELSE")))
        return block;
      throw BasicError("Syntax error: unexpected " + ts.Peek().spelled);
    }
  }

  Stmt For(TokenStream& ts) {
    const int line = raw_[pos_].line;
    ts.Expect("FOR");
    ForStmt stmt;
    stmt.counter = ts.Postfix();
    ts.Expect("=");
    stmt.from = ts.Expression();
    ts.Expect("TO");
    stmt.to = ts.Expression();
    if (ts.Accept("STEP"))
      stmt.step = ts.Expression();
    ts.ExpectEnd();
    ++pos_;
    stmt.body = ParseBlock({"NEXT"}, "NEXT");
    const RawStatement& next = raw_[pos_++];
    TokenStream end(next.tokens, 0, next.tokens.size() - 1);
    end.Expect("NEXT");
    if (!end.AtEnd())
      end.Postfix();
    end.ExpectEnd();
    return {line, std::move(stmt)};
  }

  static void LoopTest(TokenStream& ts, DoStmt::Test& test, ExprPtr& condition) {
    if (ts.Accept("WHILE"))
      test = DoStmt::Test::While;
    else if (ts.Accept("UNTIL"))
      test = DoStmt::Test::Until;
    else
      return;
    condition = ts.Expression();
  }

  Stmt Do(TokenStream& ts) {
    const int line = raw_[pos_].line;
    ts.Expect("DO");
    DoStmt stmt;
    LoopTest(ts, stmt.preTest, stmt.preCondition);
    ts.ExpectEnd();
    ++pos_;
    stmt.body = ParseBlock({"LOOP"}, "LOOP");
    const RawStatement& loop = raw_[pos_++];
    TokenStream end(loop.tokens, 0, loop.tokens.size() - 1);
    end.Expect("LOOP");
    LoopTest(end, stmt.postTest, stmt.postCondition);
    end.ExpectEnd();
    return {line, std::move(stmt)};
  }

  Stmt While(TokenStream& ts) {
    const int line = raw_[pos_].line;
    ts.Expect("WHILE");
    DoStmt stmt;
    stmt.preTest = DoStmt::Test::While;
    stmt.preCondition = ts.Expression();
    ts.ExpectEnd();
    ++pos_;
    stmt.body = ParseBlock({"WEND"}, "WEND");
    const RawStatement& wend = raw_[pos_++];
    TokenStream end(wend.tokens, 0, wend.tokens.size() - 1);
    end.Expect("WEND");
    end.ExpectEnd();
    return {line, std::move(stmt)};
  }

  // One statement that is not a block; it ends at the end, at ":" or at Else.
  Stmt Simple(TokenStream& ts, int line) {
    const Token& first = ts.Peek();
    if (first.kind != TokenKind::Identifier)
      throw BasicError("statement not known");
    const std::string word = first.suffix == 0 ? first.upper : std::string();
    if (word == "DIM" || word == "STATIC") {
      ts.Next();
      Declarations(ts, line, word == "STATIC" ? proc_.statics : proc_.locals);
      return {line, DeclarationStmt{}};
    }
    if (word == "CONST") {
      ts.Next();
      Constants(ts, line, proc_.constants);
      return {line, DeclarationStmt{}};
    }
    if (word == "EXIT") {
      ts.Next();
      ExitStmt stmt;
      if (ts.Accept("SUB"))
        stmt.what = ExitStmt::What::Sub;
      else if (ts.Accept("FUNCTION"))
        stmt.what = ExitStmt::What::Function;
      else if (ts.Accept("DO"))
        stmt.what = ExitStmt::What::Do;
      else if (ts.Accept("FOR"))
        stmt.what = ExitStmt::What::For;
      else
        throw BasicError("statement not known");
      return {line, stmt};
    }
    if (word == "CALL") {
      ts.Next();
      CallStmt stmt;
      stmt.call = ts.Postfix();
      return {line, std::move(stmt)};
    }
    if (word == "LET" || word == "SET") {
      ts.Next();
      AssignStmt stmt;
      stmt.target = ts.Postfix();
      ts.Expect("=");
      stmt.value = ts.Expression();
      return {line, std::move(stmt)};
    }
    if (IsGraphicsMethod(word))
      return Graphics(ts, line, nullptr, word);
    if (UnknownStatementWords().contains(word))
      throw BasicError("statement not known");
    return NamedStatement(ts, line);
  }

  // A statement that begins with a name: an assignment, a drawing method of an object, or a
  // call of a procedure or method.
  Stmt NamedStatement(TokenStream& ts, int line) {
    const Token& first = ts.ExpectName();
    auto e = std::make_unique<Expr>();
    e->kind = Expr::Kind::Name;
    e->name = first.upper;
    e->suffix = first.suffix;
    for (;;) {
      if (ts.IsNext(".") && ts.Peek(1).kind == TokenKind::Identifier &&
          IsGraphicsMethod(ts.Peek(1).upper) && ts.Peek(1).suffix == 0 && !ts.IsNext("=", 2)) {
        ts.Next();
        const std::string method = ts.Next().upper;
        return Graphics(ts, line, std::move(e), method);
      }
      if (ts.IsNext(".") || ts.IsNext("!")) {
        const bool bang = ts.Next().upper == "!";
        const Token& member = ts.ExpectName();
        auto next = std::make_unique<Expr>();
        next->kind = bang ? Expr::Kind::Bang : Expr::Kind::Member;
        next->name = member.upper;
        next->suffix = member.suffix;
        next->object = std::move(e);
        e = std::move(next);
      } else if (ts.IsNext("(") && !ts.Peek().spaceBefore) {
        ts.Next();
        auto call = std::make_unique<Expr>();
        call->kind = Expr::Kind::Call;
        call->name = e->name;
        call->suffix = e->suffix;
        call->object = std::move(e->object);
        call->args = ts.Arguments();
        e = std::move(call);
      } else {
        break;
      }
    }
    if (ts.Accept("=")) {
      AssignStmt stmt;
      stmt.target = std::move(e);
      stmt.value = ts.Expression();
      return {line, std::move(stmt)};
    }
    // A call without Call: the arguments follow without parentheses.
    if (e->kind == Expr::Kind::Member && !StatementMethods().contains(e->name))
      throw BasicError("statement not known");
    if (e->kind == Expr::Kind::Bang)
      throw BasicError("statement not known");
    CallStmt stmt;
    stmt.call = std::move(e);
    if (!ts.AtEnd() && !ts.IsNext(":") && !ts.IsNext("ELSE")) {
      for (;;) {
        stmt.args.push_back(ts.Expression());
        if (!ts.Accept(","))
          break;
      }
    }
    return {line, std::move(stmt)};
  }

  static PointArg Point(TokenStream& ts) {
    PointArg point;
    point.given = true;
    point.step = ts.Accept("STEP");
    ts.Expect("(");
    point.x = ts.Expression();
    ts.Expect(",");
    point.y = ts.Expression();
    ts.Expect(")");
    return point;
  }

  // An optional argument of a drawing method: nothing before the next "," or the end.
  static ExprPtr Optional(TokenStream& ts) {
    if (ts.AtEnd() || ts.IsNext(",") || ts.IsNext(":") || ts.IsNext("ELSE"))
      return nullptr;
    return ts.Expression();
  }

  Stmt Graphics(TokenStream& ts, int line, ExprPtr object, const std::string& method) {
    if (!object)
      ts.Next();  // the method's own word
    if (method == "LINE") {
      LineStmt stmt;
      stmt.object = std::move(object);
      if (ts.IsNext("STEP") || ts.IsNext("("))
        stmt.from = Point(ts);
      ts.Expect("-");
      stmt.to = Point(ts);
      if (ts.Accept(",")) {
        stmt.colour = Optional(ts);
        if (ts.Accept(",")) {
          if (ts.Accept("B"))
            stmt.box = 1;
          else if (ts.Accept("BF"))
            stmt.box = 2;
          else
            throw BasicError("Syntax error: B or BF expected");
        }
      }
      return {line, std::move(stmt)};
    }
    if (method == "CIRCLE") {
      CircleStmt stmt;
      stmt.object = std::move(object);
      stmt.centre = Point(ts);
      ts.Expect(",");
      stmt.radius = ts.Expression();
      ExprPtr* rest[] = {&stmt.colour, &stmt.start, &stmt.end, &stmt.aspect};
      for (ExprPtr* arg : rest) {
        if (!ts.Accept(","))
          break;
        *arg = Optional(ts);
      }
      return {line, std::move(stmt)};
    }
    if (method == "PSET") {
      PSetStmt stmt;
      stmt.object = std::move(object);
      stmt.point = Point(ts);
      if (ts.Accept(","))
        stmt.colour = Optional(ts);
      return {line, std::move(stmt)};
    }
    PrintStmt stmt;
    stmt.object = std::move(object);
    while (!ts.AtEnd() && !ts.IsNext(":") && !ts.IsNext("ELSE")) {
      PrintItem item;
      if (!ts.IsNext(";") && !ts.IsNext(","))
        item.value = ts.Expression();
      if (ts.Accept(";"))
        item.separator = ';';
      else if (ts.Accept(","))
        item.separator = ',';
      const bool more = item.separator != 0;
      stmt.items.push_back(std::move(item));
      if (!more)
        break;
    }
    return {line, std::move(stmt)};
  }

  void Declarations(TokenStream& ts, int line, std::vector<VariableDecl>& into);
  void Constants(TokenStream& ts, int line, std::vector<ConstantDecl>& into);

  const Program& program_;
  const std::vector<RawStatement>& raw_;
  Procedure& proc_;
  std::size_t pos_ = 0;
};

void ProcedureParser::Declarations(TokenStream& ts, int line, std::vector<VariableDecl>& into) {
  ReadDeclarations(program_, ts, line, into);
  for (const VariableDecl& decl : into) {
    for (const Parameter& param : proc_.params) {
      if (param.name == decl.name)
        throw BasicError("Duplicate definition");
    }
  }
}

void ProcedureParser::Constants(TokenStream& ts, int line, std::vector<ConstantDecl>& into) {
  ReadConstants(ts, line, into);
}

}  // namespace

std::vector<RawStatement> SplitStatements(int line, const std::vector<Token>& tokens) {
  std::vector<RawStatement> out;
  std::size_t i = 0;
  const auto finish = [&](std::size_t from, std::size_t to) {
    if (from >= to)
      return;
    RawStatement raw{line,
                     {tokens.begin() + static_cast<std::ptrdiff_t>(from),
                      tokens.begin() + static_cast<std::ptrdiff_t>(to)}};
    raw.tokens.push_back(Token{});
    out.push_back(std::move(raw));
  };
  const std::size_t end = tokens.size() - 1;  // the End token
  while (i < end) {
    const std::size_t start = i;
    const Token& first = tokens[i];
    if (first.kind == TokenKind::Identifier && first.upper == "IF" && first.suffix == 0) {
      // A block If is alone on its line; a single-line If takes the rest of the line, with
      // the statements after its Then and its Else.
      finish(start, end);
      return out;
    }
    while (i < end && !(tokens[i].kind == TokenKind::Symbol && tokens[i].upper == ":"))
      ++i;
    finish(start, i);
    if (i < end)
      ++i;  // the ":"
  }
  return out;
}

std::string Head(const RawStatement& raw) {
  const auto word = [&](std::size_t at) -> std::string {
    const Token& t = raw.tokens[at];
    return t.kind == TokenKind::Identifier ? t.upper : std::string();
  };
  std::string head = word(0);
  if ((head == "END" || head == "EXIT") && raw.tokens.size() > 2)
    head += " " + word(1);
  return head;
}

DeclaredType AsClause(const Program& program, TokenStream& ts, char suffix) {
  if (!ts.Accept("AS"))
    return TypeOfSuffix(suffix);
  ts.Accept("NEW");
  const std::string type = ts.ExpectName().upper;
  if (type == "STRING" && ts.Accept("*"))
    ts.Next();  // a fixed-length string is held as a string
  return TypeNamed(type, program.types.contains(type));
}

void ReadDeclarations(const Program& program, TokenStream& ts, int line,
                      std::vector<VariableDecl>& into) {
  ts.Accept("SHARED");
  for (;;) {
    const Token& name = ts.ExpectName();
    if (ts.IsNext("("))
      throw BasicError("arrays are not interpreted");
    VariableDecl decl{name.upper, AsClause(program, ts, name.suffix), line};
    for (const VariableDecl& other : into) {
      if (other.name == decl.name)
        throw BasicError("Duplicate definition");
    }
    into.push_back(std::move(decl));
    if (!ts.Accept(","))
      return;
  }
}

void ReadConstants(TokenStream& ts, int line, std::vector<ConstantDecl>& into) {
  for (;;) {
    const Token& name = ts.ExpectName();
    ts.Expect("=");
    into.push_back({name.upper, ts.Expression(), line});
    if (!ts.Accept(","))
      return;
  }
}

std::vector<Parameter> Parameters(const Program& program, TokenStream& ts) {
  std::vector<Parameter> params;
  if (!ts.Accept("("))
    return params;
  if (ts.Accept(")"))
    return params;
  for (;;) {
    Parameter param;
    param.byVal = ts.Accept("BYVAL");
    if (!param.byVal)
      ts.Accept("BYREF");
    const Token& name = ts.ExpectName();
    param.name = name.upper;
    if (ts.Accept("(")) {
      ts.Expect(")");
      throw BasicError("array parameters are not interpreted");
    }
    param.type = AsClause(program, ts, name.suffix);
    params.push_back(std::move(param));
    if (ts.Accept(")"))
      return params;
    ts.Expect(",");
  }
}

Block ParseProcedureBody(const Program& program, const std::vector<RawStatement>& body,
                         Procedure& proc) {
  ProcedureParser parser(program, body, proc);
  return parser.Body();
}

}  // namespace quorva::preview
