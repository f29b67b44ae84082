#include "rewrite/new_form_blocks.h"

#include <algorithm>

#include "basic/text.h"
#include "rewrite/basic_line_layout.h"

namespace quorva {

std::string WithoutOwnLibrary(std::string_view control) {
  const std::string_view trimmed = TrimView(control);
  if (StartsWithIgnoreCase(trimmed, "VB."))
    return std::string(trimmed.substr(3));
  return std::string(trimmed);
}

bool IsPropertyBlockLine(std::string_view trimmed) {
  return StartsWithIgnoreCase(trimmed, "BEGINPROPERTY") ||
         StartsWithIgnoreCase(trimmed, "ENDPROPERTY");
}

std::string ReadControlBlockWithProperties(LineReader& form) {
  std::string block;
  std::string line;
  int depth = 0;  // of the property blocks open
  while (form.ReadLine(line)) {
    block += line;
    block += LB;
    const std::string_view trimmed = TrimView(line);
    if (StartsWithIgnoreCase(trimmed, "BEGINPROPERTY"))
      ++depth;
    else if (StartsWithIgnoreCase(trimmed, "ENDPROPERTY"))
      depth = depth > 0 ? depth - 1 : 0;
    else if (depth == 0 && StartsWithIgnoreCase(trimmed, "END"))
      return block;
  }
  return {};
}

int NestedBeginLines(std::string_view block) {
  int count = 0;
  for (std::size_t start = 0; start < block.size();) {
    const std::size_t end = std::min(block.find_first_of("\r\n", start), block.size());
    const std::string_view trimmed = TrimView(block.substr(start, end - start));
    if (StartsWithIgnoreCase(trimmed, "BEGIN") && !IsPropertyBlockLine(trimmed) &&
        trimmed.find('=') == std::string_view::npos)
      ++count;
    start = end + 1;
  }
  return count;
}

std::string ScopedProcedureHeadText(std::string_view line) {
  std::string_view rest = TrimView(line);
  for (std::string_view scope : {"PRIVATE ", "PUBLIC "}) {
    if (StartsWithIgnoreCase(rest, scope)) {
      rest = TrimView(rest.substr(scope.size()));
      break;
    }
  }
  return ProcedureHeadText(rest);
}

}  // namespace quorva
