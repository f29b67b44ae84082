#include "support/interpreter_harness.h"

#include "basic/text.h"
#include "codegen/support_routines.h"
#include "formfile/surface_defaults.h"

namespace quorva::testing {

namespace {

Lines VisualBasic3ApiModule() {
  Lines api;
  for (std::string_view line : ApiDeclarationsModuleLines())
    api.emplace_back(line);
  return api;
}

}  // namespace

InterpreterHarness::InterpreterHarness() : InterpreterHarness(VisualBasic3ApiModule()) {}

InterpreterHarness::InterpreterHarness(const Lines& api) : canvas(400, 300) {
  surface_.client = surface_.outer = {0, 0, 400, 300};
  ApplySurfaceDefaults(surface_.properties, SurfaceKind::Form);
  surface_.scale = preview::ScaleSystem::Standard(1, 400, 300, 15);
  form_ = std::make_shared<preview::SurfaceObject>(surface_, canvas, 15, 100);
  gdi_.AddSurface(*form_);
  if (!api.empty())
    preview::ParseSource(program, "quorvapi.bas", api);
}

void InterpreterHarness::Load(std::initializer_list<std::string_view> lines) {
  preview::ParseSource(program, "the test code", Lines(lines.begin(), lines.end()));
}

preview::Value InterpreterHarness::Run(const std::string& procedure, preview::RunLimits limits) {
  preview::CheckCalls(program, [](const std::string& name) { return name == "FORM1"; });
  preview::Runtime runtime(program, *this, limits);
  return runtime.Call(UCase(procedure));
}

preview::Value InterpreterHarness::Evaluate(const std::string& expression) {
  Load({"Function F () As Variant", "\tF = " + expression, "End Function"});
  return Run("F");
}

std::shared_ptr<preview::VbObject> InterpreterHarness::GlobalObject(const std::string& name) {
  return name == "FORM1" ? form_ : nullptr;
}

preview::Value InterpreterHarness::CallLibrary(const preview::Declaration& declaration,
                                               std::vector<preview::Value>& args) {
  return gdi_.Call(declaration, args);
}

}  // namespace quorva::testing
