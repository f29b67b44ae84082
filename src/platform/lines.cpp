#include "platform/lines.h"

#include <cstring>

#include "platform/line_ends.h"

namespace quorva {

namespace {

// Finds where the lines of a text end: the first CR (or LF, for LineEnds::Any) at or after a
// position. Each search is one or two memchr calls; the next LF found is remembered, so a file
// with CR line ends alone is not searched to its end for an LF at every line.
class BreakFinder {
 public:
  BreakFinder(std::string_view contents, LineEnds ends) : contents_(contents), ends_(ends) {}

  // The position of the break at or after start, or the size when there is none.
  std::size_t Next(std::size_t start) {
    const std::size_t size = contents_.size();
    std::size_t limit = size;
    if (ends_ == LineEnds::Any) {
      if (!lfFound_ || nextLf_ < start) {
        nextLf_ = Find('\n', start, size);
        lfFound_ = true;
      }
      limit = nextLf_;
    }
    return Find('\r', start, limit);
  }

 private:
  // The position of c in [from, to), or to.
  std::size_t Find(char c, std::size_t from, std::size_t to) const {
    if (from >= to)
      return to;
    const void* found = std::memchr(contents_.data() + from, c, to - from);
    return found == nullptr
               ? to
               : static_cast<std::size_t>(static_cast<const char*>(found) - contents_.data());
  }

