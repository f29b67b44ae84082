#include "platform/wine_short_path_names.h"

#include <string_view>
#include <utility>

#include "platform/run_program.h"

namespace quorva {

namespace {

// The texts of winepath's -0 output, each ended by a NUL.
std::vector<std::string> SplitAtNul(std::string_view output) {
  std::vector<std::string> pieces;
  for (std::size_t nul = output.find('\0'); nul != std::string_view::npos;
       nul = output.find('\0')) {
    pieces.emplace_back(output.substr(0, nul));
    output.remove_prefix(nul + 1);
  }
  if (!output.empty())
    pieces.emplace_back(output);  // an unterminated last text; counted as one too many
  return pieces;
}

}  // namespace

WineShortPathNames::WineShortPathNames(std::string program, std::chrono::milliseconds timeout)
    : program_(std::move(program)), timeout_(timeout) {}

std::optional<std::vector<std::string>> WineShortPathNames::ShortForms(
    const std::vector<std::string>& dosPaths) {
  std::map<std::string, std::string> answered;
  std::vector<std::string> unknown;
  for (const std::string& path : dosPaths) {
    if (const auto known = known_.find(path); known != known_.end())
      answered.insert(*known);
    else if (answered.emplace(path, std::string()).second)
      unknown.push_back(path);
  }
  if (!unknown.empty()) {
    if (unavailable_)
      return std::nullopt;
    std::vector<std::string> arguments = {"-s", "-0"};
    arguments.insert(arguments.end(), unknown.begin(), unknown.end());
    ++runs_;
    bool timedOut = false;
    const std::optional<std::string> output =
        RunProgramOutput(program_, arguments, timeout_, &timedOut);
    if (timedOut) {
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout_).count();
      notice_ = program_ + " did not answer within " + std::to_string(seconds) +
                (seconds == 1 ? " second" : " seconds") +
                " and was stopped. The paths given to Visual Basic keep their long names.";
    }
    const std::vector<std::string> answers =
        output ? SplitAtNul(*output) : std::vector<std::string>();
    if (answers.size() != unknown.size()) {
      // Not to be waited for again in this run.
      unavailable_ = true;
      return std::nullopt;
    }
    for (std::size_t i = 0; i < unknown.size(); ++i) {
      answered[unknown[i]] = answers[i];
      // A path without a short form may exist later; it is asked for again then.
      if (!answers[i].empty())
        known_[unknown[i]] = answers[i];
    }
  }
  std::vector<std::string> forms;
  for (const std::string& path : dosPaths)
    forms.push_back(answered.at(path));
  return forms;
}

std::string WineShortPathNames::TakeFailureNotice() {
  return std::exchange(notice_, std::string());
}

}  // namespace quorva
