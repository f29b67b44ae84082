// The engine's texts are Windows-1252 bytes with LB (LF then CR) between lines; Qt's are
// Unicode. These convert at the boundary, and only here.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quorva {

// The Unicode text of Windows-1252 bytes; the five bytes the code page leaves undefined become
// the control characters of the same number, so every byte comes back unchanged.
QString FromWindows1252(std::string_view bytes);

// The Windows-1252 bytes of a Unicode text; a character the code page lacks becomes "?".
std::string ToWindows1252(QStringView text);

// A text to show: decoded, with each line break (LB, CR LF or a lone CR) made one newline.
QString DisplayText(std::string_view bytes);

// A native path as the engine holds it (the file system's bytes), and back.
std::string NativePath(const QString& path);
QString FromNativePath(std::string_view path);

}  // namespace quorva
