// Appending generated statements to a text, one line each.
#pragma once

#include <string>
#include <string_view>

namespace quorva {

// Appends tabs Tab characters, the statement passed through StripLineBreaks, and LB.
void AddStatement(std::string& text, int tabs, std::string_view statement);
// Appends tabs Tab characters, the statement as it is, and LB.
void AddLineAsIs(std::string& text, int tabs, std::string_view statement);
// Appends an empty line.
void AddEmptyLine(std::string& text);

}  // namespace quorva
