/*
 * Reads the variable once and, when it is set, gives the window an observer that opens, appends to
 * and closes the file on each call, so a waiting reader soon sees the new line.
 */
#include "ui/status_log.h"

#include <QFile>
#include <QStringList>

#include "qtplatform/qt_windows1252.h"
#include "ui/trim_main.h"

namespace quorva {

void ConnectStatusLog(TrimMain& window) {
  const QString path = qEnvironmentVariable("QUORVA_STATUS_LOG");
  if (path.isEmpty())
    return;
  window.SetStatusObserver([path](const std::array<std::string, 6>& lines, bool enabled) {
    QStringList texts{enabled ? QStringLiteral("enabled") : QStringLiteral("disabled")};
    for (const std::string& line : lines)
      texts << DisplayText(line);
    QFile file(path);
    if (file.open(QIODevice::Append | QIODevice::Text))
      file.write((texts.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
  });
}

}  // namespace quorva
