#include "formfile/property_line.h"

#include "basic/text.h"

namespace quorva {

std::string ReadPropertyValue(std::string_view line) {
  const auto equals = line.find('=');
  return Trim(equals == std::string_view::npos ? line : line.substr(equals + 1));
}

std::string PropertyKey(std::string_view line) {
  return std::string(Left(UpperTrimmed(line), 9));
}

std::string UpperTrimmed(std::string_view line) {
  return UCase(Trim(line));
}

}  // namespace quorva
