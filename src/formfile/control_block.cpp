#include "formfile/control_block.h"

#include <algorithm>

#include "basic/text.h"
#include "formfile/property_line.h"

namespace quorva {

std::string ReadIndexAhead(LineReader& form) {
  std::string line;
  while (form.ReadLine(line)) {
    const std::string upper = UpperTrimmed(line);
    const std::size_t index = InStr(upper, "INDEX");
    if (index >= 1 && index <= 3)
      return Trim(ReadPropertyValue(line));
    const std::size_t end = InStr(upper, "END");
    if (end >= 1 && end <= 2)
      return {};
  }
  return {};
}

std::string ReadControlBlock(LineReader& form) {
  std::string block;
  std::string line;
  while (form.ReadLine(line)) {
    block += line;
    block += LB;
    if (UpperTrimmed(line).starts_with("END"))
      return block;
  }
  return {};
}

namespace {
std::string WithoutLineBreaks(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (c != '\r' && c != '\n')
      kept.push_back(c);
  }
  return kept;
}
}  // namespace

std::string ControlIndexSuffix(const std::string& blockText) {
  std::size_t start = 0;
  while (start <= blockText.size()) {
    const std::size_t stop = std::min(blockText.find('\n', start), blockText.size());
    // Each piece after the first begins with the CR of the LB before it.
    const std::string line = Trim(WithoutLineBreaks(blockText.substr(start, stop - start)));
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos && UCase(Trim(line.substr(0, equals))) == "INDEX") {
      return "(" + Trim(line.substr(equals + 1)) + ")";
    }
    start = stop + 1;
  }
  return {};
}

}  // namespace quorva
