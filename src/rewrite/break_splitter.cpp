#include "rewrite/break_splitter.h"

namespace quorva {

Lines BreakSplitter::Split(const std::string& line) {
  if (!HasBreakCharacters(line))
    return {line};
  Lines lines;
  std::string text;
  for (const char c : line) {
    if (c != '\r' && c != '\n') {
      text += c;
      afterBreak_ = false;
    } else if (afterBreak_) {
      afterBreak_ = false;
    } else {
      lines.push_back(std::move(text));
      text.clear();
      afterBreak_ = true;
    }
  }
  // Text after the last break ends with the line read, so it is a line of its own.
  if (!text.empty())
    lines.push_back(std::move(text));
  return lines;
}

std::size_t NormalisedLineCounter::Count(std::string_view text) {
  // A text without break characters is read back as itself and leaves the pairing alone.
  if (!HasBreakCharacters(text))
    return 1;
  std::size_t count = 0;
  for (const std::string& read : SplitBasicLines(std::string(text) + "\r\n"))
    count += splitter_.Split(read).size();
  return count;
}

}  // namespace quorva
