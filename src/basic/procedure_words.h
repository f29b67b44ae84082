// The words that may stand before Sub, Function or Property at the head of a procedure.
#pragma once

#include <string_view>

namespace quorva {

// The text (its leading blanks dropped) without the words that may open a procedure's
// head before Sub, Function or Property: Private, Public or Friend (Visual Basic 4 to 6),
// then Static, each with the blanks after it. Other text comes back with only its leading
// blanks dropped. Visual Basic 3 has Static alone, so its procedures read as always.
std::string_view WithoutProcedureWords(std::string_view text);

// True when the line is the head of a Sub, Function or Property procedure.
bool IsProcedureHead(std::string_view line);

}  // namespace quorva
