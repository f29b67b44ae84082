#include "platform/lines.h"

#include <gtest/gtest.h>

#include <string>

namespace quorva {
namespace {

using namespace std::string_literals;

TEST(SplitLines, EndsLinesAtCrLf) {
  EXPECT_EQ(SplitLines("one\r\ntwo\r\n"), (Lines{"one", "two"}));
}

TEST(SplitLines, EndsLinesAtLoneCr) {
  EXPECT_EQ(SplitLines("one\rtwo\r"), (Lines{"one", "two"}));
}

TEST(SplitLines, EndsLinesAtLoneLf) {
  EXPECT_EQ(SplitLines("one\ntwo\n"), (Lines{"one", "two"}));
}

TEST(SplitLines, MixedEndingsInOneFile) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd\r\n"), (Lines{"a", "b", "c", "d"}));
}

TEST(SplitLines, LfCrIsTwoLineEndings) {
  // Read as LF then lone CR: the LF ends "a", the CR ends an empty line, and "b" is the unended
  // last line. SplitTextAtLineBreaks takes the same pair as a single break.
  EXPECT_EQ(SplitLines("a\n\rb"), (Lines{"a", "", "b"}));
}

TEST(SplitLines, EmptyLinesAreKept) {
  // An ending closes a line and does not open another, so the final CR LF adds no fifth line here.
  EXPECT_EQ(SplitLines("a\r\n\r\n\nb\r\n"), (Lines{"a", "", "", "b"}));
  EXPECT_EQ(SplitLines("\r\n"), (Lines{""}));
}

TEST(SplitLines, FinalLineWithoutEnding) {
  EXPECT_EQ(SplitLines("one\r\ntwo"), (Lines{"one", "two"}));
  EXPECT_EQ(SplitLines("single"), (Lines{"single"}));
}

TEST(SplitLines, EmptyContentsHaveNoLines) {
  EXPECT_TRUE(SplitLines("").empty());
}

TEST(SplitLines, KeepsNulBytes) {
  // The s suffix keeps the length; a plain literal would stop at the first NUL and reach the
  // splitter as "a".
  const Lines lines = SplitLines("a\0b\r\n\0\r\n"s);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "a\0b"s);
  EXPECT_EQ(lines[1], "\0"s);
}

TEST(SplitLines, KeepsWindows1252Bytes) {
  EXPECT_EQ(SplitLines("Caption = \"\xE9t\xE9\"\r\n"), (Lines{"Caption = \"\xE9t\xE9\""}));
}

TEST(SplitLines, VeryLongLine) {
  const std::string longLine(100000, 'x');
  const Lines lines = SplitLines(longLine + "\r\nshort\r\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], longLine);
  EXPECT_EQ(lines[1], "short");
}

TEST(SplitLines, FindsTheBreakWhereverItFallsInALongLine) {
  // Bytes next to CR and LF in value, and bytes with the high bit set, around a break at
  // every place of the first 24: the break is found there and nowhere else.
  const std::string filler = "\x0C\x0E\x8D\x8A\xFF\x01\x00\x0B\x09\x8C"s;
  // Repeats the ten filler bytes from a given offset: text(3, 9) is 0x8C, 0x0C, 0x0E. Offset 3
  // makes the text after the break begin with 0x8A, which is LF with the high bit set.
  const auto text = [&](std::size_t length, std::size_t offset) {
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i)
      bytes += filler[(i + offset) % filler.size()];
    return bytes;
  };
  for (const std::string& lineBreak : {"\r"s, "\n"s, "\r\n"s}) {
    for (std::size_t at = 0; at < 24; ++at) {
      SCOPED_TRACE(testing::Message() << "break " << lineBreak.size() << " at " << at);
      // The two parts add up to 29 bytes wherever the break falls, so with both breaks the input
      // is 31 or 33 bytes long. At 0 the first part is empty and the expected first line is "".
      const std::string before = text(at, 0);
      const std::string after = text(29 - at, 3);
      EXPECT_EQ(SplitLines(before + lineBreak + after + lineBreak), (Lines{before, after}));
    }
  }
}

TEST(SplitLines, FindsEveryBreakOfATextFullOfThem) {
  // Several breaks of each kind close together, the whole shifted a byte at a time, so that
  // each falls at every place a run of bytes can start, a CR LF across two runs too.
  for (std::size_t shift = 0; shift < 40; ++shift) {
    SCOPED_TRACE(shift);
    const Lines lines = {std::string(shift, 'x'), "a", "bb", "", "ccc",
                         std::string(20, 'y'),    "",  "d"};
    const std::string breaks[] = {"\r\n", "\r", "\n", "\r\n", "\r", "\n", "\n"};
    std::string text;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
      text += lines[i] + breaks[i];
    EXPECT_EQ(SplitLines(text + lines.back()), lines);
    EXPECT_EQ(SplitLines(text + lines.back() + "\r\n"), lines);
  }
}

