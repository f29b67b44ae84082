// The Visual Basic versions whose files Quorva converts. Visual Basic 3 and Visual Basic 4 to 6
// differ in a handful of places: the form's dialect and defaults, the texts the generators
// write, the project file and how the environment is started. Each version gathers those in
// one record, chosen once when the project or form is opened and handed down with the project
// context; readers and generators ask the record rather than the version.
#pragma once

#include <string>
#include <string_view>

namespace quorva {

struct FormDefaults;      // versions/form_defaults.h
struct GeneratorTexts;    // versions/generator_texts.h
struct ProjectFormat;     // versions/project_format.h
struct VisualBasicStart;  // versions/visual_basic_start.h

enum class FormDialect {
  VisualBasic3,     // bare type names, Font* properties, no property blocks
  VisualBasic4To6,  // library-qualified type names, BeginProperty blocks, .frx texts,
                    // attributes after the form block
};

struct VisualBasicVersion {
  std::string_view name;  // as the window's advice names it: "Visual Basic 3"
  // What the advice calls a chosen project of the version: "project" for Visual Basic 3, as
  // always; with the version's name for the others, so that the user sees which declarations
  // and defaults the conversion will use.
  std::string_view projectWords;
  std::string_view formVersionLine;  // the first line of the forms it writes: "VERSION 5.00"
  FormDialect dialect;
  const FormDefaults& defaults;
  const GeneratorTexts& texts;
  const ProjectFormat& project;
  const VisualBasicStart& start;
  // Whether a line of code that ends in a blank and "_" continues its statement on the next
  // line (Visual Basic 3 has no such continuation).
  bool continuesLines;
};

const VisualBasicVersion& VisualBasic3();
const VisualBasicVersion& VisualBasic4();  // Visual Basic 4, 32-bit: VERSION 4.00 forms
const VisualBasicVersion& VisualBasic6();  // Visual Basic 5 and 6: VERSION 5.00 forms

// The version whose forms open with the line (trimmed, any letter case), or nullptr when it
// is no version Quorva knows. A Visual Basic 3 text form opens with VERSION 2.00 or at once
// with its Begin line.
const VisualBasicVersion* VersionOfFormLine(std::string_view firstLine);

}  // namespace quorva
