// The help: the keyword rule, every keyword the program uses looked up in the built help
// collection through the help window, the window's reuse and ownership, and finding the
// collection where the program is installed.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/help/help_collection.h"
#include "ui/help/help_viewer.h"
#include "ui/help/help_window.h"
#include "ui/help/keyword_lookup.h"
#include "ui/help/qt_help.h"

using quorva::HelpWindow;
using quorva::IndexLink;
using quorva::KeywordTarget;
using quorva::QtHelp;
using Kind = KeywordTarget::Kind;

Q_DECLARE_METATYPE(KeywordTarget::Kind)

namespace {

const QString kCollection = QStringLiteral(QUORVA_HELP_COLLECTION);

QUrl Page(const QString& name) {
  return QUrl(QStringLiteral("qthelp://quorva.help/quorva/") + name);
}

// The page part of a topic's address, which is what the keyword tests compare.
QString PageName(const QUrl& url) {
  return url.adjusted(QUrl::RemoveFragment).fileName();
}

// Copies the built collection with its compressed help into directory, as the install does.
bool CopyCollectionTo(const QString& directory) {
  const QString source = QFileInfo(kCollection).absolutePath();
  return QDir().mkpath(directory) &&
         QFile::copy(kCollection, directory + QStringLiteral("/quorva.qhc")) &&
         QFile::copy(source + QStringLiteral("/quorva.qch"),
                     directory + QStringLiteral("/quorva.qch"));
}

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void keywordRule_data();
  void keywordRule();
  void programKeywords_data();
  void programKeywords();
  void everyIndexKeywordLeadsToAPage();
  void contentsOpensTheContentsPage();
  void oneWindowOwnedByTheMainWindow();
  void searchFindsTheTopicsOfAWord();
  void helpOverAModalDialogOpensInTheViewer();
  void helpHandedOverAtTheEndKeepsItsKeyword();
  void unusableCollectionIsIgnored();
  void readOnlyCollectionStillFindsKeywords();
  void collectionFoundBesideOrInstalled();
  void screenshot();

 private:
  // The help window after a call, with its keyword index read.
  HelpWindow* windowAfter(const std::function<void()>& call);

  QTemporaryDir work_;
  std::unique_ptr<QWidget> mainWindow_;
  QtHelp* help_ = nullptr;
};

void HelpTest::initTestCase() {
  QVERIFY2(QFileInfo::exists(kCollection), qPrintable(kCollection));
  QVERIFY(work_.isValid());
  mainWindow_ = std::make_unique<QWidget>();
  mainWindow_->setWindowTitle(QStringLiteral("Quorva"));
  help_ = new QtHelp(mainWindow_.get(), kCollection, work_.filePath(QStringLiteral("cache")));
}

void HelpTest::cleanupTestCase() {
  mainWindow_.reset();
}

HelpWindow* HelpTest::windowAfter(const std::function<void()>& call) {
  call();
  HelpWindow* window = help_->window();
  if (window == nullptr || !QTest::qWaitFor([&] { return window->keywordIndexLoaded(); }, 10000))
    return nullptr;
  return window;
}

void HelpTest::keywordRule_data() {
  QTest::addColumn<QString>("keyword");
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<QString>("result");  // the topic's address, or the text filled in

  QTest::newRow("exact key") << "Execute" << Kind::Topic << "qthelp://h/d/execute.html";
  QTest::newRow("exact key in other letter case")
      << "EXECUTE" << Kind::Topic << "qthelp://h/d/execute.html";
  QTest::newRow("exact key wins over the longer keys it begins")
      << "options" << Kind::Topic << "qthelp://h/d/options.html";
  QTest::newRow("longer key found exactly")
      << "Options after execute is complete" << Kind::Topic << "qthelp://h/d/reminder.html";
  QTest::newRow("beginning of one key") << "Exec" << Kind::Topic << "qthelp://h/d/execute.html";
  QTest::newRow("beginning of keys of one page")
      << "scroll" << Kind::Topic << "qthelp://h/d/scrolling.html#bars";
  QTest::newRow("key written as asked chooses the link")
      << "scrolling" << Kind::Topic << "qthelp://h/d/scrolling.html#paging";
  QTest::newRow("beginning of keys of several pages") << "Pick" << Kind::Index << "Pick";
  QTest::newRow("one key of two pages") << "Contents" << Kind::Index << "Contents";
  QTest::newRow("no key") << "Printing" << Kind::Index << "Printing";
  QTest::newRow("blanks around a key are not part of it")
      << "  Exec " << Kind::Topic << "qthelp://h/d/execute.html";
  QTest::newRow("a key's middle is no beginning") << "xecute" << Kind::Index << "xecute";
  QTest::newRow("empty keyword") << "" << Kind::Search << "";
  QTest::newRow("blank keyword") << "   " << Kind::Search << "";
}