  std::string_view contents_;
  LineEnds ends_;
  std::size_t nextLf_ = 0;
  bool lfFound_ = false;  // nextLf_ holds the first LF at or after the last search's start
};

// Calls line(start, length) for each line of the contents, an LF right after a CR being part
// of its break: every line end found in one walk over the bytes.
template <typename OnLine>
void ForEachLineAtAnyEnd(std::string_view contents, OnLine line) {
  const char* bytes = contents.data();
  const std::size_t size = contents.size();
  std::size_t start = 0;
  std::size_t crLf = static_cast<std::size_t>(-1);  // the LF that ends a CR LF, passed over
  const auto lineEnd = [&](std::size_t at) {
    if (at == crLf)
      return;
    line(start, at - start);
    start = at + 1;
    if (bytes[at] == '\r' && start < size && bytes[start] == '\n') {
      crLf = start;
      ++start;
    }
  };
  ForEachLineEndCharacter(contents, lineEnd);
  if (start < size)
    line(start, size - start);
}

// Calls line(start, length) for each line of the contents, an LF right after a CR being part
// of its break.
template <typename OnLine>
void ForEachLine(std::string_view contents, LineEnds ends, OnLine line) {
  if (ends == LineEnds::Any) {
    ForEachLineAtAnyEnd(contents, line);
    return;
  }
  BreakFinder breaks(contents, ends);
  std::size_t start = 0;
  while (start < contents.size()) {
    const std::size_t stop = breaks.Next(start);
    line(start, stop - start);
    if (stop == contents.size())
      break;
    start = stop + 1;
    if (contents[stop] == '\r' && start < contents.size() && contents[start] == '\n')
      ++start;
  }
}

Lines Split(std::string_view contents, LineEnds ends) {
  Lines lines;
  ForEachLine(contents, ends, [&](std::size_t start, std::size_t length) {
    lines.emplace_back(contents.substr(start, length));
  });
  return lines;
}

}  // namespace

Lines SplitLines(std::string_view contents) {
  return Split(contents, LineEnds::Any);
}

Lines SplitBasicLines(std::string_view contents) {
  return Split(contents, LineEnds::Basic);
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

LineReader::LineReader() : text_(std::make_shared<const Text>()) {}

LineReader::LineReader(Lines lines) {
  auto text = std::make_shared<Text>();
  std::size_t size = 0;
  for (const std::string& line : lines)
    size += line.size();
  text->bytes.reserve(size);
  for (const std::string& line : lines)
    text->bytes += line;
  // Placed once the bytes are all there, so that no line's place moves.
  text->spans.reserve(lines.size());
  const char* next = text->bytes.data();
  for (const std::string& line : lines) {
    text->spans.push_back({next, line.size()});
    next += line.size();
  }
  text->linesHoldBreaks = true;
  text->lines = std::move(lines);
  text_ = std::move(text);
}

LineReader::LineReader(std::string contents, LineEnds ends) {
  auto text = std::make_shared<Text>();
  text->bytes = std::move(contents);
  const std::string_view bytes = text->bytes;
  // Room for lines of 24 characters on average: what is not used is never touched.
  text->spans.reserve(bytes.size() / 24 + 16);
  ForEachLine(bytes, ends, [&](std::size_t start, std::size_t length) {
    text->spans.push_back({bytes.data() + start, length});
  });
  text->linesHoldBreaks = ends == LineEnds::Basic;
  text_ = std::move(text);
}

bool LineReader::ReadLine(std::string& line) {
  if (AtEnd())
    return false;
  line.assign(LineAt(next_++));
  return true;
}

const Lines& LineReader::AllLines() const {
  if (!text_->lines) {
    Lines lines;
    lines.reserve(LineCount());
    for (std::size_t i = 0; i < LineCount(); ++i)
      lines.emplace_back(LineAt(i));
    text_->lines = std::move(lines);
  }
  return *text_->lines;
}

LineReaderBuilder::LineReaderBuilder(const LineReader& base, std::size_t expectedLines)
    : base_(base.text_), text_(std::make_shared<LineReader::Text>()) {
  text_->spans.reserve(expectedLines);
}

void LineReaderBuilder::AddLineOf(std::size_t position) {
  OwnTheTail();
  const std::size_t own = base_->spans.size();
  const Span& span = position < own ? base_->spans[position] : base_->tail[position - own];
  if (base_->linesHoldBreaks)
    AddPiece(std::string_view(span.data, span.length), true);
  else
    text_->spans.push_back(span);
}

void LineReaderBuilder::AddLine(std::string_view text) {
  AddPiece(text, false);
}

void LineReaderBuilder::AddText(std::string_view text) {
  ForEachLine(text, LineEnds::Any, [&](std::size_t start, std::size_t length) {
    Push(text.substr(start, length), false);
  });
}

void LineReaderBuilder::OwnTheTail() {
  if (text_->tailCount == 0)
    return;
  text_->spans.insert(text_->spans.end(), text_->tail, text_->tail + text_->tailCount);
  text_->tail = nullptr;
  text_->tailCount = 0;
}

void LineReaderBuilder::AddLinesFrom(std::size_t position) {
  OwnTheTail();
  const std::size_t count = base_->spans.size() + base_->tailCount;
  const std::size_t own = base_->spans.size();
  if (base_->linesHoldBreaks || (base_->tailCount > 0 && position < own)) {
    // Each line as it comes, up to the base's shared lines at most.
    const std::size_t stop = base_->linesHoldBreaks ? count : own;
    for (; position < stop; ++position)
      AddLineOf(position);
  }
  if (position >= count)
    return;
  if (position >= own) {
    text_->tail = base_->tail + (position - own);
    text_->tailCount = count - position;
  } else {
    text_->tail = base_->spans.data() + position;
    text_->tailCount = own - position;
  }
}

void LineReaderBuilder::AddPiece(std::string_view piece, bool inPlace) {
  ForEachLine(piece, LineEnds::Any, [&](std::size_t start, std::size_t length) {
    Push(piece.substr(start, length), inPlace);
  });
  // The LF after the piece ends its last line, or, after an empty piece or one that ends in
  // an LF, is an empty line of its own; after a CR it is that CR's LF.
  if (piece.empty() || piece.back() == '\n')
    Push(piece.substr(piece.size()), inPlace);
}

void LineReaderBuilder::Push(std::string_view line, bool inPlace) {
  OwnTheTail();
  if (inPlace) {
    text_->spans.push_back({line.data(), line.size()});
    return;
  }
  own_.emplace_back(text_->spans.size(), text_->bytes.size());
  text_->bytes += line;
  text_->spans.push_back({nullptr, line.size()});
}

LineReader LineReaderBuilder::Build() {
  for (const auto& [index, start] : own_)
    text_->spans[index].data = text_->bytes.data() + start;
  text_->base = std::move(base_);
  return LineReader(std::move(text_));
}

}  // namespace quorva
