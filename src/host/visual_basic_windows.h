// Recognising Visual Basic among the top-level windows by their titles.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop.h"

namespace quorva {

// The non-empty titles of the top-level windows, trimmed, topmost first.
std::vector<std::string> ListWindowTitles(Desktop& desktop);

// True when the title is a Visual Basic window's: at least 22 characters, beginning with
// "Microsoft Visual Basic".
bool BelongsToVisualBasic(std::string_view title);
// True when the title says Visual Basic runs a program ("[run]").
bool InRunMode(std::string_view title);
// True when the title says Visual Basic is in design mode ("design").
bool InDesignMode(std::string_view title);
// True when a title of at least 22 characters contains "MICROSOFT VISUAL BASIC", ignoring case.
bool MentionsVisualBasic(std::string_view title);

// The first title among them that belongs to Visual Basic.
std::optional<std::string> FirstVisualBasicTitle(const std::vector<std::string>& titles);

}  // namespace quorva
