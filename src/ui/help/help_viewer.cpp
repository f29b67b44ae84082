#include "ui/help/help_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/help/help_collection.h"
#include "ui/help/help_window.h"

namespace quorva {

namespace {

constexpr char kKeywordScheme[] = "keyword";

}  // namespace

QUrl KeywordAddress(const QString& keyword) {
  QUrl address;
  address.setScheme(QString::fromLatin1(kKeywordScheme));
  address.setPath(keyword, QUrl::DecodedMode);
  return address;
}

bool IsKeywordAddress(const QUrl& address) {
  return address.scheme() == QString::fromLatin1(kKeywordScheme);
}

QString AddressKeyword(const QUrl& address) {
  return address.path(QUrl::FullyDecoded);
}

int RunHelpViewer(const QUrl& address) {
  const QString collection = FindProgramHelpCollection();
  if (collection.isEmpty())
    return 1;
  // A working copy of its own, apart from the program's, which may still be ending or
  // showing its own help.
  const QString workDirectory = DefaultHelpWorkDirectory();
  const QString copy = workDirectory.isEmpty()
                           ? QString()
                           : PrepareWorkingCollection(
                                 collection, workDirectory + QStringLiteral("-viewer-") +
                                                 QString::number(QApplication::applicationPid()));
  HelpWindow window(copy.isEmpty() ? collection : copy, copy.isEmpty(), nullptr);
  if (!window.open())
    return 1;
  if (IsKeywordAddress(address))
    window.showKeyword(AddressKeyword(address));  // once the keyword index is read
  else if (address.scheme() == QStringLiteral("qthelp"))
    window.showPage(address);
  else
    window.showContentsPage();
  QApplication::setQuitOnLastWindowClosed(true);
  const int status = QApplication::exec();
  if (!copy.isEmpty())
    QDir(QFileInfo(copy).absolutePath()).removeRecursively();  // this viewer's own copy
  return status;
}

}  // namespace quorva
