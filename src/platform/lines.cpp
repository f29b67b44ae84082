#include "platform/lines.h"

namespace quorva {

namespace {

// Splits at CR (and at LF where lfEndsLines), an LF right after a CR being part of its break.
Lines Split(std::string_view contents, bool lfEndsLines) {
  Lines lines;
  const std::string_view breaks = lfEndsLines ? std::string_view("\r\n") : std::string_view("\r");
  std::size_t start = 0;
  while (start < contents.size()) {
    const std::size_t stop = contents.find_first_of(breaks, start);
    if (stop == std::string_view::npos) {
      lines.emplace_back(contents.substr(start));
      break;
    }
    lines.emplace_back(contents.substr(start, stop - start));
    start = stop + 1;
    if (contents[stop] == '\r' && start < contents.size() && contents[start] == '\n')
      ++start;
  }
  return lines;
}

}  // namespace

Lines SplitLines(std::string_view contents) {
  return Split(contents, true);
}

Lines SplitBasicLines(std::string_view contents) {
  return Split(contents, false);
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
