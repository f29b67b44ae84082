// A form the conversion has made a new form of, as the new project needs it.
#pragma once

#include <string>
#include <vector>

#include "rewrite/copied_lines.h"

namespace quorva {

// The new form, beside the chosen one (in its subfolder, where the project keeps it in one).
struct NewForm {
  std::string name;    // relative to the project directory, as the chosen form's formFile
  std::string path;    // projectDir + name
  CopiedLines copied;  // which of its lines are the chosen form's (the user's own) code
};

// One chosen form and what became of it.
struct ConvertedForm {
  std::string formFile;    // the chosen form, relative to the project directory (a bare name)
  std::string formEntry;   // the chosen form's file as the project file lists it
  std::string formPrefix;  // its form's name followed by "."
  std::vector<std::string> controls;  // every control converted from it, as selected
  NewForm newForm;
};

}  // namespace quorva
