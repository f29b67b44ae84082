// Bringing the chosen form into the project directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formfile/project_context.h"
#include "platform/platform.h"

namespace quorva {

// What localising a form entry will do, decided before anything is changed: every question
// asked, the form and its data file read.
struct FormLocalisation {
  std::string entry;          // as the project file lists it
  std::string source;         // native path of the form where it lies
  std::string bareName;       // the form's name in the project directory from now on
  std::string destination;    // projectDir + bareName
  bool inPlace = false;       // a bare entry: nothing is done at all
  bool sameFile = false;      // the entry reaches the project directory's own file
  bool keepExisting = false;  // the user chose to use the file of that name already there
  // What is copied when the form is copied: its bytes (data file references renamed to the
  // copy's data file) and its data file's, with the data file's name in the project directory.
  std::string form;
  std::optional<std::string> dataFile;
  std::string dataFileName;

  bool Copies() const { return !inPlace && !sameFile && !keepExisting; }
  // The form's file as the project file lists it once the plan is carried out.
  std::string ListedAs() const;
};

// Decides how the form of the project entry comes into the project directory, asking what
// must be asked (where the file is, whether to overwrite or use a file of its name); changes
// no file. Where the project's format keeps forms in subfolders (.vbp), a form in the
// project's folder or below it stays where it is (inPlace, bareName its relative path). A form kept
// elsewhere is to be copied under its own name, or under a free name when another of the project's
// forms has it; its data file takes a free name when its own is taken, for no data file is ever
// written over. Cancelling or failing ends the program, after a message that says why.
FormLocalisation PlanFormLocalisation(Platform& platform, const ProjectContext& project,
                                      std::string_view entry);

// Carries the plan out: copies the form and its data file (the project as it was should
// either fail) and rewrites the project file to name the copy; returns the bare name (the
// relative path of a form converted in its subfolder). A failure ends the program.
std::string ApplyFormLocalisation(Platform& platform, const ProjectContext& project,
                                  const FormLocalisation& plan);

// The name, a bare name in the project directory, by which the form of the project entry is
// known from now on: PlanFormLocalisation, then ApplyFormLocalisation.
std::string LocaliseFormEntry(Platform& platform, const ProjectContext& project,
                              std::string_view entry);

}  // namespace quorva
