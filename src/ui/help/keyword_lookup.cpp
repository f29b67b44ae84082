#include "ui/help/keyword_lookup.h"

#include <QSet>

namespace quorva {

namespace {

QUrl PageOf(const QUrl& topic) {
  return topic.adjusted(QUrl::RemoveFragment);
}

}  // namespace

KeywordTarget ResolveKeyword(const QList<IndexLink>& index, const QString& keyword) {
  const QString key = keyword.trimmed();
  if (key.isEmpty())
    return {KeywordTarget::Kind::Search, {}, {}};

  // An exact key wins over the longer keys it begins, so "options" finds the options topic
  // although "Options after execute is complete" begins with it too.
  QList<IndexLink> matches;
  for (const IndexLink& link : index) {
    if (link.keyword.compare(key, Qt::CaseInsensitive) == 0)
      matches.append(link);
  }
  if (matches.isEmpty()) {
    for (const IndexLink& link : index) {
      if (link.keyword.startsWith(key, Qt::CaseInsensitive))
        matches.append(link);
    }
  }

  QSet<QUrl> pages;
  for (const IndexLink& link : matches)
    pages.insert(PageOf(link.topic));
  if (pages.size() != 1)
    return {KeywordTarget::Kind::Index, {}, key};

  // One page: take the link of the key written exactly as asked, else the first match.
  for (const IndexLink& link : matches) {
    if (link.keyword == key)
      return {KeywordTarget::Kind::Topic, link.topic, {}};
  }
  return {KeywordTarget::Kind::Topic, matches.front().topic, {}};
}

}  // namespace quorva
