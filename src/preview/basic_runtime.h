// Runs the procedures of a Program: variables, expressions, control flow and calls, with the
// objects and library functions an Environment gives.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "preview/basic_syntax.h"
#include "preview/vb_objects.h"
#include "preview/vb_surface.h"

namespace quorva::preview {

class Environment {
 public:
  virtual ~Environment() = default;
  // The object a name of the form module stands for (the form, its controls, Screen), or
  // null when there is none.
  virtual std::shared_ptr<VbObject> GlobalObject(const std::string& upperName) = 0;
  // The form that unqualified graphics methods draw on.
  virtual SurfaceObject& CurrentForm() = 0;
  // Calls a declared library function with its arguments converted to the declared types.
  virtual Value CallLibrary(const Declaration& declaration, std::vector<Value>& args) = 0;
};

struct RunLimits {
  long long statements = 5'000'000;  // the code is stopped as endless after this many
  int depth = 200;                   // nested procedure calls
};

class Runtime {
 public:
  Runtime(const Program& program, Environment& environment, RunLimits limits = {});
  ~Runtime();

  // Calls a procedure with the given arguments; returns a function's value. Throws CodeError
  // naming the line of the first statement that could not run.
  Value Call(const std::string& procedure, const std::vector<Value>& args = {});

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quorva::preview
