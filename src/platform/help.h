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
};

// Help that shows nothing, for unattended runs and tests.
class NoHelp : public Help {
 public:
  void ShowContents() override {}
  void ShowKeyword(std::string_view) override {}
};

}  // namespace quorva
