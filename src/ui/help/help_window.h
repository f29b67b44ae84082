// The help window: the contents, the keyword index and the search beside the page shown.
#pragma once

#include <QList>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <optional>

#include "ui/help/keyword_lookup.h"

class QHelpEngine;
class QHelpLink;
class QLineEdit;
class QSplitter;
class QTabWidget;

namespace quorva {

class HelpBrowser;

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  // The tabs beside the page, in their order.
  enum Tab { ContentsTab = 0, IndexTab = 1, SearchTab = 2 };

  // The first page of the help (its contents).
  static QUrl ContentsPage();

  // A window over the collection, owned by owner but a top-level window of its own. A
  // read-only collection is never written to, and has no search index.
  HelpWindow(const QString& collection, bool readOnly, QWidget* owner);
  ~HelpWindow() override;

  // Opens the collection; false when it cannot be used (the window is then not shown).
  bool open();

  void showContentsPage();
  void showPage(const QUrl& page);
  // Opens the index with the text filled in and the nearest keyword selected.
  void showIndex(const QString& text);
  void showSearch();
  // Shows the keyword's target (ResolveKeyword); waits for the index when it is still loading.
  void showKeyword(const QString& keyword);

  QUrl currentPage() const;
  // The keyword shown once the index is read, while it is still being read.
  const std::optional<QString>& pendingKeyword() const { return pendingKeyword_; }
  QHelpEngine& engine() { return *engine_; }
  // The keyword index as read from the collection; empty until it is loaded.
  const QList<IndexLink>& keywordIndex() const { return keywordIndex_; }
  bool keywordIndexLoaded() const { return keywordIndexLoaded_; }

 private:
  void buildWidgets();
  void loadKeywordIndex();
  void markInContents(const QUrl& page);
  void showTarget(const KeywordTarget& target);
  void showTopicChoice(const QList<QHelpLink>& topics, const QString& keyword);
  void present();

  std::unique_ptr<QHelpEngine> engine_;
  QSplitter* splitter_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QLineEdit* indexFilter_ = nullptr;
  HelpBrowser* browser_ = nullptr;
  QList<IndexLink> keywordIndex_;
  bool keywordIndexLoaded_ = false;
  std::optional<QString> pendingKeyword_;
};

}  // namespace quorva
