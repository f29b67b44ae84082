/*
 * Converts paths with QFile's file name encoding; the view's length is passed on, so it needs no
 * terminating null.
 */
#include "qtplatform/native_path.h"

#include <QFile>

namespace quorva {

std::string NativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString FromNativePath(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

}  // namespace quorva
