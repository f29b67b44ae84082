#include "rewrite/reposition_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lines.h"
#include "support/conversion_fixture.h"

namespace quorva {
namespace {

using testing::CodeText;

Lines Extract(const std::string& text, const std::string& name) {
  RepositionBlockCount count;
  return RepositionBlockLines(text, name, count);
}

// A marker line followed by twelve numbered lines, as many as a generated block has.
std::string Block(const std::string& marker, const std::string& tag) {
  std::string text = CodeText({marker});
  for (int i = 1; i <= 12; ++i)
    text += CodeText({tag + std::to_string(i)});
  return text;
}

// The marker, the empty first line, then the ten lines that follow the marker.
Lines Taken(const std::string& marker, const std::string& tag) {
  Lines lines = {marker, ""};
  for (int i = 1; i <= 10; ++i)
    lines.push_back(tag + std::to_string(i));
  return lines;
}

TEST(RepositionBlocksTest, TakesTheMarkerAndElevenLinesFromItsLineFeed) {
  const std::string marker = "'Data1 Reposition code for Name field.";
  const std::string text =
      CodeText({"Sub Other", "\tx = 1"}) + Block(marker, "\td") + CodeText({"after"});
  EXPECT_EQ(Extract(text, "Data1"), Taken(marker, "\td"));
}

TEST(RepositionBlocksTest, FindsMarkersIgnoringCaseAndOnlyForTheWholeName) {
  const std::string upper = "\t'DATA1 REPOSITION code for Age field.";
  const std::string lower = "'data1 reposition code for Name field.";
  const std::string other = "'Data10 Reposition code for Name field.";
  const std::string text = Block(upper, "u") + Block(other, "o") + Block(lower, "l");

  Lines expected = Taken(upper, "u");
  const Lines second = Taken(lower, "l");
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(Extract(text, "Data1"), expected);
  EXPECT_EQ(Extract(text, "Data10"), Taken(other, "o"));
  EXPECT_TRUE(Extract(text, "Data2").empty());
}

TEST(RepositionBlocksTest, LinesEndAtLineFeedsOnly) {
  struct Case {
    const char* what;
    std::string text;
    Lines expected;
  };
  const Case cases[] = {
      {"a CR inside a line is dropped", "'D Reposition\n\ra\rb\n\r", {"'D Reposition", "", "ab"}},
      {"a line without LF at the end is not taken",
       "x\n\r'D Reposition\n\rlast",
       {"'D Reposition", ""}},
      {"a marker without LF is not a completed line", "x\n\r'D Reposition", {}},
      {"plain LF line ends work too", "'D Reposition\nk\n", {"'D Reposition", "", "k"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Extract(c.text, "D"), c.expected) << c.what;
}

// A block cut short by the end of the text leaves its count to the next block found, which
// here belongs to the next control; a full block then restarts the count.
TEST(RepositionBlocksTest, ShortBlockCountCarriesToTheNextControl) {
  const std::string b = "'B Reposition code";
  const std::string a = "'A Reposition code";
  const std::string text = Block(b, "b") + CodeText({a, "a1", "a2"}) + "a3";

  RepositionBlockCount count;
  EXPECT_EQ(RepositionBlockLines(text, "A", count), (Lines{a, "", "a1", "a2"}));
  // Three lines of the eleven were written for A, so B's block gets eight.
  EXPECT_EQ(RepositionBlockLines(text, "B", count),
            (Lines{b, "", "b1", "b2", "b3", "b4", "b5", "b6", "b7"}));
  EXPECT_EQ(RepositionBlockLines(text, "B", count), Taken(b, "b"));
}

}  // namespace
}  // namespace quorva