TEST(SplitBasicLines, CrEndsALine) {
  EXPECT_EQ(SplitBasicLines("one\rtwo\r"), (Lines{"one", "two"}));
}

TEST(SplitBasicLines, LfAfterCrIsConsumed) {
  EXPECT_EQ(SplitBasicLines("one\r\ntwo\r\n"), (Lines{"one", "two"}));
}

TEST(SplitBasicLines, LoneLfStaysInsideTheLine) {
  EXPECT_EQ(SplitBasicLines("one\ntwo\r\nthree"), (Lines{"one\ntwo", "three"}));
  // The CR takes one LF with it; the second LF is ordinary text and begins the next line.
  EXPECT_EQ(SplitBasicLines("a\r\n\nb\r\n"), (Lines{"a", "\nb"}));
}

TEST(SplitBasicLines, FinalLineAndEmptyContents) {
  EXPECT_EQ(SplitBasicLines("a\r\nb"), (Lines{"a", "b"}));
  EXPECT_TRUE(SplitBasicLines("").empty());
  EXPECT_EQ(SplitBasicLines("\r\n\r\n"), (Lines{"", ""}));
}

TEST(SplitBasicLines, KeepsNulBytes) {
  EXPECT_EQ(SplitBasicLines("a\0b\r\n"s), (Lines{"a\0b"s}));
}

TEST(SplitTextAtLineBreaks, SplitsAtTheLineBreakLfCr) {
  EXPECT_EQ(SplitTextAtLineBreaks("a\n\rb"), (Lines{"a", "b"}));
}

TEST(SplitTextAtLineBreaks, TextEndingInALineBreakGivesAnEmptyLastLine) {
  EXPECT_EQ(SplitTextAtLineBreaks("a\n\rb\n\r"), (Lines{"a", "b", ""}));
}

TEST(SplitTextAtLineBreaks, DropsEveryCr) {
  // The CR inside "a\rb" vanishes without splitting, and the LF of the CR LF does the cutting.
  EXPECT_EQ(SplitTextAtLineBreaks("a\rb\r\nc"), (Lines{"ab", "c"}));
}

TEST(SplitTextAtLineBreaks, EmptyTextIsOneEmptyLine) {
  EXPECT_EQ(SplitTextAtLineBreaks(""), (Lines{""}));
  EXPECT_EQ(SplitTextAtLineBreaks("text"), (Lines{"text"}));
}

TEST(LineReader, ReadsLinesInOrderThenStops) {
  LineReader reader(Lines{"one", "two"});
  std::string line;
  EXPECT_FALSE(reader.AtEnd());
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "one");
  EXPECT_EQ(reader.Position(), 1u);
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "two");
  EXPECT_TRUE(reader.AtEnd());
  // A failed read must leave the caller's string alone; the marker text would show a write to it.
  line = "unchanged";
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_EQ(line, "unchanged");
}

TEST(LineReader, RewindAndSeek) {
  LineReader reader(Lines{"a", "b", "c"});
  std::string line;
  reader.Seek(2);
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "c");
  reader.Rewind();
  EXPECT_EQ(reader.Position(), 0u);
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "a");
  reader.Seek(10);  // past the end: stops at the end
  EXPECT_EQ(reader.Position(), 3u);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.AllLines(), (Lines{"a", "b", "c"}));
}

// A reader over file contents gives the lines the splitting rule gives, in place and as
// texts of their own, and its copies share them.
TEST(LineReader, ReadsFileContentsByEitherRule) {
  const std::string contents = "a\r\nbb\nc\rd\n\re\r\n\r\nf";
  for (const LineEnds ends : {LineEnds::Any, LineEnds::Basic}) {
    // The two rules differ on these contents: Any gives 8 lines, Basic gives 6, since "bb\nc" and
    // "d\n" keep their LF.
    const Lines expected = ends == LineEnds::Any ? SplitLines(contents) : SplitBasicLines(contents);
    const LineReader reader(contents, ends);
    ASSERT_EQ(reader.LineCount(), expected.size());
    Lines viewed;
    for (const std::string_view line : reader.LineViews())
      viewed.emplace_back(line);
    EXPECT_EQ(viewed, expected);
    EXPECT_EQ(reader.AllLines(), expected);
    LineReader copy = reader;
    std::string line;
    // Moving the copy must not move the original: the position belongs to the object though the
    // contents are shared.
    copy.Seek(1);
    ASSERT_TRUE(copy.ReadLine(line));
    EXPECT_EQ(line, expected[1]);
    EXPECT_EQ(reader.Position(), 0u);
  }
  EXPECT_EQ(LineReader("one\rtwo\rthree", LineEnds::Any).AllLines(),
            (Lines{"one", "two", "three"}));
  EXPECT_EQ(LineReader("", LineEnds::Any).LineCount(), 0u);
}

