/*
 * Runs a parsed Program by walking its statement trees. Runtime::Call binds the arguments in a
 * Frame, Run adds the result, locals, statics and constants, and Execute sends each statement to a
 * Do overload, which evaluates expressions through Eval and may come back to Run by way of Invoke.
 * Variables are shared Slots, so a frame, the module and a by-reference parameter can hold the
 * same one. Exits travel up as Flow values, while a BasicError rises until a handler that knows a
 * line turns it into a CodeError.
 */
#include "preview/basic_runtime.h"

#include <cmath>
#include <cstdint>

#include "preview/basic_functions.h"
#include "preview/basic_operators.h"
#include "preview/basic_parser.h"

namespace quorva::preview {

namespace {

// A variable or constant with its declared type. An Empty type means none was declared, so Store
// lets a record in unconverted.
struct Slot {
  Value value;
  DeclaredType type;
  bool constant = false;
};
using SlotPtr = std::shared_ptr<Slot>;

// Tells why a block stopped. Normal means it ran to its end; another value is passed up through
// the enclosing blocks until the matching loop or Run absorbs it.
enum class Flow { Normal, ExitSub, ExitFunction, ExitDo, ExitFor };

// The variables of one running procedure. A slot here may also belong to the caller, when passed
// by reference, or to the kept statics.
struct Frame {
  const Procedure* proc = nullptr;  // null while the module's constants are worked out
  std::map<std::string, SlotPtr> vars;
};

}  // namespace

struct Runtime::Impl {
  // Holds program and environment by reference, so both must outlive the runtime. Module variables
  // come first and constants follow in order, so a constant can use those before it. Any variable
  // a constant's expression creates implicitly lands in moduleFrame and is gone after
  // construction.
  Impl(const Program& p, Environment& e, RunLimits l) : program(p), env(e), limits(l) {
    Frame moduleFrame;
    for (const VariableDecl& decl : program.moduleVariables)
      module[decl.name] = NewSlot(decl.type);
    for (const ConstantDecl& constant : program.constants) {
      try {
        auto slot = std::make_shared<Slot>(Slot{Eval(*constant.value, moduleFrame), {}, true});
        module[constant.name] = slot;
      } catch (const BasicError& error) {
        Fail(constant.line, error.what());
      }
    }
  }

  // The BasicError handlers further out do not catch a CodeError, so the message keeps the
  // innermost line and not that of the calls leading to it.
  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw CodeError(LineMessage(program.lines[static_cast<std::size_t>(line)], what));
  }

  Value Default(const DeclaredType& type) const {
    switch (type.type) {
      case ValueType::Integer:
        return Value::Integer(0);
      case ValueType::Long:
        return Value::Long(0);
      case ValueType::Single:
        return Value::Single(0);
      case ValueType::Double:
        return Value::Double(0);
      case ValueType::String:
        return Value::String("");
      case ValueType::Record: {
        // A field can itself be of a record type, so Default calls itself for each field. A new
        // Record is made every time, because two variables sharing one would see each other's
        // changes.
        const auto found = program.types.find(type.recordType);
        if (found == program.types.end())
          throw BasicError("User-defined type not defined");
        auto record = std::make_shared<Record>();
        record->typeName = type.recordType;
        for (const auto& [field, fieldType] : found->second.fields) {
          record->fields[field] = Default(fieldType);
          record->fieldTypes[field] = fieldType.type;
        }
        Value v{ValueType::Record};
        v.record = std::move(record);
        return v;
      }
      default:
        // A variable without a declared type starts as Empty.
        return {};
    }
  }

  SlotPtr NewSlot(const DeclaredType& type) const {
    return std::make_shared<Slot>(Slot{Default(type), type});
  }

  // The variable a name stands for; with create, a new one where Basic makes one implicitly.
  SlotPtr FindSlot(const Expr& name, Frame& frame, bool create) const {
    // The frame is searched before the module, so a local or parameter hides a module variable of
    // the same name.
    if (const auto found = frame.vars.find(name.name); found != frame.vars.end())
      return found->second;
    if (const auto found = module.find(name.name); found != module.end())
      return found->second;
    // Returning null lets EvalName go on to try built-in words, objects and functions before a
    // variable is made.
    if (!create)
      return nullptr;
    if (program.optionExplicit)
      throw BasicError("Variable not defined");
    // The suffix sets the type only at creation; lookups go by name alone. The new variable
    // belongs to the frame and is lost when the procedure returns.
    SlotPtr slot = NewSlot(TypeOfSuffix(name.suffix));
    frame.vars[name.name] = slot;
    return slot;
  }

