// The property blocks of Visual Basic 4 to 6 forms: a property that is an object is written
// from a BeginProperty line to its EndProperty line, and blocks nest.
#pragma once

#include <string_view>

#include "platform/lines.h"

namespace quorva {

// True when the line, after its leading blanks, is a BeginProperty line (any letter case).
bool BeginsPropertyBlock(std::string_view line);
// True when the line, after its leading blanks, is an EndProperty line (any letter case).
bool EndsPropertyBlock(std::string_view line);
// The block's name: the word after BeginProperty ("Font", "ColumnHeader(1)"), without the
// class id that may follow it.
std::string_view PropertyBlockName(std::string_view line);

// Passes over the rest of a block whose BeginProperty line has just been read: the lines up to
// and including its own EndProperty (nested blocks counted), or to the end of the file.
void SkipPropertyBlock(LineReader& form);

}  // namespace quorva
