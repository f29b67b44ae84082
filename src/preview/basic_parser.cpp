#include "preview/basic_parser.h"

#include <optional>

#include "basic/text.h"
#include "preview/basic_statements.h"

namespace quorva::preview {

namespace {

// Reads the module-level statements and the procedures of one source.
class SourceParser {
 public:
  SourceParser(Program& program, int firstLine, int lineCount)
      : program_(program), first_(firstLine), count_(lineCount) {}

  void Run() {
    std::vector<RawStatement> body;
    Procedure* open = nullptr;
    std::optional<TypeDefinition> type;
    for (int i = first_; i < first_ + count_; ++i) {
      for (RawStatement& raw : Statements(i)) {
        TokenStream ts(raw.tokens, 0, raw.tokens.size() - 1);
        const std::string head = Head(raw);
        try {
          if (type) {
            if (head == "END TYPE") {
              program_.types[type->name] = std::move(*type);
              type.reset();
            } else {
              const Token& field = ts.ExpectName();
              type->fields.emplace_back(field.upper, AsClause(program_, ts, field.suffix));
            }
            continue;
          }
          if (open) {
            if (head == "END SUB" || head == "END FUNCTION") {
              if ((head == "END SUB") == open->isFunction)
                throw BasicError("Syntax error: " + head + " does not end this procedure");
              open->body = ParseProcedureBody(program_, body, *open);
              body.clear();
              open = nullptr;
            } else {
              body.push_back(std::move(raw));
            }
            continue;
          }
          open = ModuleStatement(ts, raw.line, head, type);
        } catch (const BasicError& error) {
          Fail(raw.line, error.what());
        }
      }
    }
    if (open)
      Fail(open->line, "Syntax error: the procedure has no End");
    if (type)
      Fail(first_ + count_ - 1, "Syntax error: End Type missing");
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& what) {
    throw CodeError(LineMessage(program_.lines[static_cast<std::size_t>(line)], what));
  }

  std::vector<RawStatement> Statements(int line) {
    const std::string& text = program_.lines[static_cast<std::size_t>(line)].text;
    const std::string trimmed = Trim(std::string(WithoutComment(text)));
    const std::string upper = UCase(trimmed);
    if (upper == "REM" || upper.starts_with("REM ") || upper.starts_with("REM\t"))
      return {};
    try {
      return SplitStatements(line, Tokenize(text));
    } catch (const BasicError& error) {
      Fail(line, error.what());
    }
  }

  // A statement outside the procedures; returns the procedure it opens, if any.
  Procedure* ModuleStatement(TokenStream& ts, int line, const std::string& head,
                             std::optional<TypeDefinition>& type) {
    if (head == "OPTION") {
      ts.Next();
      if (ts.Accept("EXPLICIT") || (ts.Accept("BASE") && ts.Next().kind == TokenKind::Number) ||
          (ts.Accept("COMPARE") && (ts.Accept("BINARY") || ts.Accept("TEXT")))) {
        ts.ExpectEnd();
        return nullptr;
      }
      throw BasicError("statement not known");
    }
    if (head == "ATTRIBUTE") {
      // A module's attributes (Attribute VB_Name = "QuorvaAPI") say nothing the code runs.
      ts.Next();
      ts.ExpectName();
      ts.Expect("=");
      ts.Expression();
      ts.ExpectEnd();
      return nullptr;
    }
    if (head == "PUBLIC" || head == "PRIVATE") {
      // The scope of a module's name: the preview runs every module in one program.
      ts.Next();
      if (ts.IsNext("TYPE") || ts.IsNext("DECLARE") || ts.IsNext("CONST") || ts.IsNext("SUB") ||
          ts.IsNext("FUNCTION") || ts.IsNext("STATIC"))
        return ModuleStatement(ts, line, ts.Peek().upper, type);
      ReadDeclarations(program_, ts, line, program_.moduleVariables);
      ts.ExpectEnd();
      return nullptr;
    }
    if (head == "TYPE") {
      ts.Next();
      type = TypeDefinition{ts.ExpectName().upper, {}};
      ts.ExpectEnd();
      return nullptr;
    }
    if (head == "DECLARE") {
      ts.Next();
      Declare(ts, line);
      return nullptr;
    }
    if (head == "GLOBAL" || head == "DIM" || head == "CONST") {
      ts.Next();
      if (head == "CONST" || ts.Accept("CONST"))
        ReadConstants(ts, line, program_.constants);
      else
        ReadDeclarations(program_, ts, line, program_.moduleVariables);
      ts.ExpectEnd();
      return nullptr;
    }
    ts.Accept("STATIC");
    if (ts.IsNext("SUB") || ts.IsNext("FUNCTION"))
      return Header(ts, line);
    throw BasicError("statement not known");
  }

  Procedure* Header(TokenStream& ts, int line) {
    Procedure proc;
    proc.isFunction = ts.Next().upper == "FUNCTION";
    const Token& name = ts.ExpectName();
    proc.name = name.upper;
    proc.spelled = name.spelled;
    proc.line = line;
    proc.params = Parameters(program_, ts);
    proc.returns = proc.isFunction ? AsClause(program_, ts, name.suffix) : DeclaredType{};
    ts.Accept("STATIC");
    ts.ExpectEnd();
    if (program_.procedures.contains(proc.name) || program_.declarations.contains(proc.name))
      throw BasicError("Duplicate definition of " + proc.spelled);
    auto [at, added] = program_.procedures.emplace(proc.name, std::move(proc));
    return &at->second;
  }

  void Declare(TokenStream& ts, int line) {
    Declaration decl;
    decl.isFunction = ts.Next().upper == "FUNCTION";
    const Token& name = ts.ExpectName();
    decl.name = name.upper;
    decl.line = line;
    ts.Expect("LIB");
    if (ts.Peek().kind != TokenKind::String)
      throw BasicError("Syntax error: a library name expected");
    decl.library = ts.Next().value.text;
    decl.entry = name.suffix ? name.spelled.substr(0, name.spelled.size() - 1) : name.spelled;
    if (ts.Accept("ALIAS")) {
      if (ts.Peek().kind != TokenKind::String)
        throw BasicError("Syntax error: an alias name expected");
      decl.entry = ts.Next().value.text;
    }
    decl.params = Parameters(program_, ts);
    decl.returns = decl.isFunction ? AsClause(program_, ts, name.suffix) : DeclaredType{};
    ts.ExpectEnd();
    if (program_.procedures.contains(decl.name) || program_.declarations.contains(decl.name))
      throw BasicError("Duplicate definition of " + name.spelled);
    program_.declarations.emplace(decl.name, std::move(decl));
  }

  Program& program_;
  int first_;
  int count_;
};

}  // namespace

std::string LineMessage(const SourceLine& line, const std::string& what) {
  std::string_view text = line.text;
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return "line " + std::to_string(line.number) + " of " + line.source + ": " + std::string(text) +
         ": " + what;
}

void ParseSource(Program& program, const std::string& source, const Lines& lines) {
  const int first = static_cast<int>(program.lines.size());
  int number = 0;
  for (const std::string& text : lines)
    program.lines.push_back({source, ++number, text});
  SourceParser(program, first, static_cast<int>(lines.size())).Run();
}

}  // namespace quorva::preview
