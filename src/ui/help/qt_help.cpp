#include "ui/help/qt_help.h"

#include <QWidget>

#include "ui/help/help_collection.h"
#include "ui/help/help_window.h"

namespace quorva {

QtHelp::QtHelp(QWidget* mainWindow)
    : QtHelp(mainWindow, FindProgramHelpCollection(), DefaultHelpWorkDirectory()) {}

QtHelp::QtHelp(QWidget* mainWindow, QString collection, QString workDirectory)
    : QObject(mainWindow),
      mainWindow_(mainWindow),
      collection_(std::move(collection)),
      workDirectory_(std::move(workDirectory)) {}

QtHelp::~QtHelp() {
  // Without a main window the help window is nobody else's.
  if (mainWindow_ == nullptr)
    delete window_;
}

void QtHelp::ShowContents() {
  if (HelpWindow* window = openWindow())
    window->showContentsPage();
}

void QtHelp::ShowKeyword(std::string_view keyword) {
  HelpWindow* window = openWindow();
  if (window == nullptr)
    return;
  if (keyword == "Contents")
    window->showContentsPage();
  else
    window->showKeyword(
        QString::fromLatin1(keyword.data(), static_cast<qsizetype>(keyword.size())));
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
