// Text laid out in a rectangle as DrawText lays it out, on the recording canvas (characters
// 6 pixels wide, lines 10 high, ascent 8).
#include <gtest/gtest.h>

#include "preview/draw_text.h"
#include "support/recording_canvas.h"

namespace quorva {
namespace {

using namespace preview;
using testing::RecordingCanvas;

// A text, its format flags and the canvas log expected for it.
struct Case {
  std::string text;
  unsigned format;
  std::vector<std::string> drawn;  // the log between setting the clip and lifting it
};

// The rectangle is 60 wide, so ten characters fit on a line. "one two three" needs 78 and breaks
// after "one two", which takes 42. Aligned right it starts at 60 - 42 = 18, centred at 18 / 2 = 9.
// Vertical centring puts one line at (30 - 10) / 2 = 10. A single "&" underlines the next
// character and "&&" draws one "&".
TEST(DrawText, BreaksAlignsAndPrefixesAsWindowsDoes) {
  const std::string clip = "Clip 0,0-60,30";
  const Case cases[] = {
      {"one two three",
       dt::kWordBreak,
       {"Text 0,0 \"one two\" #000000 F 11", "Text 0,10 \"three\" #000000 F 11"}},
      {"one two three",
       dt::kWordBreak | dt::kRight,
       {"Text 18,0 \"one two\" #000000 F 11", "Text 30,10 \"three\" #000000 F 11"}},
      {"one two three",
       dt::kWordBreak | dt::kCenter,
       {"Text 9,0 \"one two\" #000000 F 11", "Text 15,10 \"three\" #000000 F 11"}},
      // A word wider than the rectangle stands alone; Windows does not break it.
      {"a extraordinarily b",
       dt::kWordBreak,
       {"Text 0,0 \"a\" #000000 F 11", "Text 0,10 \"extraordinarily\" #000000 F 11",
        "Text 0,20 \"b\" #000000 F 11"}},
      {"one\r\ntwo\nthree",
       0,
       {"Text 0,0 \"one\" #000000 F 11", "Text 0,10 \"two\" #000000 F 11",
        "Text 0,20 \"three\" #000000 F 11"}},
      {"one two three",
       dt::kSingleLine | dt::kVCenter,
       {"Text 0,10 \"one two three\" #000000 F 11"}},
      {"&File && more",
       dt::kSingleLine,
       {"Text 0,0 \"File & more\" #000000 F 11", "FillRect 0,9-6,10 brush 0 #000000"}},
      {"&File", dt::kSingleLine | dt::kNoPrefix, {"Text 0,0 \"&File\" #000000 F 11"}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    PixelRect rect{0, 0, 60, 30};
    FontSpec font;
    font.name = "F";
    // The result is the text height, 10 for each line. The underline is logged last as a FillRect
    // and is no line, so it is taken off the count.
    EXPECT_EQ(DrawTextInRect(canvas, font, c.text, rect, c.format, {0, std::nullopt}),
              10 * static_cast<int>(c.drawn.size() - (c.drawn.back().starts_with("Fill"))))
        << c.text;
    std::vector<std::string> expected = {clip};
    expected.insert(expected.end(), c.drawn.begin(), c.drawn.end());
    expected.push_back("Clip none");
    EXPECT_EQ(canvas.log, expected) << c.text;
    // Without kCalcRect the caller's rectangle stays unchanged.
    EXPECT_EQ(rect, (PixelRect{0, 0, 60, 30})) << c.text;
  }
}

// The top left corner stays and the other one moves to fit the text: 5 + 42 = 47 and 5 + 20 = 25
// for two lines. A single line reaches 5 + 78 = 83, beyond the given right edge of 65, and
// kSingleLine overrides kWordBreak.
TEST(DrawText, CalcRectSetsTheExtentAndDrawsNothing) {
  const std::pair<unsigned, PixelRect> cases[] = {
      {dt::kWordBreak, {5, 5, 47, 25}},   // "one two" / "three"
      {dt::kSingleLine, {5, 5, 83, 15}},  // one line of 13 characters
      {dt::kWordBreak | dt::kSingleLine, {5, 5, 83, 15}},
  };
  for (const auto& [format, extent] : cases) {
    RecordingCanvas canvas;
    PixelRect rect{5, 5, 65, 35};
    EXPECT_EQ(DrawTextInRect(canvas, FontSpec{}, "one two three", rect, format | dt::kCalcRect,
                             {0, std::nullopt}),
              extent.Height());
    EXPECT_EQ(rect, extent) << format;
    // Measuring must not even set the clip.
    EXPECT_TRUE(canvas.log.empty());
  }
}

}  // namespace
}  // namespace quorva
