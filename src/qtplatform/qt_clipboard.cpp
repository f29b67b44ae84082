/*
 * Empties the system clipboard or puts text on it, after DisplayText has converted the text for
 * Qt.
 */
#include "qtplatform/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "qtplatform/qt_windows1252.h"

namespace quorva {

void QtClipboard::Clear() {
  QGuiApplication::clipboard()->clear();
}

void QtClipboard::SetText(std::string_view text) {
  QGuiApplication::clipboard()->setText(DisplayText(text));
}

}  // namespace quorva
