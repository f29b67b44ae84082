#include "basic/text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(TextTest, LineBreakIsLineFeedThenCarriageReturn) {
  EXPECT_EQ(LB, std::string_view("\n\r"));
}

TEST(TextTest, TrimRemovesBlanksButNotTabs) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\t a \t"), "\t a \t");
  EXPECT_EQ(Trim("    "), "");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(LTrim("  a  "), "a  ");
  EXPECT_EQ(LTrim("   "), "");
  EXPECT_EQ(RTrim("  a  "), "  a");
  EXPECT_EQ(RTrim("   "), "");
}

TEST(TextTest, StripLineBreaksTrimsBeforeRemovingBreaks) {
  EXPECT_EQ(StripLineBreaks("  Caption\n\r  "), "Caption");
  EXPECT_EQ(StripLineBreaks("a\rb\nc"), "abc");
  // The blank after the break is not at the edge when trimming happens, so it stays.
  EXPECT_EQ(StripLineBreaks("\n\r a"), " a");
  EXPECT_EQ(StripLineBreaks("a \n"), "a ");
}

TEST(TextTest, StripCharacterClasses) {
  EXPECT_EQ(StripQuotes("\"Hello\" \"\"x"), "Hello x");
  EXPECT_EQ(StripQuotes("'single'"), "'single'");
  EXPECT_EQ(StripParentheses("Text1(0) (x)"), "Text10 x");
  EXPECT_EQ(StripParentheses("[a]{b}"), "[a]{b}");
}

TEST(TextTest, KeepPrintableKeepsCodes33To126) {
  const std::string text = std::string("\x1F !~\x7F\t\n\r") + "a" + "\x80\xE9";
  EXPECT_EQ(KeepPrintable(text), "!~a");
}

TEST(TextTest, UpperCharMapsWindows1252Letters) {
  struct Case {
    unsigned char in;
    unsigned char out;
  };
  const Case cases[] = {
      {'a', 'A'},   {'z', 'Z'},   {'A', 'A'},   {'`', '`'},   {'{', '{'},   {'5', '5'},
      {0xE0, 0xC0}, {0xE9, 0xC9}, {0xF6, 0xD6}, {0xF7, 0xF7}, {0xF8, 0xD8}, {0xFE, 0xDE},
      {0xDF, 0xDF}, {0xC0, 0xC0}, {0xFF, 0x9F}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E},
      {0x9B, 0x9B}, {0x9D, 0x9D}, {0x9F, 0x9F}, {0x8A, 0x8A},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<unsigned char>(UpperChar(static_cast<char>(c.in))), c.out)
        << "byte " << static_cast<int>(c.in);
  }
}

TEST(TextTest, UCaseUpperCasesEveryByte) {
  EXPECT_EQ(UCase("caf\xE9 x\xF7y \xFF"), "CAF\xC9 X\xF7Y \x9F");
  EXPECT_EQ(UCase(""), "");
}

TEST(TextTest, CaseInsensitiveComparison) {
  EXPECT_TRUE(EqualsIgnoreCase("Form1", "FORM1"));
  EXPECT_TRUE(EqualsIgnoreCase("\xE9t\xE9", "\xC9T\xC9"));
  EXPECT_FALSE(EqualsIgnoreCase("Form1", "Form"));
  EXPECT_FALSE(EqualsIgnoreCase("a", "b"));
  // The division sign and the multiplication sign differ by 0x20 but are not a letter pair.
  EXPECT_FALSE(EqualsIgnoreCase("\xF7", "\xD7"));
  EXPECT_TRUE(StartsWithIgnoreCase("VERSION 2.00", "version"));
  EXPECT_TRUE(StartsWithIgnoreCase("abc", ""));
  EXPECT_FALSE(StartsWithIgnoreCase("ver", "version"));
  EXPECT_FALSE(StartsWithIgnoreCase("Begin", "End"));
}

TEST(TextTest, LeftAndRight) {
  EXPECT_EQ(Left("abcdef", 2), "ab");
  EXPECT_EQ(Left("abc", 0), "");
  EXPECT_EQ(Left("abc", 10), "abc");
  EXPECT_EQ(Right("abcdef", 2), "ef");
  EXPECT_EQ(Right("abc", 0), "");
  EXPECT_EQ(Right("abc", 3), "abc");
  EXPECT_EQ(Right("abc", 10), "abc");
}

TEST(TextTest, MidUsesOneBasedStart) {
  EXPECT_EQ(Mid("abcdef", 1), "abcdef");
  EXPECT_EQ(Mid("abcdef", 3), "cdef");
  EXPECT_EQ(Mid("abc", 3), "c");
  EXPECT_EQ(Mid("abc", 4), "");
  EXPECT_EQ(Mid("abc", 9), "");
  EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
  EXPECT_EQ(Mid("abcdef", 2, 0), "");
  EXPECT_EQ(Mid("abc", 2, 10), "bc");
  EXPECT_EQ(Mid("abc", 4, 1), "");
}

TEST(TextTest, InStrFindsOneBasedPositionOrZero) {
  EXPECT_EQ(InStr("abcabc", "c"), 3u);
  EXPECT_EQ(InStr("abcabc", "bc"), 2u);
  EXPECT_EQ(InStr("abcabc", "c", 3), 3u);
  EXPECT_EQ(InStr("abcabc", "c", 4), 6u);
  EXPECT_EQ(InStr("abcabc", "a", 5), 0u);
  EXPECT_EQ(InStr("abc", "x"), 0u);
  EXPECT_EQ(InStr("abc", "B"), 0u);  // letter case counts
  EXPECT_EQ(InStr("ab", "abc"), 0u);
  EXPECT_EQ(InStr("abc", "c", 4), 0u);
  EXPECT_EQ(InStr("", "a"), 0u);
}

TEST(TextTest, InStrFindsEmptyNeedleAtStart) {
  EXPECT_EQ(InStr("abc", ""), 1u);
  EXPECT_EQ(InStr("abc", "", 2), 2u);
  EXPECT_EQ(InStr("abc", "", 4), 4u);
  EXPECT_EQ(InStr("abc", "", 5), 0u);
}

TEST(TextTest, SortByCharacterCodesComparesUnsignedBytes) {
  std::vector<std::string> texts = {"b", "\xE9", "a", "_", "B", "ab", "a b"};
  SortByCharacterCodes(texts);
  const std::vector<std::string> expected = {"B", "_", "a", "a b", "ab", "b", "\xE9"};
  EXPECT_EQ(texts, expected);
}

}  // namespace
}  // namespace quorva
