// The short (8.3) forms of DOS paths, as the system that runs Visual Basic gives them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorva {

class ShortPathNames {
 public:
  virtual ~ShortPathNames() = default;
  // The short form of each DOS path, in order, an empty text where a path has none (it does not
  // exist); nullopt when no short forms can be had at all. The paths are asked for together.
  virtual std::optional<std::vector<std::string>> ShortForms(
      const std::vector<std::string>& dosPaths) = 0;
  // Why the last ShortForms gave nothing, when the user should know (the helper program hung
  // and was stopped, say), once: empty when there is nothing to tell, or it was told.
  virtual std::string TakeFailureNotice() { return {}; }
};

}  // namespace quorva
