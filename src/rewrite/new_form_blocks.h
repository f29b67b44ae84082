// How the new form writer reads the chosen form's description: the type of a control's Begin
// line without its library, the rest of a control's block with its property blocks, and the
// head of a procedure whatever its scope.
#pragma once

#include <string>
#include <string_view>

#include "platform/lines.h"

namespace quorva {

// The control's type and name from the text after "Begin", without the "VB." that Visual
// Basic 4 to 6 put before the types of their own controls ("VB.Label lblX" gives
// "Label lblX"); other libraries' types are kept ("MSComctlLib.ListView lv").
std::string WithoutOwnLibrary(std::string_view control);

// True for the first and last lines of a property block (BeginProperty, EndProperty), which
// open and close no control.
bool IsPropertyBlockLine(std::string_view trimmed);

// The control's remaining lines up to and including its End line, each exactly as read and
// followed by LB, the property blocks inside it read whole (their EndProperty lines end no
// control); empty when the file ends first.
std::string ReadControlBlockWithProperties(LineReader& form);

// The number of control blocks a text of ReadControlBlockWithProperties opens and leaves open:
// its Begin lines other than BeginProperty and properties named like them, BeginDate = ...
// (each a child of the one before, since the first End ends the text).
int NestedBeginLines(std::string_view block);

// The head of a procedure line upper-cased, without its scope (Private, Public) and Static, so
// that a procedure's head begins with "SUB " or "FUNCTION ".
std::string ScopedProcedureHeadText(std::string_view line);

}  // namespace quorva