void HelpTest::keywordRule() {
  const QList<IndexLink> index = {
      {"Contents", QUrl("qthelp://h/d/index.html")},
      {"Contents", QUrl("qthelp://h/d/other.html")},
      {"Execute", QUrl("qthelp://h/d/execute.html")},
      {"options", QUrl("qthelp://h/d/options.html")},
      {"Options after execute is complete", QUrl("qthelp://h/d/reminder.html")},
      {"Pick form", QUrl("qthelp://h/d/form.html")},
      {"Pick controls", QUrl("qthelp://h/d/controls.html")},
      {"Scrolling", QUrl("qthelp://h/d/scrolling.html#bars")},
      {"scrolling", QUrl("qthelp://h/d/scrolling.html#paging")},
  };
  QFETCH(QString, keyword);
  QFETCH(Kind, kind);
  QFETCH(QString, result);
  const KeywordTarget target = quorva::ResolveKeyword(index, keyword);
  QCOMPARE(target.kind, kind);
  QCOMPARE(target.topic, kind == Kind::Topic ? QUrl(result) : QUrl());
  QCOMPARE(target.text, kind == Kind::Index ? result : QString());
}

void HelpTest::programKeywords_data() {
  QTest::addColumn<QString>("keyword");
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<QString>("result");  // the topic page, or the text filled in

  // Every keyword the windows ask for, with the topic written for it.
  const QList<QPair<const char*, const char*>> topics = {
      {"Contents", "index.html"},
      {"contents", "index.html"},
      {"Picking a project", "picking-a-project.html"},
      {"Pick form", "picking-the-form.html"},
      {"pick form", "picking-the-form.html"},
      {"Pick controls", "picking-controls.html"},
      {"pick controls", "picking-controls.html"},
      {"Execute", "execute.html"},
      {"Scrolling", "scrolling.html"},
      {"scrolling", "scrolling.html"},
      {"previous page", "scrolling.html"},
      {"next page", "scrolling.html"},
      {"Quorva (Main Menu)", "overview.html"},
      {"Making a backup of your project", "backup.html"},
      {"deep thoughts", "deep-thoughts.html"},
      {"Working copy of vb.exe?", "visual-basic.html"},
      {"options", "options.html"},
      {"Visual Basic programs", "options.html"},
      {"File", "saving-printing.html"},
      {"Viewing the generated code", "viewing-code.html"},
      {"Common Questions", "common-questions.html"},
      {"Options after execute is complete", "exit-reminder.html"},
  };
  for (const auto& [keyword, page] : topics)
    QTest::newRow(keyword) << keyword << Kind::Topic << page;

  QTest::newRow("empty keyword: the search") << "" << Kind::Search << "";
  QTest::newRow("other letter case") << "PICK FORM" << Kind::Topic << "picking-the-form.html";
  QTest::newRow("beginning of one key") << "Working copy" << Kind::Topic << "visual-basic.html";
  QTest::newRow("beginning of keys of several topics") << "Pick" << Kind::Index << "Pick";
  QTest::newRow("no key") << "Label1.Caption" << Kind::Index << "Label1.Caption";
}

