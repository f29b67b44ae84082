// Building multi-line message texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "basic/text.h"

namespace quorva {

// The lines joined with LB; an empty line makes a blank line ("a", "", "b" is a LB LB b).
inline std::string JoinLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  bool first = true;
  for (const std::string_view line : lines) {
    if (!first)
      text += LB;
    text += line;
    first = false;
  }
  return text;
}

}  // namespace quorva
