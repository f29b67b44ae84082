// Splitting file contents into lines, and reading lines one after another.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

using Lines = std::vector<std::string>;

// Splits file contents into lines: a line ends at CR LF, at a lone CR or at a lone LF.
// A final line without an ending is a line; a file that ends with a line ending has no
// empty line after it.
Lines SplitLines(std::string_view contents);

// Splits file contents the way Basic's Line Input reads them: a line ends at CR, an LF right
// after it is consumed, and a lone LF stays inside the line.
Lines SplitBasicLines(std::string_view contents);

// Splits an in-memory text at LF and drops every CR and LF, giving the lines that writing the
// text to a file produces ("a" LB "b" gives "a", "b"; a text ending in LB gives an empty last
// line, as writing it line by line does).
Lines SplitTextAtLineBreaks(std::string_view text);

// An open text file: its lines and the position of the next line to read. Copies share the
// lines, so a file read once can be walked by several readers.
class LineReader {
 public:
  LineReader() : lines_(std::make_shared<const Lines>()) {}
  explicit LineReader(Lines lines) : lines_(std::make_shared<const Lines>(std::move(lines))) {}

  // Reads the next line into line; false at the end of the file.
  bool ReadLine(std::string& line);
  bool AtEnd() const { return next_ >= lines_->size(); }
  // Goes back to the first line.
  void Rewind() { next_ = 0; }
  std::size_t Position() const { return next_; }
  void Seek(std::size_t position) { next_ = std::min(position, lines_->size()); }
  const Lines& AllLines() const { return *lines_; }

 private:
  std::shared_ptr<const Lines> lines_;
  std::size_t next_ = 0;
};

}  // namespace quorva
