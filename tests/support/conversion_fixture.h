// A project directory with one form, picked the way the main window picks it, for tests of
// the conversion and its generators.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/application.h"
#include "conversion/main_window.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva::testing {

// Joins lines with CR LF, as Visual Basic writes a form file.
std::string FormText(std::initializer_list<std::string_view> lines);

// Joins lines with LB, each line followed by LB, as generated code holds them.
std::string CodeText(std::initializer_list<std::string_view> lines);

struct ConversionFixture {
  ConversionFixture();

  // Writes FORM1.FRM into the project directory and picks it: reads its properties, applies
  // the defaults, scans its containers and routines, makes the work copy.
  void PickForm(const std::string& formText);
  // Writes the arrayed controls file and names it.
  void WriteArrayedControls(const std::string& text);
  // Selects the entries and converts them, answering No to the new-project question.
  void Convert(std::vector<std::string> entries);

  // The bytes of the captions file (empty when there is none).
  std::string Captions() const;
  std::string ThreeD() const;

  TempDir dir;
  TestPlatform t;
  NoMainWindow window;
  Application app{t.platform, window};
};

// The paint routine's frame around body, for a form named formName and no other blocks.
std::string PaintRoutine(std::string_view formName, std::string_view body,
                         std::string_view routine = "QUORVA_PAINT");

// The paint routine's header as the first DrawText-style label on the form puts it in front.
std::string FormHeader(std::string_view formName);

}  // namespace quorva::testing
