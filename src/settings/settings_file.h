// The settings file, Quorva.Dat: one record in the comma-separated format of Basic's Write
// statement, kept in the directory the profile names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conversion/application.h"
#include "platform/profile.h"
#include "settings/window_placement.h"
#include "settingsrecord/settings.h"

namespace quorva {

inline constexpr std::string_view kSettingsFileName = "Quorva.Dat";

// The 22 fields as one line ended by CR LF: texts in double quotes (any double quote and any
// control character below 32, line breaks and Tabs included, removed), numbers in decimal as
// Write prints them, flags as -1 and 0; 17 written empty.
std::string FormatSettingsRecord(const Settings& settings);

// The settings a record holds (17 empty); nullopt when it has fewer than 22 fields or a
// field is malformed. The record ends at the first line break; anything after the 22nd field
// is ignored. Texts may be quoted or bare; numbers and flags are bare.
std::optional<Settings> ParseSettingsRecord(std::string_view record);

// Reads Quorva.Dat from the settings directory into app.settings. True when it was read
// completely; then fields 9 to 16 are trimmed and 17 emptied. False, with nothing
// reported, when there is no directory or file or it cannot be read or parsed; the fields
// before the one that failed keep the values read.
bool LoadSettings(Application& app, Profile& profile);

// Writes app.settings to Quorva.Dat, with fields 5 to 8 taken from window and field 18 from the
// profile's default printer. Writes a new file and renames it over the old one, so a failure
// keeps the old settings; it shows the error and returns false.
bool SaveSettings(Application& app, Profile& profile, const WindowPlacement& window);

}  // namespace quorva
