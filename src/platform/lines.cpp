#include "platform/lines.h"

#include <algorithm>

namespace quorva {

namespace {

// The position of the first CR (or LF, where lfEndsLines) at or after start; the size when
// there is none. A plain loop: find_first_of would look each byte up in the set by a call.
std::size_t NextBreak(std::string_view contents, std::size_t start, bool lfEndsLines) {
  if (!lfEndsLines) {
    const std::size_t cr = contents.find('\r', start);
    return cr == std::string_view::npos ? contents.size() : cr;
  }
  const char* const data = contents.data();
  std::size_t i = start;
  while (i < contents.size() && data[i] != '\r' && data[i] != '\n')
    ++i;
  return i;
}

// Splits at CR (and at LF where lfEndsLines), an LF right after a CR being part of its break.
Lines Split(std::string_view contents, bool lfEndsLines) {
  Lines lines;
  const auto breaks = static_cast<std::size_t>(
      std::max(std::count(contents.begin(), contents.end(), '\r'),
               lfEndsLines ? std::count(contents.begin(), contents.end(), '\n') : 0));
  lines.reserve(breaks + 1);
  std::size_t start = 0;
  while (start < contents.size()) {
    const std::size_t stop = NextBreak(contents, start, lfEndsLines);
    lines.emplace_back(contents.substr(start, stop - start));
    if (stop == contents.size())
      break;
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
