#include "host/visual_basic_windows.h"

#include "basic/text.h"

namespace quorva {

namespace {

constexpr std::string_view kVisualBasic = "Microsoft Visual Basic";

}  // namespace

std::vector<std::string> ListWindowTitles(Desktop& desktop) {
  std::vector<std::string> titles;
  for (const std::string& title : desktop.WindowTitles()) {
    if (!title.empty())
      titles.push_back(Trim(title));
  }
  return titles;
}

bool BelongsToVisualBasic(std::string_view title) {
  return title.size() >= kVisualBasic.size() && title.starts_with(kVisualBasic);
}

bool InRunMode(std::string_view title) {
  return title.find("[run]") != std::string_view::npos;
}

bool InDesignMode(std::string_view title) {
  return title.find("design") != std::string_view::npos;
}

bool MentionsVisualBasic(std::string_view title) {
  return title.size() >= kVisualBasic.size() &&
         UCase(title).find(UCase(kVisualBasic)) != std::string::npos;
}

std::optional<std::string> FirstVisualBasicTitle(const std::vector<std::string>& titles) {
  for (const std::string& title : titles) {
    if (BelongsToVisualBasic(title))
      return title;
  }
  return std::nullopt;
}

}  // namespace quorva
