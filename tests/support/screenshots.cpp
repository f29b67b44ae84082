#include "support/screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace quorva::testing {

QString SaveScreenshot(QWidget& widget, const QString& name) {
  const QString dir = QStringLiteral(QUORVA_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
  widget.grab().save(path);
  return path;
}

}  // namespace quorva::testing
