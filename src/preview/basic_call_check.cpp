#include "preview/basic_functions.h"
#include "preview/basic_parser.h"

namespace quorva::preview {

namespace {

// Every name called in an expression or a statement.
struct CallChecker {
  const Program& program;
  const std::function<bool(const std::string&)>& isKnownName;

  bool Known(const std::string& name) const {
    return program.procedures.contains(name) || program.declarations.contains(name) ||
           IsBuiltinFunction(name) || isKnownName(name);
  }

  void Check(const Expr* e, int line) const {
    if (!e)
      return;
    if (e->kind == Expr::Kind::Call && !e->object && !Known(e->name)) {
      throw CodeError(LineMessage(program.lines[static_cast<std::size_t>(line)],
                                  "Sub or Function not defined"));
    }
    Check(e->object.get(), line);
    Check(e->left.get(), line);
    Check(e->right.get(), line);
    for (const ExprPtr& arg : e->args)
      Check(arg.get(), line);
  }

  void Check(const PointArg& p, int line) const {
    Check(p.x.get(), line);
    Check(p.y.get(), line);
  }

  void Check(const Block& block) const {
    for (const Stmt& stmt : block)
      Check(stmt);
  }

  void Check(const Stmt& stmt) const {
    const int line = stmt.line;
    std::visit(
        [&](const auto& s) {
          using T = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<T, AssignStmt>) {
            Check(s.target.get(), line);
            Check(s.value.get(), line);
          } else if constexpr (std::is_same_v<T, CallStmt>) {
            if (s.call->kind == Expr::Kind::Name && !Known(s.call->name)) {
              throw CodeError(LineMessage(program.lines[static_cast<std::size_t>(line)],
                                          "Sub or Function not defined"));
            }
            Check(s.call.get(), line);
            for (const ExprPtr& arg : s.args)
              Check(arg.get(), line);
          } else if constexpr (std::is_same_v<T, LineStmt>) {
            Check(s.object.get(), line);
            Check(s.from, line);
            Check(s.to, line);
            Check(s.colour.get(), line);
          } else if constexpr (std::is_same_v<T, CircleStmt>) {
            for (const Expr* e : {s.object.get(), s.radius.get(), s.colour.get(), s.start.get(),
                                  s.end.get(), s.aspect.get()})
              Check(e, line);
            Check(s.centre, line);
          } else if constexpr (std::is_same_v<T, PSetStmt>) {
            Check(s.object.get(), line);
            Check(s.point, line);
            Check(s.colour.get(), line);
          } else if constexpr (std::is_same_v<T, PrintStmt>) {
            Check(s.object.get(), line);
            for (const PrintItem& item : s.items)
              Check(item.value.get(), line);
          } else if constexpr (std::is_same_v<T, IfStmt>) {
            for (const auto& [condition, body] : s.branches) {
              Check(condition.get(), line);
              Check(body);
            }
            Check(s.otherwise);
          } else if constexpr (std::is_same_v<T, ForStmt>) {
            for (const Expr* e : {s.counter.get(), s.from.get(), s.to.get(), s.step.get()})
              Check(e, line);
            Check(s.body);
          } else if constexpr (std::is_same_v<T, DoStmt>) {
            Check(s.preCondition.get(), line);
            Check(s.postCondition.get(), line);
            Check(s.body);
          }
        },
        stmt.body);
  }
};

}  // namespace

void CheckCalls(const Program& program,
                const std::function<bool(const std::string&)>& isKnownName) {
  const CallChecker checker{program, isKnownName};
  for (const auto& [name, proc] : program.procedures) {
    checker.Check(proc.body);
    for (const ConstantDecl& constant : proc.constants)
      checker.Check(constant.value.get(), constant.line);
  }
}

}  // namespace quorva::preview
