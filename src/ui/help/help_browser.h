// The pane that shows help pages, read from the help collection.
#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace quorva {

class HelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  HelpBrowser(QHelpEngineCore& engine, QWidget* parent);

  // Pages, style sheets and pictures of the help come from the collection; nothing else loads.
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  QHelpEngineCore& engine_;
};

}  // namespace quorva
