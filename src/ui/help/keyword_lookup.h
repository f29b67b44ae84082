// How a help keyword finds its place in the help's keyword index.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace quorva {

// One link of the keyword index: a keyword and a topic it leads to.
struct IndexLink {
  QString keyword;
  QUrl topic;
};

// Where a keyword leads: one topic, the index with the keyword filled in, or the search.
struct KeywordTarget {
  enum class Kind { Topic, Index, Search };
  Kind kind = Kind::Search;
  QUrl topic;    // for Kind::Topic
  QString text;  // for Kind::Index

  bool operator==(const KeywordTarget&) const = default;
};

// The keys equal to the keyword (letter case ignored) are its matches; when there are none, the
// keys that begin with it. Matches that lead to one topic page show that topic; none or several
// open the index. A keyword that is empty or blank opens the search.
KeywordTarget ResolveKeyword(const QList<IndexLink>& index, const QString& keyword);

}  // namespace quorva
