// Finding the help collection, and the private copy of it that the help window works on.
#pragma once

#include <QString>

namespace quorva {

// The help collection's file name.
inline constexpr char kHelpCollectionName[] = "quorva.qhc";

// The first existing collection among: the program's directory, its ../share/quorva (an
// installed tree wherever it was installed), and the configured data directory; empty when
// there is none.
QString FindHelpCollection(const QString& programDirectory, const QString& installedDataDirectory);

// The collection of the running program (FindHelpCollection for its directory and the data
// directory it was configured for).
QString FindProgramHelpCollection();

// The per-user directory for the help's working copy (a cache directory).
QString DefaultHelpWorkDirectory();

// Copies the collection into workDirectory (it keeps referring to the compressed help beside
// the original) and drops the search index of an earlier run, so the copy can be written to and
// indexed even when the original is read-only. Returns the copy's path, or empty on failure.
QString PrepareWorkingCollection(const QString& collection, const QString& workDirectory);

}  // namespace quorva
