// Windows-1252 bytes as Unicode text, for drawing the texts of Visual Basic files.
#pragma once

#include <QString>
#include <string_view>

namespace quorva::previewqt {

QString FromWindows1252(std::string_view bytes);

}  // namespace quorva::previewqt