// A built reader has the lines that joining what was added, each line followed by an LF, and
// splitting the result would give; the base's lines are looked at in place.
TEST(LineReaderBuilder, GivesTheLinesOfWhatWasAddedJoined) {
  struct Case {
    const char* what;
    std::string base;
    LineEnds ends;
  };
  // The Basic rule keeps a lone LF inside a line: joined, it ends a line.
  for (const Case& c : {Case{"lines without breaks", "one\r\ntwo\r\n\r\nthree", LineEnds::Any},
                        Case{"lines holding an LF", "a\nb\rc\n\r\n\rd\n", LineEnds::Basic}}) {
    SCOPED_TRACE(c.what);
    const LineReader base(c.base, c.ends);
    LineReaderBuilder builder(base, 4);
    std::string joined;
    for (std::size_t i = base.LineCount(); i-- > 0;) {
      builder.AddLineOf(i);
      joined += std::string(base.LineAt(i)) + "\n";
      // Texts of its own between them: an empty one, one ending in CR, in LF, in CR LF.
      const std::string own = i % 4 == 0 ? "" : i % 4 == 1 ? "x\r" : i % 4 == 2 ? "y\n" : "z\r\nw";
      builder.AddLine(own);
      joined += own + "\n";
    }
    builder.AddText("p\rq\n");
    joined += "p\rq\n";
    const LineReader built = builder.Build();
    EXPECT_EQ(built.AllLines(), SplitLines(joined));
  }
  // A line kept as it is is the base's own bytes.
  const LineReader base("kept\r\nother", LineEnds::Any);
  LineReaderBuilder builder(base, 2);
  builder.AddLineOf(0);
  builder.AddLine("new");
  const LineReader built = builder.Build();
  EXPECT_EQ(built.AllLines(), (Lines{"kept", "new"}));
  EXPECT_EQ(built.LineAt(0).data(), base.LineAt(0).data());
  EXPECT_EQ(LineReaderBuilder(base, 0).Build().LineCount(), 0u);
}

// The base's last lines added at once are its lines from that position, also from a reader
// built so itself, and they end the reader.
TEST(LineReaderBuilder, AddsTheBasesLastLines) {
  for (const LineEnds ends : {LineEnds::Any, LineEnds::Basic}) {
    const LineReader file("a\r\nb\nc\rd\r\n\r\ne", ends);
    const Lines lines = file.AllLines();
    for (std::size_t from = 0; from <= lines.size() + 1; ++from) {
      SCOPED_TRACE(from);
      LineReaderBuilder builder(file, 0);
      builder.AddLine("head");
      builder.AddLinesFrom(from);
      const LineReader built = builder.Build();
      std::string joined = "head\n";
      for (std::size_t i = from; i < lines.size(); ++i)
        joined += lines[i] + "\n";
      // Lines added after them come after them.
      LineReaderBuilder more(file, 0);
      more.AddLinesFrom(from);
      more.AddLine("tail");
      more.AddLinesFrom(from);
      EXPECT_EQ(more.Build().AllLines(),
                SplitLines(joined.substr(5) + "tail\n" + joined.substr(5)));
      EXPECT_EQ(built.AllLines(), SplitLines(joined));
      // Its lines from each position again, past its own head line and within it.
      for (std::size_t again = 0; again <= built.LineCount(); ++again) {
        LineReaderBuilder next(built, 0);
        next.AddLinesFrom(again);
        const LineReader rebuilt = next.Build();
        const Lines all = built.AllLines();
        EXPECT_EQ(rebuilt.AllLines(),
                  Lines(all.begin() + static_cast<std::ptrdiff_t>(again), all.end()));
      }
    }
  }
}

TEST(LineReader, EmptyReaderIsAtEnd) {
  LineReader reader;
  std::string line;
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.ReadLine(line));
}

}  // namespace
}  // namespace quorva
