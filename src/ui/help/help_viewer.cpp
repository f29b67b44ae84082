#include "ui/help/help_viewer.h"

#include <QApplication>
#include <QProcess>

#include "ui/help/help_collection.h"
#include "ui/help/help_window.h"
#include "ui/help/qt_help.h"

namespace quorva {

bool HandHelpOver(const QtHelp& help) {
  const HelpWindow* window = help.window();
  if (window == nullptr || !window->isVisible())
    return false;
  return QProcess::startDetached(
      QCoreApplication::applicationFilePath(),
      {QString::fromLatin1(kHelpPageOption), window->currentPage().toString()});
}

int RunHelpViewer(const QUrl& page) {
  const QString collection = FindProgramHelpCollection();
  if (collection.isEmpty())
    return 1;
  // A working copy of its own, apart from the program's, which may still be ending.
  const QString workDirectory = DefaultHelpWorkDirectory();
  const QString copy = workDirectory.isEmpty()
                           ? QString()
                           : PrepareWorkingCollection(collection, workDirectory + "-viewer");
  HelpWindow window(copy.isEmpty() ? collection : copy, copy.isEmpty(), nullptr);
  if (!window.open())
    return 1;
  if (page.scheme() == QStringLiteral("qthelp"))
    window.showPage(page);
  else
    window.showContentsPage();
  QApplication::setQuitOnLastWindowClosed(true);
  return QApplication::exec();
}

}  // namespace quorva