void HelpTest::programKeywords() {
  QFETCH(QString, keyword);
  QFETCH(Kind, kind);
  QFETCH(QString, result);

  // Start each lookup from another place, so what it shows is its own doing.
  HelpWindow* window = windowAfter([&] { help_->ShowContents(); });
  QVERIFY(window != nullptr);
  auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("helpTabs"));
  auto* filter = window->findChild<QLineEdit*>(QStringLiteral("helpIndexFilter"));
  QVERIFY(tabs && filter);
  window->showPage(Page(result == QLatin1String("index.html") ? "overview.html" : "index.html"));
  tabs->setCurrentIndex(HelpWindow::ContentsTab);
  filter->clear();

  help_->ShowKeyword(keyword.toStdString());
  QCOMPARE(help_->window(), window);
  QVERIFY(window->isVisible());
  switch (kind) {
    case Kind::Topic:
      QTRY_COMPARE(PageName(window->currentPage()), result);
      QVERIFY(!window->engine().fileData(window->currentPage()).isEmpty());
      break;
    case Kind::Index: {
      QTRY_COMPARE(tabs->currentIndex(), int(HelpWindow::IndexTab));
      QCOMPARE(filter->text(), result);
      // The index lists only the keys that hold the text.
      auto* list = window->findChild<QHelpIndexWidget*>(QStringLiteral("helpIndexList"));
      QVERIFY(list && list->model());
      for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QString key = list->model()->index(row, 0).data().toString();
        QVERIFY2(key.contains(result, Qt::CaseInsensitive), qPrintable(key));
      }
      QCOMPARE(list->model()->rowCount() > 0, result == QLatin1String("Pick"));
      break;
    }
    case Kind::Search:
      QTRY_COMPARE(tabs->currentIndex(), int(HelpWindow::SearchTab));
      break;
  }
}

void HelpTest::everyIndexKeywordLeadsToAPage() {
  HelpWindow* window = windowAfter([&] { help_->ShowContents(); });
  QVERIFY(window != nullptr);
  const QList<IndexLink>& index = window->keywordIndex();
  QVERIFY(!index.isEmpty());
  for (const IndexLink& link : index) {
    const KeywordTarget target = quorva::ResolveKeyword(index, link.keyword);
    QVERIFY2(target.kind == Kind::Topic, qPrintable(link.keyword + " leads to several pages"));
    const QString page = QString::fromUtf8(window->engine().fileData(target.topic));
    QVERIFY2(page.contains(QLatin1String("<title>")), qPrintable(link.keyword));
  }
}

void HelpTest::contentsOpensTheContentsPage() {
  HelpWindow* window = windowAfter([&] { help_->ShowKeyword("Execute"); });
  QVERIFY(window != nullptr);
  QTRY_COMPARE(PageName(window->currentPage()), QStringLiteral("execute.html"));
  help_->ShowContents();
  QCOMPARE(window->currentPage(), HelpWindow::ContentsPage());
  QVERIFY(window->windowTitle().contains(QLatin1String("Contents")));
}

void HelpTest::oneWindowOwnedByTheMainWindow() {
  HelpWindow* first = windowAfter([&] { help_->ShowKeyword("options"); });
  HelpWindow* second = windowAfter([&] { help_->ShowKeyword(""); });
  help_->ShowContents();
  QVERIFY(first != nullptr);
  QCOMPARE(second, first);
  QCOMPARE(help_->window(), first);
  QCOMPARE(first->parentWidget(), mainWindow_.get());
  QVERIFY(first->isWindow());
  QCOMPARE(mainWindow_->findChildren<HelpWindow*>().size(), 1);

  // Closed by the user, the window comes back on the next call.
  first->close();
  QVERIFY(!first->isVisible());
  help_->ShowKeyword("File");
  QCOMPARE(help_->window(), first);
  QVERIFY(first->isVisible());
  QTRY_COMPARE(PageName(first->currentPage()), QStringLiteral("saving-printing.html"));

  // The help goes with the main window.
  QWidget owner;
  auto* help = new QtHelp(&owner, kCollection, work_.filePath(QStringLiteral("second")));
  help->ShowContents();
  QPointer<HelpWindow> window = help->window();
  QVERIFY(window != nullptr);
  QCOMPARE(owner.findChild<QtHelp*>(), help);
}

