#include "rewrite/reposition_blocks.h"

#include "basic/text.h"

namespace quorva {

namespace {
constexpr int kBlockLines = 11;
}  // namespace

std::vector<std::string> RepositionBlockLines(const std::string& repositionCode,
                                              const std::string& name,
                                              RepositionBlockCount& count) {
  const std::string marker = UCase("'" + name + " Reposition");
  std::vector<std::string> lines;
  std::string line;
  bool inBlock = false;
  for (const char c : repositionCode) {
    if (c == '\r')
      continue;
    if (c != '\n') {
      line += c;
      continue;
    }
    if (inBlock) {
      lines.push_back(line);
    } else if (UCase(line).find(marker) != std::string::npos) {
      lines.push_back(line);
      // The LF that ends the marker line also ends the block's first, empty line.
      lines.emplace_back();
      inBlock = true;
    }
    line.clear();
    if (inBlock && ++count.lines == kBlockLines) {
      count.lines = 0;
      inBlock = false;
    }
  }
  return lines;
}

}  // namespace quorva