  void Store(Slot& slot, const Value& value) const {
    if (slot.constant)
      throw BasicError("Assignment to a constant");
    // Copying the Value alone would share its Record through the pointer, and a field set in one
    // variable would then change in the other.
    if (slot.type.type == ValueType::Empty && value.type == ValueType::Record) {
      slot.value = value;
      slot.value.record = std::make_shared<Record>(*value.record);
      return;
    }
    slot.value = ConvertForStore(value, slot.type);
  }

  std::vector<Value> EvalAll(const std::vector<ExprPtr>& args, Frame& frame) {
    std::vector<Value> values;
    for (const ExprPtr& arg : args)
      values.push_back(Eval(*arg, frame));
    return values;
  }

  static VbObject& ObjectOf(const Value& v) {
    // Empty, which is also what NOTHING evaluates to, gets its own message, so an unset object
    // variable is told apart from a value of the wrong kind. The result refers into the object, so
    // the caller must keep the object alive while using it.
    if (v.type != ValueType::Object || !v.object)
      throw BasicError(v.type == ValueType::Empty ? "Object variable not set" : "Object required");
    return *v.object;
  }

  Value Eval(const Expr& e, Frame& frame) {
    switch (e.kind) {
      case Expr::Kind::Literal:
        return e.value;
      case Expr::Kind::Missing:
        // An argument left out between commas becomes Empty, which MID, for example, reads as no
        // length given.
        return {};
      case Expr::Kind::Name:
        return EvalName(e, frame);
      case Expr::Kind::Member: {
        const Value object = Eval(*e.object, frame);
        if (object.type == ValueType::Record) {
          const auto found = object.record->fields.find(e.name);
          if (found == object.record->fields.end())
            throw BasicError("Method or data member not found");
          return found->second;
        }
        return ObjectOf(object).Get(e.name);
      }
      case Expr::Kind::Bang:
        return ObjectOf(Eval(*e.object, frame)).Field(e.name);
      case Expr::Kind::Call:
        if (e.object) {
          // Kept in a local so that the object stays alive while the arguments are evaluated and
          // the method runs.
          const Value object = Eval(*e.object, frame);
          return ObjectOf(object).CallMethod(e.name, EvalAll(e.args, frame));
        }
        return CallByName(e.name, e.args, frame, true);
      case Expr::Kind::Unary:
        return ApplyUnary(e.op, Eval(*e.left, frame));
      case Expr::Kind::Binary: {
        // Left before right: the operands may call functions with effects.
        const Value left = Eval(*e.left, frame);
        const Value right = Eval(*e.right, frame);
        return ApplyBinary(e.op, left, right);
      }
    }
    return {};
  }

  Value EvalName(const Expr& e, Frame& frame) {
    // Variables win over every other meaning of a name. Inside a function, its own name finds the
    // result slot set up by Run, so reading it gives the result so far.
    if (SlotPtr slot = FindSlot(e, frame, false))
      return slot->value;
    if (e.name == "TRUE")
      return Value::Flag(true);
    if (e.name == "FALSE")
      return Value::Flag(false);
    if (e.name == "NULL")
      return Value::Null();
    if (e.name == "EMPTY" || e.name == "NOTHING")
      return {};
    if (auto object = env.GlobalObject(e.name))
      return Value::Object(std::move(object));
    if (const auto proc = program.procedures.find(e.name);
        proc != program.procedures.end() && proc->second.isFunction) {
      // A bare function name is a call without arguments, so Invoke refuses it if the function has
      // parameters.
      return Invoke(proc->second, {}, frame);
    }
    // Nothing else has this name, so reading it creates the variable with its default value, or
    // throws under Option Explicit.
    return FindSlot(e, frame, true)->value;
  }