// A modal dialog blocks every window of the program: the help goes to the viewer process,
// at the page or the keyword, and the program opens no help window of its own.
void HelpTest::helpOverAModalDialogOpensInTheViewer() {
  QWidget owner;
  auto* help = new QtHelp(&owner, kCollection, work_.filePath(QStringLiteral("modal")));
  QList<QStringList> started;
  help->setViewerStart([&](const QStringList& arguments) {
    started << arguments;
    return true;
  });
  QDialog dialog(&owner);
  dialog.setModal(true);
  dialog.show();
  QVERIFY(QApplication::activeModalWidget() == &dialog);
  help->ShowKeyword("options");
  help->ShowKeyword("Contents");
  help->ShowContents();
  help->ShowKeyword("Working copy of vb.exe?");
  const QString contents = QStringLiteral("qthelp://quorva.help/quorva/index.html");
  QCOMPARE(started, (QList<QStringList>{{"--help-page", "keyword:options"},
                                        {"--help-page", contents},
                                        {"--help-page", contents},
                                        {"--help-page", "keyword:Working copy of vb.exe%3F"}}));
  QVERIFY(help->window() == nullptr);
  // The viewer reads the keyword back from the address it is given.
  const QUrl address(started.back().back());
  QVERIFY(quorva::IsKeywordAddress(address));
  QCOMPARE(quorva::AddressKeyword(address), QStringLiteral("Working copy of vb.exe?"));
  QVERIFY(!quorva::IsKeywordAddress(QUrl(contents)));

  // Without the dialog the help is the program's own window again.
  dialog.hide();
  help->ShowKeyword("options");
  QCOMPARE(started.size(), 4);
  QVERIFY(help->window() != nullptr);
}

// At the end of the new project the help opens at "Common Questions" while its index may still
// be read: handed over then, the viewer gets the keyword, not the empty page (which opened the
// contents); once the page is shown, the page.
void HelpTest::helpHandedOverAtTheEndKeepsItsKeyword() {
  QWidget owner;
  auto* help = new QtHelp(&owner, kCollection, work_.filePath(QStringLiteral("end")));
  QList<QStringList> started;
  help->setViewerStart([&](const QStringList& arguments) {
    started << arguments;
    return true;
  });
  QVERIFY(!help->handOver());  // no help on screen
  help->ShowKeyword("Common Questions");
  HelpWindow* window = help->window();
  QVERIFY(window != nullptr);
  QVERIFY(!window->keywordIndexLoaded());
  QVERIFY(help->handOver());
  QCOMPARE(started.back(), (QStringList{"--help-page", "keyword:Common Questions"}));
  QTRY_COMPARE(PageName(window->currentPage()), QStringLiteral("common-questions.html"));
  QVERIFY(help->handOver());
  QCOMPARE(started.back(), (QStringList{"--help-page", window->currentPage().toString()}));
}

void HelpTest::searchFindsTheTopicsOfAWord() {
  HelpWindow* window = windowAfter([&] { help_->ShowKeyword(""); });
  QVERIFY(window != nullptr);
  auto* query = window->findChild<QHelpSearchQueryWidget*>(QStringLiteral("helpSearchQuery"));
  QVERIFY(query && query->isEnabled());
  QHelpSearchEngine* search = window->engine().searchEngine();
  // The index is built in the working copy's directory when the help opens.
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(work_.filePath(QStringLiteral("cache/.quorva"))),
                           10000);
  QStringList pages;
  for (int attempt = 0; attempt < 50 && pages.isEmpty(); ++attempt) {
    QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
    search->search(QStringLiteral("watermark"));
    QVERIFY(finished.wait(10000));
    for (const QHelpSearchResult& result : search->searchResults(0, search->searchResultCount()))
      pages << PageName(result.url());
    if (pages.isEmpty())
      QTest::qWait(100);  // the index may still be written
  }
  QVERIFY2(pages.contains(QStringLiteral("options.html")), qPrintable(pages.join(' ')));
  QVERIFY(pages.contains(QStringLiteral("saving-printing.html")));
  QVERIFY(!pages.contains(QStringLiteral("reposition-code.html")));
}

void HelpTest::unusableCollectionIsIgnored() {
  QTemporaryDir dir;
  QFile garbage(dir.filePath(QStringLiteral("quorva.qhc")));
  QVERIFY(garbage.open(QIODevice::WriteOnly));
  garbage.write("this is no help collection\n");
  garbage.close();
  QWidget owner;
  for (const QString& collection :
       {dir.filePath(QStringLiteral("missing/quorva.qhc")), garbage.fileName(), QString()}) {
    auto* help = new QtHelp(&owner, collection, dir.filePath(QStringLiteral("work")));
    help->ShowContents();
    help->ShowKeyword("options");
    help->ShowKeyword("");
    QVERIFY2(help->window() == nullptr, qPrintable(collection));
  }
  QVERIFY(owner.findChildren<HelpWindow*>().isEmpty());
}

