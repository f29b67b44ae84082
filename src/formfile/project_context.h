// The project being worked on.
#pragma once

#include <string>

#include "versions/visual_basic_version.h"

namespace quorva {

struct ProjectContext {
  std::string projectPath;  // full native path of the project file
  std::string projectFile;  // bare file name of the project file
  std::string projectDir;   // native directory of the project file, ending with "/"
  // The chosen form, a path relative to projectDir with "/" between folders: a bare name, or
  // where the project's format keeps forms in subfolders, the subfolder's path and the name.
  std::string formFile;
  // The chosen form's file as the project file lists it from now on (formFile for a .MAK
  // project); the new project names the new form in its place.
  std::string formEntry;
  bool apiModuleInProject = false;  // a line of the project file lists QUORVAPI.BAS
  // A form opened without a project: projectPath names the form itself, projectDir is its
  // folder, and the project is taken to list that form alone.
  bool formOnly = false;
  // The version whose files these are, chosen when the project or form is opened.
  const VisualBasicVersion* version = &VisualBasic3();
};

// The chosen form as messages and titles name it: formFile with Visual Basic's backslashes
// between its folders.
inline std::string FormFileAsShown(const ProjectContext& project) {
  std::string shown = project.formFile;
  for (char& c : shown) {
    if (c == '/')
      c = '\\';
  }
  return shown;
}

// The chosen form's file as the project file lists it.
inline const std::string& ChosenFormEntry(const ProjectContext& project) {
  return project.formEntry.empty() ? project.formFile : project.formEntry;
}

}  // namespace quorva
