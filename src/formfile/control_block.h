// Reading one control's description from a form file open just after its Begin line.
#pragma once

#include <string>
#include <string_view>

#include "platform/lines.h"

namespace quorva {

// True when a Begin line's control (the text after "Begin ", without the library of Visual
// Basic 4 to 6: "Label Label1") is a label, line or shape: its type, the first word, is one of
// them in any letter case. A custom control whose type only begins so (LabelPanel) is not.
bool IsLabelLineOrShape(std::string_view control);

// The control's Index value (trimmed), read from the lines ahead; empty when a line with
// END at position 1 or 2 comes first or the file ends. The lines read are consumed. A line
// counts as the Index line when INDEX stands at position 1, 2 or 3 of it (TabIndex does not).
// A property block (BeginProperty to its EndProperty) is passed over as a unit.
std::string ReadIndexAhead(LineReader& form);

// The control's remaining lines up to and including its End line, each exactly as read and
// followed by LB; empty when the file ends first. A property block's lines are kept whole: no
// line of it ends the control.
std::string ReadControlBlock(LineReader& form);

// "(" + the Index value + ")" of a text returned by ReadControlBlock, or empty when no line of
// it has the property name Index (the lines of property blocks are not looked at).
std::string ControlIndexSuffix(const std::string& blockText);

}  // namespace quorva