void HelpTest::readOnlyCollectionStillFindsKeywords() {
  // No working copy can be made (the work directory would lie under a file): the collection is
  // read where it is, without a search index, and is not changed.
  QTemporaryDir dir;
  const QString installed = dir.filePath(QStringLiteral("share/quorva"));
  QVERIFY(CopyCollectionTo(installed));
  QFile blocker(dir.filePath(QStringLiteral("cache")));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QByteArray before = [&] {
    QFile file(installed + QStringLiteral("/quorva.qhc"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();

  QWidget owner;
  auto* help = new QtHelp(&owner, installed + QStringLiteral("/quorva.qhc"),
                          dir.filePath(QStringLiteral("cache/help")));
  help->ShowKeyword("pick controls");
  HelpWindow* window = help->window();
  QVERIFY(window != nullptr);
  QTRY_COMPARE(PageName(window->currentPage()), QStringLiteral("picking-controls.html"));
  auto* query = window->findChild<QHelpSearchQueryWidget*>(QStringLiteral("helpSearchQuery"));
  QVERIFY(query && !query->isEnabled());
  delete window;
  QFile file(installed + QStringLiteral("/quorva.qhc"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), before);
  QVERIFY(!QFileInfo::exists(installed + QStringLiteral("/.quorva")));
}

void HelpTest::collectionFoundBesideOrInstalled() {
  QTemporaryDir dir;
  const QString bin = dir.filePath(QStringLiteral("usr/bin"));
  const QString share = dir.filePath(QStringLiteral("usr/share/quorva"));
  const QString data = dir.filePath(QStringLiteral("data"));
  QVERIFY(QDir().mkpath(bin));
  QVERIFY(CopyCollectionTo(share));
  QVERIFY(CopyCollectionTo(data));

  const QString installed = QDir::cleanPath(share + QStringLiteral("/quorva.qhc"));
  QCOMPARE(quorva::FindHelpCollection(bin, data), installed);
  QCOMPARE(quorva::FindHelpCollection(dir.filePath(QStringLiteral("elsewhere")), data),
           QDir::cleanPath(data + QStringLiteral("/quorva.qhc")));
  QCOMPARE(quorva::FindHelpCollection(dir.filePath(QStringLiteral("elsewhere")), QString()),
           QString());
  QVERIFY(CopyCollectionTo(bin));
  QCOMPARE(quorva::FindHelpCollection(bin, data),
           QDir::cleanPath(bin + QStringLiteral("/quorva.qhc")));

  // The moved collection still finds its compressed help beside it.
  QWidget owner;
  auto* help = new QtHelp(&owner, installed, dir.filePath(QStringLiteral("cache")));
  help->ShowKeyword("Making a backup of your project");
  QVERIFY(help->window() != nullptr);
  QTRY_COMPARE(PageName(help->window()->currentPage()), QStringLiteral("backup.html"));
}

void HelpTest::screenshot() {
  HelpWindow* window = windowAfter([&] { help_->ShowKeyword("Pick controls"); });
  QVERIFY(window != nullptr);
  QTRY_COMPARE(PageName(window->currentPage()), QStringLiteral("picking-controls.html"));
  window->findChild<QTabWidget*>(QStringLiteral("helpTabs"))
      ->setCurrentIndex(HelpWindow::ContentsTab);
  QTest::qWait(200);
  const QImage image = window->grab().toImage();
  QVERIFY(!image.isNull());
  QVERIFY(QDir().mkpath(QStringLiteral(QUORVA_SCREENSHOT_DIR)));
  QVERIFY(image.save(QStringLiteral(QUORVA_SCREENSHOT_DIR "/help_window.png")));

  help_->ShowKeyword("Pick");
  QTRY_COMPARE(window->findChild<QLineEdit*>(QStringLiteral("helpIndexFilter"))->text(),
               QStringLiteral("Pick"));
  QTest::qWait(200);
  QVERIFY(window->grab().save(QStringLiteral(QUORVA_SCREENSHOT_DIR "/help_index.png")));

  help_->ShowKeyword("");
  QTRY_COMPARE(window->findChild<QTabWidget*>(QStringLiteral("helpTabs"))->currentIndex(),
               int(HelpWindow::SearchTab));
  QTest::qWait(200);
  QVERIFY(window->grab().save(QStringLiteral(QUORVA_SCREENSHOT_DIR "/help_search.png")));
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
