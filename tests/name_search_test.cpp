// Finding whether a line holds any of a set of names, ignoring letter case.
#include "rewrite/name_search.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "basic/text.h"

namespace quorva {
namespace {

using Names = std::vector<std::string_view>;

// What NameSearch must agree with: UCase(text) holds UCase(name).
std::vector<char> Holds(const Names& names, std::string_view text) {
  std::vector<char> named;
  for (std::string_view name : names)
    named.push_back(UCase(text).find(UCase(name)) != std::string::npos ? 1 : 0);
  return named;
}

TEST(NameSearch, TellsWhichNamesALineHoldsInAnyLetterCase) {
  // Label1 is inside Label10; "bel2" ends inside "Label2"; the last is "ÉTÉ" in Windows-1252.
  const Names names = {"Label1", "Label10", "bel2", "\xC9t\xC9"};
  const NameSearch search(names);
  struct Case {
    std::string_view text;
    std::vector<char> named;
  };
  for (const Case& c : std::vector<Case>{
           {"\tx = LABEL10.caption", {1, 1, 0, 0}},
           {"label1 = 2", {1, 0, 0, 0}},
           {"lablabel1", {1, 0, 0, 0}},  // a false start before the name
           {"LabeLabel10", {1, 1, 0, 0}},
           {"Label2(3).Caption = 1", {0, 0, 1, 0}},
           {"s$ = \"\xE9T\xE9\"", {0, 0, 0, 1}},
           {"Label", {0, 0, 0, 0}},
           {"", {0, 0, 0, 0}},
           {"Text1.Text = Labe1", {0, 0, 0, 0}},
       }) {
    EXPECT_EQ(search.NamedIn(c.text), c.named) << c.text;
    EXPECT_EQ(search.AnyIn(c.text), c.named != std::vector<char>(names.size(), 0)) << c.text;
  }
}

TEST(NameSearch, NoNamesFindNothingAndAnEmptyNameIsEverywhere) {
  const NameSearch none(Names{});
  EXPECT_FALSE(none.AnyIn("Label1"));
  EXPECT_TRUE(none.NamedIn("Label1").empty());
  const NameSearch withEmpty(Names{"Label1", ""});
  EXPECT_TRUE(withEmpty.AnyIn("x"));
  EXPECT_EQ(withEmpty.NamedIn("x"), (std::vector<char>{0, 1}));
  EXPECT_EQ(withEmpty.NamedIn("LABEL1"), (std::vector<char>{1, 1}));
}

// Names that overlap each other in every way, against every text of up to six letters of a
// small alphabet: the search agrees with the definition on each.
TEST(NameSearch, AgreesWithUpperCasedSubstringsOnEveryShortText) {
  const Names names = {"ab", "bab", "aab", "b", "abab", "Ba"};
  const NameSearch search(names);
  const std::string alphabet = "aAbB.";
  std::vector<std::string> texts = {""};
  for (std::size_t length = 1; length <= 6; ++length) {
    std::vector<std::string> longer;
    for (const std::string& text : texts) {
      if (text.size() + 1 != length)
        continue;
      for (const char c : alphabet)
        longer.push_back(text + c);
    }
    texts.insert(texts.end(), longer.begin(), longer.end());
  }
  ASSERT_GT(texts.size(), 15000u);
  for (const std::string& text : texts) {
    const std::vector<char> expected = Holds(names, text);
    ASSERT_EQ(search.NamedIn(text), expected) << text;
    ASSERT_EQ(search.AnyIn(text), expected != std::vector<char>(names.size(), 0)) << text;
  }
}

// Long lines, where the bytes that start no name are passed over many at a time: a name (in
// either case, or broken off) at every place of a line is found there, and a line with none
// has none. Names of two and of five first bytes: few enough, and too many, to compare at once.
TEST(NameSearch, FindsANameAtEveryPlaceOfALongLine) {
  for (const Names& names : {Names{"Label4", "line7"}, Names{"Label4", "line7", "Shape2", "x"}}) {
    const NameSearch search(names);
    const std::string filler = "    Text1.Caption = \"Kabel 3, Lin7 and Labe\" + Y$ 'note";
    for (std::size_t at = 0; at <= filler.size(); ++at) {
      for (const std::string_view name :
           {std::string_view("LABEL4"), std::string_view("Line7"), std::string_view("Label")}) {
        const std::string text = filler.substr(0, at) + std::string(name) + filler.substr(at);
        const std::vector<char> expected = Holds(names, text);
        ASSERT_EQ(search.AnyIn(text), expected != std::vector<char>(names.size(), 0))
            << names.size() << " names: " << text;
        std::vector<std::size_t> indexes;
        search.NamedIndexes(text, indexes);
        std::vector<std::size_t> expectedIndexes;
        for (std::size_t i = 0; i < expected.size(); ++i) {
          if (expected[i] != 0)
            expectedIndexes.push_back(i);
        }
        ASSERT_EQ(indexes, expectedIndexes) << text;
      }
    }
  }
}

}  // namespace
}  // namespace quorva
