// Native paths as the engine holds them (the file system's bytes), to and from Qt's strings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quorva {

std::string NativePath(const QString& path);
QString FromNativePath(std::string_view path);

}  // namespace quorva