  Value CallByName(const std::string& name, const std::vector<ExprPtr>& args, Frame& frame,
                   bool wantValue) {
    if (const auto found = frame.vars.find(name); found != frame.vars.end()) {
      if (found->second->value.type == ValueType::Object)
        return ObjectOf(found->second->value).Element(EvalAll(args, frame));
      throw BasicError("arrays are not interpreted");
    }
    // The program's own procedures are tried before the built-in functions, so a procedure named
    // LEFT replaces the built-in one.
    if (const auto proc = program.procedures.find(name); proc != program.procedures.end()) {
      if (wantValue && !proc->second.isFunction)
        throw BasicError("Expected function: " + proc->second.spelled + " is a Sub");
      return Invoke(proc->second, args, frame);
    }
    if (const auto decl = program.declarations.find(name); decl != program.declarations.end())
      return CallDeclared(decl->second, args, frame);
    // The result can be dereferenced on the next line because this test has just shown that the
    // name is in the table.
    if (IsBuiltinFunction(name))
      return *CallBuiltinFunction(name, EvalAll(args, frame));
    if (auto object = env.GlobalObject(name))
      return object->Element(EvalAll(args, frame));
    throw BasicError("Sub or Function not defined");
  }

  Value CallDeclared(const Declaration& decl, const std::vector<ExprPtr>& args, Frame& frame) {
    if (args.size() != decl.params.size())
      throw BasicError("Wrong number of arguments");
    std::vector<Value> values;
    for (std::size_t i = 0; i < args.size(); ++i) {
      const Parameter& param = decl.params[i];
      const Expr& arg = *args[i];
      if (arg.kind == Expr::Kind::Missing)
        throw BasicError("Argument not optional");
      // Only a plain variable name can be passed by reference; parentheses around it, as in (x),
      // ask for a converted copy.
      if (!param.byVal && arg.kind == Expr::Kind::Name && !arg.parenthesized) {
        // By reference: a record passed this way is the variable's own, changed in place.
        if (SlotPtr slot = FindSlot(arg, frame, false)) {
          // The library call may write into the record in place, so the variable must hold exactly
          // the record type declared.
          if (param.type.type == ValueType::Record &&
              (slot->value.type != ValueType::Record ||
               slot->value.record->typeName != param.type.recordType))
            throw BasicError("ByRef argument type mismatch");
          // The Value copy still points to the same Record, so changes to its fields reach the
          // variable. A number or text is a separate copy and is not written back.
          values.push_back(slot->value);
          continue;
        }
      }
      values.push_back(ConvertForStore(Eval(arg, frame), param.type));
    }
    return ConvertForStore(env.CallLibrary(decl, values), decl.returns);
  }

  Value Invoke(const Procedure& proc, const std::vector<ExprPtr>& args, Frame& caller) {
    if (args.size() != proc.params.size())
      throw BasicError(args.size() < proc.params.size() ? "Argument not optional"
                                                        : "Wrong number of arguments");
    Frame frame;
    frame.proc = &proc;
    // Arguments are evaluated in the caller's frame, left to right, and bound in the new one.
    for (std::size_t i = 0; i < args.size(); ++i) {
      const Parameter& param = proc.params[i];
      const Expr& arg = *args[i];
      if (arg.kind == Expr::Kind::Missing)
        throw BasicError("Argument not optional");
      SlotPtr bound;
      if (!param.byVal && arg.kind == Expr::Kind::Name && !arg.parenthesized) {
        // By reference: the procedure works on the caller's variable itself.
        SlotPtr slot = FindSlot(arg, caller, false);
        // The slot is shared only if the types agree or the parameter has none, since the
        // procedure stores under the slot's own type. An Integer variable passed to a Long
        // parameter gets a converted copy instead, so changes to it do not come back. Constants
        // are copied too, which lets the procedure assign to its parameter.
        if (slot && !slot->constant &&
            (param.type.type == ValueType::Empty || slot->type.type == param.type.type))
          bound = slot;
      }
      if (!bound) {
        bound = std::make_shared<Slot>(Slot{{}, param.type});
        bound->value = ConvertForStore(Eval(arg, caller), param.type);
      }
      frame.vars[param.name] = bound;
    }
    return Run(proc, frame);
  }

