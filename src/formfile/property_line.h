// The pieces of one trimmed line of a form file.
#pragma once

#include <string>
#include <string_view>

namespace quorva {

// The trimmed text after the first "=" of a property line; the whole trimmed line when it
// has no "=". A trailing comment stays part of the value ("-1  'True").
std::string ReadPropertyValue(std::string_view line);

// The property name of a line, upper-cased and padded or cut to nine characters, as Visual
// Basic's padding makes the first nine characters ("CAPTION  " for "Caption = x" as well as
// for "Caption         =   x"); a line without "=" gives its first nine characters.
std::string PropertyKey(std::string_view line);

// The trimmed line, upper-cased.
std::string UpperTrimmed(std::string_view line);

}  // namespace quorva
