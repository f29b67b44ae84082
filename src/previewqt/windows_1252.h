// Windows-1252 bytes as Unicode text, for drawing the texts of Visual Basic files, and the
// bytes of a font's other character sets.
#pragma once

#include <QString>
#include <string_view>

namespace quorva::previewqt {

QString FromWindows1252(std::string_view bytes);

// Bytes in the code page of a font's character set (the Font block's Charset: 204 Cyrillic
// is Windows-1251, 238 Central European Windows-1250...) as Unicode text. The ANSI, default
// and symbol character sets, and any whose code page Qt cannot decode, read as Windows-1252.
QString FromCharsetBytes(std::string_view bytes, int charset);

}  // namespace quorva::previewqt
