// Short DOS paths from Wine's own winepath, for the Wine prefix of the environment.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include "platform/short_path_names.h"

namespace quorva {

class WineShortPathNames : public ShortPathNames {
 public:
  // program is found on PATH unless it holds a "/"; a run that takes longer than timeout is
  // stopped and counts as no answer.
  explicit WineShortPathNames(std::string program = "winepath",
                              std::chrono::milliseconds timeout = std::chrono::seconds(60));

  // One run of winepath for all the paths it has not answered before; nullopt when it cannot
  // be run (no Wine), fails or times out, and from then on. Answers are kept for the rest of
  // the program's run.
  std::optional<std::vector<std::string>> ShortForms(
      const std::vector<std::string>& dosPaths) override;

  std::string TakeFailureNotice() override;

  // How many times winepath was run.
  int Runs() const { return runs_; }

 private:
  std::string program_;
  std::chrono::milliseconds timeout_;
  std::map<std::string, std::string> known_;  // DOS path to its short form
  bool unavailable_ = false;                  // a run failed; no other is tried
  int runs_ = 0;
  std::string notice_;  // why the last run gave nothing, until it is taken
};

}  // namespace quorva
