// Names of generated routines and of selected controls.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace quorva {

// A routine header not yet used in the file: the trimmed header itself, or the header followed
// by 1, 2, ... while some trimmed line of the file begins (ignoring case) with the candidate.
// A file that cannot be opened ends the program.
std::string MakeUniqueRoutineName(Platform& platform, std::string_view header,
                                  const std::string& path);
// The same over lines already read.
std::string MakeUniqueRoutineName(std::string_view header, const Lines& lines);

// The entry without its picture-box part: the text up to and including its first blank
// followed by everything after its first point ("Label Picture1.Label1(2)" gives
// "Label Label1(2)", "Picture1.Label1" gives "Label1"); a text without a point, trimmed.
std::string StripContainerQualifier(std::string_view text);

// The text trimmed, with each run of blanks inside it made one blank: the form in which a
// selected entry (its qualifier stripped) and the type and name of a Begin line are compared,
// so that "Begin Label  Label1" is found for the entry "Label Picture1.Label1".
std::string ControlKey(std::string_view text);

}  // namespace quorva
