// Running Basic on a form Form1 of 400 x 300 pixels (twips, 15 twips per pixel) drawn on a
// recording canvas, for the interpreter's tests. The API declarations module is loaded.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "preview/basic_parser.h"
#include "preview/basic_runtime.h"
#include "preview/gdi_calls.h"
#include "preview/scene.h"
#include "preview/vb_surface.h"
#include "support/recording_canvas.h"

namespace quorva::testing {

class InterpreterHarness : public preview::Environment {
 public:
  // Loads Visual Basic 3's API declarations module.
  InterpreterHarness();
  // Loads the given module as "quorvapi.bas" instead (none when it is empty).
  explicit InterpreterHarness(const Lines& apiModule);

  // Adds the lines as the source "the test code"; parse errors throw CodeError.
  void Load(std::initializer_list<std::string_view> lines);
  // Checks the calls and runs a procedure; errors throw CodeError.
  preview::Value Run(const std::string& procedure, preview::RunLimits limits = {});
  // The value of an expression, through a function F that returns it.
  preview::Value Evaluate(const std::string& expression);

  std::shared_ptr<preview::VbObject> GlobalObject(const std::string& upperName) override;
  preview::SurfaceObject& CurrentForm() override { return *form_; }
  preview::Value CallLibrary(const preview::Declaration& declaration,
                             std::vector<preview::Value>& args) override;

  RecordingCanvas canvas;
  preview::Program program;

 private:
  preview::SceneSurface surface_;
  std::shared_ptr<preview::SurfaceObject> form_;
  preview::Gdi gdi_;
};

}  // namespace quorva::testing