  Value Run(const Procedure& proc, Frame& frame) {
    // The guard below does not exist yet at this point, so the failing path has to undo the count
    // by hand.
    if (++depth > limits.depth) {
      --depth;
      throw BasicError("Out of stack space");
    }
    // Lowers the depth on every way out, exceptions included, so the count is right again for
    // calls made after an error.
    struct DepthGuard {
      int& depth;
      ~DepthGuard() { --depth; }
    } guard{depth};
    SlotPtr result;
    if (proc.isFunction) {
      // Assigning to the function's name fills this slot. A function that does not assign it
      // returns the default of its type, and a Sub returns Empty.
      result = NewSlot(proc.returns);
      frame.vars[proc.name] = result;
    }
    for (const VariableDecl& decl : proc.locals) {
      try {
        // Locals are created anew on entry, so each call starts with default values.
        frame.vars[decl.name] = NewSlot(decl.type);
      } catch (const BasicError& error) {
        Fail(decl.line, error.what());
      }
    }
    // Static variables are kept under the procedure's name and shared with the frame by pointer,
    // so a value stored in one call is there in the next.
    auto& kept = statics[proc.name];
    for (const VariableDecl& decl : proc.statics) {
      try {
        // Only the first call creates the slot; doing it again would reset the value.
        if (!kept.contains(decl.name))
          kept[decl.name] = NewSlot(decl.type);
      } catch (const BasicError& error) {
        Fail(decl.line, error.what());
      }
      frame.vars[decl.name] = kept[decl.name];
    }
    for (const ConstantDecl& constant : proc.constants) {
      try {
        // Evaluated on each call, after the locals and statics are in place, so an expression can
        // use constants declared before it.
        frame.vars[constant.name] =
            std::make_shared<Slot>(Slot{Eval(*constant.value, frame), {}, true});
      } catch (const BasicError& error) {
        Fail(constant.line, error.what());
      }
    }
    // The returned Flow is dropped: Exit Sub or Exit Function has done its work once the body
    // stops.
    Execute(proc.body, frame);
    return result ? result->value : Value{};
  }

  Flow Execute(const Block& block, Frame& frame) {
    for (const Stmt& stmt : block) {
      // The count is not reset between calls, so the limit covers everything one Runtime runs.
      // This is what stops code that loops for ever.
      if (++executed > limits.statements)
        Fail(stmt.line,
             "the code does not end (" + std::to_string(limits.statements) + " statements run)");
      Flow flow = Flow::Normal;
      try {
        // The statement's type picks the Do overload at compile time; a new kind of statement
        // needs one of its own or this does not compile.
        flow = std::visit([&](const auto& s) { return Do(s, frame); }, stmt.body);
      } catch (const BasicError& error) {
        Fail(stmt.line, error.what());
      }
      if (flow != Flow::Normal)
        return flow;
    }
    return Flow::Normal;
  }

  Flow Do(const AssignStmt& s, Frame& frame) {
    // The value is worked out before the target is looked up or created, so an error in it leaves
    // the target untouched.
    Value value = Eval(*s.value, frame);
    const Expr& target = *s.target;
    if (target.kind == Expr::Kind::Name) {
      Store(*FindSlot(target, frame, true), value);
      return Flow::Normal;
    }
    if (target.kind == Expr::Kind::Member) {
      if (target.object->kind == Expr::Kind::Name) {
        SlotPtr slot = FindSlot(*target.object, frame, false);
        // Records are written here because ObjectOf accepts only objects. The change goes into the
        // variable's own Record, not into a copy.
        if (slot && slot->value.type == ValueType::Record) {
          Record& record = *slot->value.record;
          const auto type = record.fieldTypes.find(target.name);
          if (type == record.fieldTypes.end())
            throw BasicError("Method or data member not found");
          // The value is converted to the field's type. The check above keeps a misspelled name
          // from adding a new field to the map.
          record.fields[target.name] = ConvertForStore(value, DeclaredType{type->second});
          return Flow::Normal;
        }
      }
      ObjectOf(Eval(*target.object, frame)).Set(target.name, value);
      return Flow::Normal;
    }
    throw BasicError("statement not known");
  }

  Flow Do(const CallStmt& s, Frame& frame) {
    const Expr& call = *s.call;
    // A call comes in two shapes: a bare name with its arguments in s.args, as in Foo 1, 2, or a
    // call expression that carries them itself, as in Foo(1, 2). Arguments in both places are a
    // syntax error.
    if (call.kind == Expr::Kind::Name) {
      CallByName(call.name, s.args, frame, false);
    } else if (call.kind == Expr::Kind::Call && !call.object) {
      if (!s.args.empty())
        throw BasicError("Syntax error");
      CallByName(call.name, call.args, frame, false);
    } else if (call.object) {
      std::vector<Value> args = EvalAll(call.kind == Expr::Kind::Call ? call.args : s.args, frame);
      ObjectOf(Eval(*call.object, frame)).CallMethod(call.name, args);
    } else {
      throw BasicError("statement not known");
    }
    return Flow::Normal;
  }

