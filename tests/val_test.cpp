/*
 * Checks Val, which reads the number at the start of a text as a double, against tables of texts
 * and expected values. Most tables go as a pointer pair to one shared loop, so a new case is one
 * more row; the overflow cases call Val directly.
 */
#include "basic/val.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace quorva {
namespace {

struct ValCase {
  // A view does not own its characters, so a row has to point at a literal or at a string that
  // outlives the loop.
  std::string_view text;
  double expected;
};

// A wrong value is reported and the loop goes on; the message names the text, since the rows share
// one source line.
void ExpectValues(const ValCase* begin, const ValCase* end) {
  for (const ValCase* c = begin; c != end; ++c)
    EXPECT_DOUBLE_EQ(Val(c->text), c->expected) << "Val(\"" << c->text << "\")";
}

TEST(ValTest, ReadsDecimalNumbers) {
  const ValCase cases[] = {
      {"42", 42},     {"8.25", 8.25},   {".5", 0.5},    {"-.5", -0.5},  {"+7", 7},
      {"-3", -3},     {"0", 0},         {"007", 7},     {"1.5D2", 150}, {"1.5E2", 150},
      {"1E-2", 0.01}, {"-2.5E+1", -25}, {"1.5d2", 150}, {"12E0", 12},   {"5.", 5},
      {"1E+", 1},     {"2E", 2},        {"2D-", 2},     {"1.2.3", 1.2}, {"1E2E3", 100},
      {"1E2.5", 100}, {"3-4", 3},       {"12abc", 12},  {"42&", 42},
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

TEST(ValTest, PassesOverBlanksTabsAndLineFeeds) {
  const ValCase cases[] = {
      {"  42", 42}, {"\t7", 7},     {"\n3", 3},     {"1 2", 12},      {"1\t2\n3", 123},
      {" - 5", -5}, {"1 . 5", 1.5}, {"2 E 2", 200}, {"-1 'True", -1}, {"13 '-Copy Pen", 13},
      {"1\r2", 1},  // a carriage return is not passed over
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

TEST(ValTest, GivesZeroWithoutNumber) {
  const ValCase cases[] = {
      {"", 0},   {"abc", 0}, {"   ", 0}, {"-", 0},   {".", 0},
      {"E5", 0}, {"+-1", 0}, {"'1", 0},  {"&X1", 0}, {"&", 0},
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

TEST(ValTest, GivesZeroForNumberTooLargeForDouble) {
  EXPECT_EQ(Val("1E400"), 0);
  EXPECT_EQ(Val("-1E400"), 0);
  EXPECT_EQ(Val("1" + std::string(400, '0')), 0);
  EXPECT_DOUBLE_EQ(Val("1E300"), 1e300);
}

// Bit 31 is the sign: &H80000005 is 2147483653, less 4294967296 gives -2147483643. Higher bits
// drop out, so &H1FFFFFFFF is -1.
TEST(ValTest, ReadsHexadecimalAndOctalAs32BitValues) {
  const ValCase cases[] = {
      {"&HFF", 255},
      {"&Hff", 255},
      {"&hFf", 255},
      {"&HabCD", 43981},
      {"&H00C0C0C0&", 12632256},
      {"&H80000005", -2147483643},
      {"&H80000005&", -2147483643},
      {"&H0080000005", -2147483643},
      {"&h80000005", -2147483643},
      {"&H7FFFFFFF", 2147483647},
      {"&H80000000", -2147483648.0},
      {"&HFFFFFFFF", -1},
      {"&H1FFFFFFFF", -1},
      {"&H 1 0", 16},
      {"&H1G2", 1},
      {"&H", 0},
      {"&HG", 0},
      {"&O17", 15},
      {"&o17", 15},
      {"&O17&", 15},
      {"&O37777777777", -1},
      {"&O8", 0},
      {"&O78", 7},
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace quorva
