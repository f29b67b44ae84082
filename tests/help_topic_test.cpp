// Which help command a keyword opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/help.h"

namespace quorva {
namespace {

// Both calls go into one list, the keyword with its text, so a test sees which command ran and in
// what order.
struct RecordingHelp : Help {
  std::vector<std::string> calls;
  void ShowContents() override { calls.push_back("contents"); }
  void ShowKeyword(std::string_view keyword) override {
    calls.push_back("keyword:" + std::string(keyword));
  }
};

TEST(ShowHelpTopic, OnlyContentsOpensTheContentsEveryOtherKeywordIsLookedUp) {
  RecordingHelp help;
  // The match is exact: another letter case, an empty text or a leading blank leads to the keyword
  // lookup instead.
  for (const char* keyword : {"Contents", "contents", "", "pick form", " Contents"})
    ShowHelpTopic(help, keyword);
  EXPECT_EQ(help.calls, (std::vector<std::string>{"contents", "keyword:contents", "keyword:",
                                                  "keyword:pick form", "keyword: Contents"}));
}

}  // namespace
}  // namespace quorva
