// Short DOS paths for tests: records what was asked and answers from a table.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/short_path_names.h"

namespace quorva::testing {

class ScriptedShortNames : public ShortPathNames {
 public:
  // With available false, no short forms can be had (as without Wine); notice is the failure
  // told after each call.
  explicit ScriptedShortNames(std::map<std::string, std::string> table = {}, bool available = true,
                              std::string notice = {})
      : table_(std::move(table)), available_(available), notice_(std::move(notice)) {}

  std::string TakeFailureNotice() override { return notice_; }

  std::optional<std::vector<std::string>> ShortForms(
      const std::vector<std::string>& dosPaths) override {
    calls.push_back(dosPaths);
    if (!available_)
      return std::nullopt;
    std::vector<std::string> forms;
    for (const std::string& path : dosPaths) {
      const auto known = table_.find(path);
      forms.push_back(known == table_.end() ? std::string() : known->second);
    }
    return forms;
  }

  std::vector<std::vector<std::string>> calls;  // the paths of each call, in order

 private:
  std::map<std::string, std::string> table_;
  bool available_;
  std::string notice_;
};

}  // namespace quorva::testing
