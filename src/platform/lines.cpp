#include "platform/lines.h"

namespace quorva {

Lines SplitLines(std::string_view contents) {
  Lines lines;
  std::string current;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    const char c = contents[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
      if (c == '\r' && i + 1 < contents.size() && contents[i + 1] == '\n')
        ++i;
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty())
    lines.push_back(std::move(current));
  return lines;
}

Lines SplitBasicLines(std::string_view contents) {
  Lines lines;
  std::string current;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    const char c = contents[i];
    if (c == '\r') {
      lines.push_back(std::move(current));
      current.clear();
      if (i + 1 < contents.size() && contents[i + 1] == '\n')
        ++i;
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty())
    lines.push_back(std::move(current));
  return lines;
}

Lines SplitTextAtLineBreaks(std::string_view text) {
  Lines lines;
  std::string current;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
    } else if (c != '\r') {
      current.push_back(c);
    }
  }
  lines.push_back(std::move(current));
  return lines;
}

bool LineReader::ReadLine(std::string& line) {
  if (AtEnd())
    return false;
  line = (*lines_)[next_++];
  return true;
}

}  // namespace quorva
