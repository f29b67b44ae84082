#include "ui/help/help_window.h"

#include <QAction>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/help/help_browser.h"

namespace quorva {

namespace {

// The namespace and virtual folder of help/quorva.qhp.
constexpr char kContentsPage[] = "qthelp://quorva.help/quorva/index.html";

QWidget* IndexPage(QLineEdit* filter, QHelpIndexWidget* list) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* label = new QLabel(QObject::tr("&Type the first letters of a word:"), page);
  label->setBuddy(filter);
  layout->addWidget(label);
  layout->addWidget(filter);
  layout->addWidget(list);
  return page;
}

QWidget* SearchPage(QHelpSearchQueryWidget* query, QHelpSearchResultWidget* results) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(query);
  layout->addWidget(results, 1);
  return page;
}

}  // namespace

QUrl HelpWindow::ContentsPage() {
  return QUrl(QString::fromLatin1(kContentsPage));
}

HelpWindow::HelpWindow(const QString& collection, bool readOnly, QWidget* owner)
    : QWidget(owner, Qt::Window), engine_(std::make_unique<QHelpEngine>(collection)) {
  engine_->setReadOnly(readOnly);
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(tr("Quorva Help"));
  resize(820, 560);
}

HelpWindow::~HelpWindow() {
  // The contents, index and search widgets belong to the engine's models: remove them first.
  delete splitter_;
  splitter_ = nullptr;
}

bool HelpWindow::open() {
  connect(engine_->indexModel(), &QHelpIndexModel::indexCreated, this,
          &HelpWindow::loadKeywordIndex);
  // Created before the set-up, the search engine indexes the help as soon as it is read; a
  // read-only collection gets no index (there is nowhere to keep it).
  QHelpSearchEngine* search = engine_->isReadOnly() ? nullptr : engine_->searchEngine();
  if (!engine_->setupData() || engine_->fileData(ContentsPage()).isEmpty())
    return false;
  if (search == nullptr)
    search = engine_->searchEngine();
  buildWidgets();
  search->queryWidget()->setEnabled(!engine_->isReadOnly());
  return true;
}

void HelpWindow::buildWidgets() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* tools = new QToolBar(this);
  tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QAction* contents =
      tools->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Contents"));
  QAction* back = tools->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"));
  QAction* forward =
      tools->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"));
  back->setEnabled(false);
  forward->setEnabled(false);
  layout->addWidget(tools);

  splitter_ = new QSplitter(this);
  tabs_ = new QTabWidget(splitter_);
  tabs_->setObjectName(QStringLiteral("helpTabs"));

  QHelpContentWidget* contentList = engine_->contentWidget();
  contentList->setObjectName(QStringLiteral("helpContents"));
  tabs_->insertTab(ContentsTab, contentList, tr("Contents"));

  indexFilter_ = new QLineEdit;
  indexFilter_->setObjectName(QStringLiteral("helpIndexFilter"));
  QHelpIndexWidget* indexList = engine_->indexWidget();
  indexList->setObjectName(QStringLiteral("helpIndexList"));
  tabs_->insertTab(IndexTab, IndexPage(indexFilter_, indexList), tr("Index"));

  QHelpSearchEngine* search = engine_->searchEngine();
  QHelpSearchQueryWidget* query = search->queryWidget();
  query->setObjectName(QStringLiteral("helpSearchQuery"));
  QHelpSearchResultWidget* results = search->resultWidget();
  results->setObjectName(QStringLiteral("helpSearchResults"));
  tabs_->insertTab(SearchTab, SearchPage(query, results), tr("Search"));

  browser_ = new HelpBrowser(*engine_, splitter_);
  browser_->setObjectName(QStringLiteral("helpBrowser"));
  splitter_->addWidget(tabs_);
  splitter_->addWidget(browser_);
  splitter_->setStretchFactor(1, 1);
  splitter_->setSizes({250, 570});
  layout->addWidget(splitter_, 1);

  connect(contents, &QAction::triggered, this, &HelpWindow::showContentsPage);
  connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Quorva Help") : tr("Quorva Help - %1").arg(title));
  });

  connect(contentList, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
  // The topics stand open under the contents, and the one shown is marked.
  connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, contentList,
          [this, contentList] {
            contentList->expandToDepth(0);
            markInContents(browser_->source());
          });
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::markInContents);
  connect(indexFilter_, &QLineEdit::textChanged, indexList,
          [indexList](const QString& text) { indexList->filterIndices(text); });
  connect(indexFilter_, &QLineEdit::returnPressed, indexList,
          &QHelpIndexWidget::activateCurrentItem);
  connect(indexList, &QHelpIndexWidget::documentActivated, this,
          [this](const QHelpLink& link, const QString&) { showPage(link.url); });
  connect(indexList, &QHelpIndexWidget::documentsActivated, this, &HelpWindow::showTopicChoice);
  connect(query, &QHelpSearchQueryWidget::search, search,
          [search, query] { search->search(query->searchInput()); });
  connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showPage);
}

