#include "formfile/property_line.h"

#include <algorithm>

#include "basic/text.h"

namespace quorva {

std::string ReadPropertyValue(std::string_view line) {
  const auto equals = line.find('=');
  return Trim(equals == std::string_view::npos ? line : line.substr(equals + 1));
}

std::string PropertyKey(std::string_view line) {
  const std::string upper = UpperTrimmed(line);
  const std::size_t equals = upper.find('=');
  if (equals == std::string::npos)
    return std::string(Left(upper, 9));
  // The name as Visual Basic pads it, also where a line is written with fewer blanks.
  std::string name = upper.substr(0, std::min(equals, upper.find_first_of(" \t")));
  name.resize(9, ' ');
  return name;
}

std::string UpperTrimmed(std::string_view line) {
  return UCase(Trim(line));
}

}  // namespace quorva
