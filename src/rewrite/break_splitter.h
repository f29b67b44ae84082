// Turning the line breaks left inside the lines of a freshly written new form into line ends,
// as the normalising pass does; the writer uses the same rule to know how many lines of the
// normalised file each of its writes becomes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/lines.h"

namespace quorva {

// True when the text holds a CR or an LF.
inline bool HasBreakCharacters(std::string_view text) {
  return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
}

// Of two adjacent break characters (the LF CR of an in-memory line break) only the first ends
// a line; the pairing goes on from one line read to the next.
class BreakSplitter {
 public:
  // The lines that one line read (up to a CR) becomes.
  Lines Split(const std::string& line);

 private:
  bool afterBreak_ = false;
};

// Counts the lines of the normalised new form while the writer writes it: each written text is
// followed by CR LF and read back up to each CR, as the normalising pass reads the file.
class NormalisedLineCounter {
 public:
  // The number of normalised lines the text, written as one line, becomes.
  std::size_t Count(std::string_view text);

 private:
  BreakSplitter splitter_;
};

}  // namespace quorva
