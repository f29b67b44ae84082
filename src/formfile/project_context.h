// The project being worked on.
#pragma once

#include <string>

#include "versions/visual_basic_version.h"

namespace quorva {

struct ProjectContext {
  std::string projectPath;          // full native path of the project file
  std::string projectFile;          // bare file name of the project file
  std::string projectDir;           // native directory of the project file, ending with "/"
  std::string formFile;             // the chosen form, a bare name in projectDir
  bool apiModuleInProject = false;  // a line of the project file names QUORVAPI.BAS
  // A form opened without a project: projectPath names the form itself, projectDir is its
  // folder, and the project is taken to list that form alone.
  bool formOnly = false;
  // The version whose files these are, chosen when the project or form is opened.
  const VisualBasicVersion* version = &VisualBasic3();
};

}  // namespace quorva
