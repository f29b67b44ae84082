// Picking one data control's Reposition blocks out of the generated Reposition code.
#pragma once

#include <string>
#include <vector>

namespace quorva {

// Lines of the current block written so far (0 to 11). A block cut short by the end of the
// text keeps its count here, and the next block found goes on from it, also when that block
// belongs to the next control; so one count serves all controls written in a row.
struct RepositionBlockCount {
  int lines = 0;
};

// The lines of name's blocks in repositionCode: each line that contains "'" + name +
// " Reposition" (ignoring case), followed by 11 lines taken from the LF that ended it (the
// first therefore empty). Lines end at LF; CR is dropped; a last line without LF is not taken.
std::vector<std::string> RepositionBlockLines(const std::string& repositionCode,
                                              const std::string& name, RepositionBlockCount& count);

}  // namespace quorva
