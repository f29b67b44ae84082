#include "ui/help/qt_help.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include "ui/help/help_collection.h"
#include "ui/help/help_viewer.h"
#include "ui/help/help_window.h"

namespace quorva {

namespace {

QString KeywordText(std::string_view keyword) {
  return QString::fromLatin1(keyword.data(), static_cast<qsizetype>(keyword.size()));
}

// A modal dialog of the program is up: its other windows take no input.
bool ModalDialogUp() {
  return QApplication::activeModalWidget() != nullptr;
}

}  // namespace

QtHelp::QtHelp(QWidget* mainWindow)
    : QtHelp(mainWindow, FindProgramHelpCollection(), DefaultHelpWorkDirectory()) {}

QtHelp::QtHelp(QWidget* mainWindow, QString collection, QString workDirectory)
    : QObject(mainWindow),
      mainWindow_(mainWindow),
      collection_(std::move(collection)),
      workDirectory_(std::move(workDirectory)),
      viewerStart_([](const QStringList& arguments) {
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
      }) {}

QtHelp::~QtHelp() {
  // Without a main window the help window is nobody else's.
  if (mainWindow_ == nullptr)
    delete window_;
}

void QtHelp::ShowContents() {
  if (ModalDialogUp()) {
    startViewer(HelpWindow::ContentsPage());
    return;
  }
  if (HelpWindow* window = openWindow())
    window->showContentsPage();
}

void QtHelp::ShowKeyword(std::string_view keyword) {
  if (ModalDialogUp()) {
    startViewer(keyword == "Contents" ? HelpWindow::ContentsPage()
                                      : KeywordAddress(KeywordText(keyword)));
    return;
  }
  HelpWindow* window = openWindow();
  if (window == nullptr)
    return;
  if (keyword == "Contents")
    window->showContentsPage();
  else
    window->showKeyword(KeywordText(keyword));
}

void QtHelp::prepare() {
  openWindow();
}

bool QtHelp::handOver() const {
  if (window_ == nullptr || !window_->isVisible())
    return false;
  // A keyword whose place the window is still looking up goes over as the keyword.
  if (const std::optional<QString> keyword = window_->pendingKeyword())
    return startViewer(KeywordAddress(*keyword));
  return startViewer(window_->currentPage());
}

bool QtHelp::startViewer(const QUrl& address) const {
  if (collection_.isEmpty() || !viewerStart_)
    return false;
  return viewerStart_({QString::fromLatin1(kHelpPageOption), address.toString()});
}

HelpWindow* QtHelp::openWindow() {
  if (window_ != nullptr)
    return window_;
  if (collection_.isEmpty())
    return nullptr;
  // The working copy can be written to and indexed for the search; when it cannot be made the
  // installed collection is read as it is, without the search.
  const QString copy = PrepareWorkingCollection(collection_, workDirectory_);
  auto* window = new HelpWindow(copy.isEmpty() ? collection_ : copy, copy.isEmpty(), mainWindow_);
  if (!window->open()) {
    delete window;
    return nullptr;
  }
  window_ = window;
  return window;
}

}  // namespace quorva
