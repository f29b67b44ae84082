// The help file, opened at its contents or at a keyword.
#pragma once

#include <string_view>

namespace quorva {

class Help {
 public:
  virtual ~Help() = default;
  virtual void ShowContents() = 0;
  // Opens the help at the topic a keyword (or its beginning) names.
  virtual void ShowKeyword(std::string_view keyword) = 0;
  // False for help that shows nothing (an unattended run), so that no message promises it.
  virtual bool Shows() const { return true; }
};

// Opens the help at a topic: "Contents" (exactly) opens its contents; any other keyword, the
// empty one included, is looked up in the index.
inline void ShowHelpTopic(Help& help, std::string_view keyword) {
  if (keyword == "Contents")
    help.ShowContents();
  else
    help.ShowKeyword(keyword);
}

// Help that shows nothing, for unattended runs and tests.
class NoHelp : public Help {
 public:
  void ShowContents() override {}
  void ShowKeyword(std::string_view) override {}
  bool Shows() const override { return false; }
};

}  // namespace quorva