  SurfaceObject& Target(const ExprPtr& object, Frame& frame) {
    // A drawing statement without an object goes to the current form.
    if (!object)
      return env.CurrentForm();
    const Value v = Eval(*object, frame);
    // Not every object can be drawn on, so the cast checks for a surface and reports an error for
    // the others.
    auto* surface = dynamic_cast<SurfaceObject*>(&ObjectOf(v));
    if (!surface)
      throw BasicError("Object doesn't support this property or method");
    return *surface;
  }

  MethodPoint Point(const PointArg& p, Frame& frame) {
    MethodPoint point;
    point.given = p.given;
    point.step = p.step;
    // Without coordinates x and y are not evaluated; the surface has to look at given before using
    // them.
    if (p.given) {
      point.x = ToNumber(Eval(*p.x, frame));
      point.y = ToNumber(Eval(*p.y, frame));
    }
    return point;
  }

  std::optional<double> Optional(const ExprPtr& e, Frame& frame) {
    // An omitted argument stays distinct from a 0 that was written out.
    if (!e)
      return std::nullopt;
    return ToNumber(Eval(*e, frame));
  }

  std::optional<std::int64_t> Colour(const ExprPtr& e, Frame& frame) {
    if (!e)
      return std::nullopt;
    // Passing through Value::Long gives the colour the same conversion as a stored Long.
    return static_cast<std::int64_t>(Value::Long(ToNumber(Eval(*e, frame))).number);
  }

  Flow Do(const LineStmt& s, Frame& frame) {
    SurfaceObject& surface = Target(s.object, frame);
    const MethodPoint from = Point(s.from, frame);
    const MethodPoint to = Point(s.to, frame);
    surface.Line(from, to, Colour(s.colour, frame), s.box);
    return Flow::Normal;
  }

  Flow Do(const CircleStmt& s, Frame& frame) {
    SurfaceObject& surface = Target(s.object, frame);
    // Each argument gets its own variable because C++ leaves the order of evaluation within a call
    // open, and the expressions may call functions with effects.
    const MethodPoint centre = Point(s.centre, frame);
    const double radius = ToNumber(Eval(*s.radius, frame));
    const auto colour = Colour(s.colour, frame);
    const auto start = Optional(s.start, frame);
    const auto end = Optional(s.end, frame);
    const auto aspect = Optional(s.aspect, frame);
    surface.Circle(centre, radius, colour, start, end, aspect);
    return Flow::Normal;
  }

  Flow Do(const PSetStmt& s, Frame& frame) {
    SurfaceObject& surface = Target(s.object, frame);
    const MethodPoint point = Point(s.point, frame);
    surface.PSet(point, Colour(s.colour, frame));
    return Flow::Normal;
  }

  Flow Do(const PrintStmt& s, Frame& frame) {
    SurfaceObject& surface = Target(s.object, frame);
    std::string text;
    // A Print with no items still ends the line.
    bool newLine = true;
    for (const PrintItem& item : s.items) {
      if (item.value) {
        const Value v = Eval(*item.value, frame);
        // Numbers print with the sign's place before them and a blank after.
        text += v.IsNumeric() ? StrText(v) + " " : v.type == ValueType::Null ? "Null" : ToText(v);
      }
      // The last item decides: with nothing after it the line ends, while a trailing ";" or ","
      // keeps the position for the next Print.
      newLine = item.separator == 0;
      // The text so far must be on the surface before the move to the next zone. For Print "a", 5
      // this prints "a", moves on, and leaves the 5 to the final Print after the loop.
      if (item.separator == ',') {
        surface.Print(text, false);
        surface.NextPrintZone();
        text.clear();
      }
    }
    surface.Print(text, newLine);
    return Flow::Normal;
  }

  Flow Do(const IfStmt& s, Frame& frame) {
    for (const auto& [condition, body] : s.branches) {
      // Only the first true branch runs, and the conditions after it are not evaluated.
      if (IsTrue(Eval(*condition, frame)))
        return Execute(body, frame);
    }
    return Execute(s.otherwise, frame);
  }

  Flow Do(const ForStmt& s, Frame& frame) {
    if (s.counter->kind != Expr::Kind::Name)
      throw BasicError("statement not known");
    SlotPtr counter = FindSlot(*s.counter, frame, true);
    const Value from = Eval(*s.from, frame);
    // The limit and step are read once, before the counter is set, so changes made by the body do
    // not move them, and For i = 1 To i uses the old i.
    const double to = ToNumber(Eval(*s.to, frame));
    const double step = s.step ? ToNumber(Eval(*s.step, frame)) : 1;
    Store(*counter, from);
    for (;;) {
      const double value = ToNumber(counter->value);
      // Tested before the body, so For i = 5 To 1 runs no pass. After For i = 1 To 3 the counter
      // is left at 4. With a negative step the comparison turns round.
      if (step >= 0 ? value > to : value < to)
        return Flow::Normal;
      const Flow flow = Execute(s.body, frame);
      if (flow == Flow::ExitFor)
        return Flow::Normal;
      if (flow != Flow::Normal)
        return flow;
      // The step is added in Double and Store converts the sum back to the counter's type. The
      // counter's current value is used, so a change made by the body counts.
      Store(*counter, ApplyBinary("+", counter->value, Value::Double(step)));
    }
  }

