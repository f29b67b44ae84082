#include "ui/help/help_browser.h"

#include <QHelpEngineCore>

namespace quorva {

HelpBrowser::HelpBrowser(QHelpEngineCore& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
  setOpenLinks(true);
  setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  if (name.scheme() != QLatin1String("qthelp"))
    return {};
  const QByteArray data = engine_.fileData(name);
  if (data.isEmpty())
    return {};
  if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
    return QString::fromUtf8(data);
  return data;
}

}  // namespace quorva