void HelpWindow::markInContents(const QUrl& page) {
  QHelpContentWidget* contentList = engine_->contentWidget();
  const QModelIndex item = contentList->indexOf(page);
  if (item.isValid())
    contentList->setCurrentIndex(item);
}

void HelpWindow::loadKeywordIndex() {
  keywordIndex_.clear();
  for (const QString& keyword : engine_->indexModel()->stringList()) {
    for (const QHelpLink& link : engine_->documentsForKeyword(keyword))
      keywordIndex_.append({keyword, link.url});
  }
  keywordIndexLoaded_ = true;
  if (indexFilter_ != nullptr && !indexFilter_->text().isEmpty())
    engine_->indexWidget()->filterIndices(indexFilter_->text());
  if (pendingKeyword_) {
    const QString keyword = *pendingKeyword_;
    pendingKeyword_.reset();
    showTarget(ResolveKeyword(keywordIndex_, keyword));
  }
}

void HelpWindow::showContentsPage() {
  showPage(ContentsPage());
}

void HelpWindow::showPage(const QUrl& page) {
  present();
  browser_->setSource(page);
}

void HelpWindow::showIndex(const QString& text) {
  present();
  tabs_->setCurrentIndex(IndexTab);
  if (indexFilter_->text() == text)
    engine_->indexWidget()->filterIndices(text);
  else
    indexFilter_->setText(text);
  indexFilter_->setFocus();
}

void HelpWindow::showSearch() {
  present();
  tabs_->setCurrentIndex(SearchTab);
  engine_->searchEngine()->queryWidget()->setFocus();
}

void HelpWindow::showKeyword(const QString& keyword) {
  const KeywordTarget target = ResolveKeyword(keywordIndex_, keyword);
  if (keywordIndexLoaded_ || target.kind == KeywordTarget::Kind::Search) {
    pendingKeyword_.reset();
    showTarget(target);
    return;
  }
  // The index is still being read: show the window now and the keyword's place when it is in.
  present();
  pendingKeyword_ = keyword;
}

QUrl HelpWindow::currentPage() const {
  return browser_ ? browser_->source() : QUrl();
}

void HelpWindow::showTarget(const KeywordTarget& target) {
  switch (target.kind) {
    case KeywordTarget::Kind::Topic:
      showPage(target.topic);
      break;
    case KeywordTarget::Kind::Index:
      showIndex(target.text);
      break;
    case KeywordTarget::Kind::Search:
      showSearch();
      break;
  }
}

void HelpWindow::showTopicChoice(const QList<QHelpLink>& topics, const QString& keyword) {
  QString page =
      QStringLiteral("<h1>%1</h1><ul>").arg(tr("Topics for \"%1\"").arg(keyword).toHtmlEscaped());
  for (const QHelpLink& topic : topics) {
    page += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                .arg(topic.url.toString().toHtmlEscaped(), topic.title.toHtmlEscaped());
  }
  page += QStringLiteral("</ul>");
  present();
  browser_->setHtml(page);
}

void HelpWindow::present() {
  if (isMinimized())
    showNormal();
  else
    show();
  raise();
  activateWindow();
}

}  // namespace quorva
