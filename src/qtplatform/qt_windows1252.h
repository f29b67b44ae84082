// Windows-1252 texts, as the engine holds them, to and from Qt's Unicode strings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quorva {

QString FromWindows1252(std::string_view text);
// Characters outside Windows-1252 become "?".
std::string ToWindows1252(const QString& text);

// An engine text for display: Windows-1252 decoded, each LB (and any lone CR or LF) a "\n".
QString DisplayText(std::string_view text);

}  // namespace quorva