  bool Holds(DoStmt::Test test, const ExprPtr& condition, Frame& frame) {
    if (test == DoStmt::Test::None)
      return true;
    const bool value = IsTrue(Eval(*condition, frame));
    // True means the loop goes on; Until is the reverse of While, and a missing test never stops
    // it.
    return test == DoStmt::Test::While ? value : !value;
  }

  Flow Do(const DoStmt& s, Frame& frame) {
    for (;;) {
      if (!Holds(s.preTest, s.preCondition, frame))
        return Flow::Normal;
      const Flow flow = Execute(s.body, frame);
      // Only Exit Do ends here. An Exit For inside this loop is passed on to the For around it.
      if (flow == Flow::ExitDo)
        return Flow::Normal;
      if (flow != Flow::Normal)
        return flow;
      // Each pass is counted as well, because a loop with an empty body executes no statement and
      // would otherwise escape the limit.
      if (++executed > limits.statements)
        throw BasicError("the code does not end (" + std::to_string(limits.statements) +
                         " statements run)");
      if (!Holds(s.postTest, s.postCondition, frame))
        return Flow::Normal;
    }
  }

  Flow Do(const ExitStmt& s, Frame& frame) {
    // The frame has no procedure while the module's constants are evaluated, hence the null test.
    const bool inFunction = frame.proc && frame.proc->isFunction;
    switch (s.what) {
      case ExitStmt::What::Sub:
        if (inFunction)
          throw BasicError("Exit Sub not allowed in Function");
        return Flow::ExitSub;
      case ExitStmt::What::Function:
        if (!inFunction)
          throw BasicError("Exit Function not allowed in Sub");
        return Flow::ExitFunction;
      case ExitStmt::What::Do:
        return Flow::ExitDo;
      case ExitStmt::What::For:
        return Flow::ExitFor;
    }
    return Flow::Normal;
  }

  // Nothing is left to do when a declaration is reached, since Run set up the variables and
  // constants on entry.
  Flow Do(const DeclarationStmt&, Frame&) { return Flow::Normal; }

  const Program& program;
  Environment& env;
  RunLimits limits;
  std::map<std::string, SlotPtr> module;
  std::map<std::string, std::map<std::string, SlotPtr>> statics;
  long long executed = 0;
  int depth = 0;
};

Runtime::Runtime(const Program& program, Environment& environment, RunLimits limits)
    : impl_(std::make_unique<Impl>(program, environment, limits)) {}

// Defined here because destroying the unique_ptr needs the complete Impl type.
Runtime::~Runtime() = default;

Value Runtime::Call(const std::string& procedure, const std::vector<Value>& args) {
  const auto found = impl_->program.procedures.find(procedure);
  if (found == impl_->program.procedures.end())
    throw CodeError("the procedure " + procedure + " does not exist");
  const Procedure& proc = found->second;
  if (args.size() != proc.params.size())
    throw CodeError("the procedure " + proc.spelled + " takes " +
                    std::to_string(proc.params.size()) + " arguments");
  Frame frame;
  frame.proc = &proc;
  for (std::size_t i = 0; i < args.size(); ++i) {
    auto slot = std::make_shared<Slot>(Slot{{}, proc.params[i].type});
    try {
      // The arguments are converted into new slots, so a by-reference parameter changed by the
      // procedure does not alter the caller's vector.
      slot->value = ConvertForStore(args[i], proc.params[i].type);
    } catch (const BasicError& error) {
      impl_->Fail(proc.line, error.what());
    }
    frame.vars[proc.params[i].name] = slot;
  }
  try {
    return impl_->Run(proc, frame);
  } catch (const BasicError& error) {
    // Catches errors raised outside any statement, such as an undefined return type, and reports
    // them at the procedure's header.
    impl_->Fail(proc.line, error.what());
  }
}

}  // namespace quorva::preview
