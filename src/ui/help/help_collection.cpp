#include "ui/help/help_collection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QStandardPaths>

namespace quorva {

QString FindHelpCollection(const QString& programDirectory, const QString& installedDataDirectory) {
  QStringList candidates;
  if (!programDirectory.isEmpty()) {
    const QDir program(programDirectory);
    candidates << program.filePath(kHelpCollectionName)
               << program.filePath(QStringLiteral("../share/quorva/") + kHelpCollectionName);
  }
  if (!installedDataDirectory.isEmpty())
    candidates << QDir(installedDataDirectory).filePath(kHelpCollectionName);
  for (const QString& candidate : candidates) {
    const QFileInfo file(candidate);
    if (file.isFile())
      return QDir::cleanPath(file.absoluteFilePath());
  }
  return {};
}

QString FindProgramHelpCollection() {
  return FindHelpCollection(QCoreApplication::applicationDirPath(),
                            QStringLiteral(QUORVA_INSTALLED_DATA_DIR));
}

QString DefaultHelpWorkDirectory() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  return cache.isEmpty() ? QString() : cache + QStringLiteral("/quorva/help");
}

QString PrepareWorkingCollection(const QString& collection, const QString& workDirectory) {
  if (collection.isEmpty() || workDirectory.isEmpty() || !QDir().mkpath(workDirectory))
    return {};
  const QDir work(workDirectory);
  const QString copy = work.filePath(kHelpCollectionName);
  // The search index lives beside the collection in "." + its base name; an index of an older
  // help would answer with pages that no longer exist.
  QDir(work.filePath(QStringLiteral(".quorva"))).removeRecursively();
  if (QFileInfo::exists(copy) && !QFile::remove(copy))
    return {};
  QHelpEngineCore source(collection);
  source.setReadOnly(true);
  if (!source.setupData() || !source.copyCollectionFile(copy))
    return {};
  return copy;
}

}  // namespace quorva
