// The pieces of one trimmed line of a form file.
#pragma once

#include <string>
#include <string_view>

namespace quorva {

// The trimmed text after the first "=" of a property line; the whole trimmed line when it
// has no "=". A trailing comment stays part of the value ("-1  'True").
std::string ReadPropertyValue(std::string_view line);

// The first nine characters of the trimmed line, upper-cased: the property name as the form
// file pads or cuts it ("CAPTION  " for a Caption line).
std::string PropertyKey(std::string_view line);

// The trimmed line, upper-cased.
std::string UpperTrimmed(std::string_view line);

}  // namespace quorva
