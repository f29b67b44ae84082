// The parsed form of the Basic the interpreter runs: expressions, statements, procedures.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "preview/basic_value.h"

namespace quorva::preview {

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

struct Expr {
  enum class Kind {
    Literal,  // value
    Name,     // name (upper, no suffix), suffix
    Member,   // object.name
    Bang,     // object!name (a record set's field)
    Call,     // name(args) when object is null, else object.name(args)
    Unary,    // op ("-", "+", "NOT") of left
    Binary,   // left op right
    Missing,  // an argument left out (", ,")
  };
  Kind kind = Kind::Literal;
  Value value;
  std::string name;
  char suffix = 0;
  std::string op;
  ExprPtr object;
  ExprPtr left;
  ExprPtr right;
  std::vector<ExprPtr> args;
  bool parenthesized = false;  // written in parentheses: passed as a copy, never by reference
};

struct Stmt;
using Block = std::vector<Stmt>;

struct AssignStmt {
  ExprPtr target;
  ExprPtr value;
};
// A procedure called as a statement: Call X(a), X a, b, or obj.Method a.
struct CallStmt {
  ExprPtr call;               // a Name, Member or Call expression
  std::vector<ExprPtr> args;  // the arguments when they are not in the expression
};
struct PointArg {
  bool given = false;
  bool step = false;
  ExprPtr x;
  ExprPtr y;
};
struct LineStmt {
  ExprPtr object;  // null: the form the code belongs to
  PointArg from;
  PointArg to;
  ExprPtr colour;  // may be null
  int box = 0;     // 0 a line, 1 B, 2 BF
};
struct CircleStmt {
  ExprPtr object;
  PointArg centre;
  ExprPtr radius;
  ExprPtr colour;
  ExprPtr start;
  ExprPtr end;
  ExprPtr aspect;
};
struct PSetStmt {
  ExprPtr object;
  PointArg point;
  ExprPtr colour;
};
struct PrintItem {
  ExprPtr value;
  char separator = 0;  // ';', ',' or 0 after the item
};
struct PrintStmt {
  ExprPtr object;
  std::vector<PrintItem> items;
};
struct IfStmt {
  std::vector<std::pair<ExprPtr, Block>> branches;
  Block otherwise;
};
struct ForStmt {
  ExprPtr counter;
  ExprPtr from;
  ExprPtr to;
  ExprPtr step;  // may be null
  Block body;
};
struct DoStmt {
  enum class Test { None, While, Until };
  Test preTest = Test::None;
  ExprPtr preCondition;
  Test postTest = Test::None;
  ExprPtr postCondition;
  Block body;
};
struct ExitStmt {
  enum class What { Sub, Function, Do, For } what = What::Sub;
};
// Dim, Static and Const are taken when a procedure starts; in the body they do nothing.
struct DeclarationStmt {};

using StmtBody = std::variant<AssignStmt, CallStmt, LineStmt, CircleStmt, PSetStmt, PrintStmt,
                              IfStmt, ForStmt, DoStmt, ExitStmt, DeclarationStmt>;

struct Stmt {
  int line = 0;  // index into Program::lines
  StmtBody body;
};

struct VariableDecl {
  std::string name;  // upper, no suffix
  DeclaredType type;
  int line = 0;
};

struct ConstantDecl {
  std::string name;
  ExprPtr value;
  int line = 0;
};

struct Parameter {
  std::string name;
  DeclaredType type;
  bool byVal = false;
};

struct Procedure {
  std::string name;  // upper
  std::string spelled;
  bool isFunction = false;
  DeclaredType returns;
  std::vector<Parameter> params;
  std::vector<VariableDecl> locals;
  std::vector<VariableDecl> statics;
  std::vector<ConstantDecl> constants;
  Block body;
  int line = 0;
};

// A function of a library, declared with Declare.
struct Declaration {
  std::string name;   // upper
  std::string entry;  // the library's name of the function, as its Alias or name spells it
  bool isFunction = false;
  DeclaredType returns;
  std::vector<Parameter> params;
  std::string library;
  int line = 0;
};

struct TypeDefinition {
  std::string name;
  std::vector<std::pair<std::string, DeclaredType>> fields;
};

// One line of the sources, for messages.
struct SourceLine {
  std::string source;  // what the lines are ("the generated code")
  int number = 0;      // 1-based within that source
  std::string text;
};

struct Program {
  std::vector<SourceLine> lines;
  std::map<std::string, Procedure> procedures;
  std::map<std::string, Declaration> declarations;
  std::map<std::string, TypeDefinition> types;
  std::vector<ConstantDecl> constants;  // module-level and Global Const, in order
  std::vector<VariableDecl> moduleVariables;
  bool optionExplicit = false;  // of the form module the generated code goes into
};

}  // namespace quorva::preview
