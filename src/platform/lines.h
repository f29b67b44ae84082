// Splitting file contents into lines, and reading lines one after another.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorva {

using Lines = std::vector<std::string>;

// Where lines end.
enum class LineEnds {
  Any,   // at CR LF, at a lone CR or at a lone LF
  Basic  // the way Basic's Line Input reads: at CR, an LF right after it consumed; a lone LF
         // stays inside the line
};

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

// An open text file: its lines and the position of the next line to read. The file's text is
// held once, each line as a place in it; copies share it, so a file read once can be walked
// by several readers.
class LineReader {
 public:
  LineReader();
  explicit LineReader(Lines lines);
  // The lines of file contents, split by the rule.
  LineReader(std::string contents, LineEnds ends);

  // Reads the next line into line; false at the end of the file.
  bool ReadLine(std::string& line);
  bool AtEnd() const { return next_ >= LineCount(); }
  // Goes back to the first line.
  void Rewind() { next_ = 0; }
  std::size_t Position() const { return next_; }
  void Seek(std::size_t position) { next_ = std::min(position, LineCount()); }

  // The number of lines, and the line at a position (below that number), looked at in place:
  // valid while a reader of the file lives.
  std::size_t LineCount() const { return text_->spans.size() + text_->tailCount; }
  std::string_view LineAt(std::size_t position) const {
    const Text& text = *text_;
    const Span& span = position < text.spans.size() ? text.spans[position]
                                                    : text.tail[position - text.spans.size()];
    return std::string_view(span.data, span.length);
  }
  // Every line as a text of its own, made on first use.
  const Lines& AllLines() const;

  // The lines in order, looked at in place, for a range-for loop.
  class Views {
   public:
    class Iterator {
     public:
      Iterator(const LineReader& reader, std::size_t position)
          : reader_(&reader), position_(position) {}
      std::string_view operator*() const { return reader_->LineAt(position_); }
      Iterator& operator++() {
        ++position_;
        return *this;
      }
      bool operator!=(const Iterator& other) const { return position_ != other.position_; }

     private:
      const LineReader* reader_;
      std::size_t position_;
    };
    explicit Views(const LineReader& reader) : reader_(reader) {}
    Iterator begin() const { return {reader_, 0}; }
    Iterator end() const { return {reader_, reader_.LineCount()}; }

   private:
    const LineReader& reader_;
  };
  Views LineViews() const { return Views(*this); }

 private:
  friend class LineReaderBuilder;
  // A line: where its bytes are, in the text's own bytes or in those of the text it was made
  // from, which it keeps.
  struct Span {
    const char* data;
    std::size_t length;
  };
  struct Text {
    std::string bytes;
    std::vector<Span> spans;
    // The last lines, when they are the last lines of the base, whose places are shared too.
    const Span* tail = nullptr;
    std::size_t tailCount = 0;
    std::shared_ptr<const Text> base;  // the text whose bytes some lines are, kept while used
    bool linesHoldBreaks = false;      // a line may hold a CR or an LF (the Basic rule keeps LF)
    mutable std::optional<Lines> lines;
  };
  explicit LineReader(std::shared_ptr<const Text> text) : text_(std::move(text)) {}

  std::shared_ptr<const Text> text_;
  std::size_t next_ = 0;
};

// Makes a reader line by line from the lines of another, looked at in place (their bytes are
// shared, not copied), and texts of its own, in any order. The reader made has the lines that
// joining what was added into one text and splitting it at CR LF, a lone CR or a lone LF would
// give, without making that text.
class LineReaderBuilder {
 public:
  // Room is made for about expectedLines lines.
  LineReaderBuilder(const LineReader& base, std::size_t expectedLines);

  // The base's line at a position (below its LineCount), followed by an LF.
  void AddLineOf(std::size_t position);
  // A text of its own followed by an LF.
  void AddLine(std::string_view text);
  // A text of its own as it stands, its lines ending in LF.
  void AddText(std::string_view text);
  // The base's lines from a position to its end, each followed by an LF. Where the base's
  // lines hold no break and nothing is added after them, the list of their places is the
  // base's, shared rather than copied.
  void AddLinesFrom(std::size_t position);
  // The reader; the builder is used up.
  LineReader Build();

 private:
  using Span = LineReader::Span;
  // The lines of the piece followed by an LF; inPlace when the piece is the base's bytes.
  void AddPiece(std::string_view piece, bool inPlace);
  void Push(std::string_view line, bool inPlace);
  // Copies the places of shared last lines into the reader's own list, before more are added.
  void OwnTheTail();

  std::shared_ptr<const LineReader::Text> base_;
  std::shared_ptr<LineReader::Text> text_;
  // The lines whose bytes are the text's own: their index and where they start in its bytes,
  // which may move until the text is built.
  std::vector<std::pair<std::size_t, std::size_t>> own_;
};

}  // namespace quorva
