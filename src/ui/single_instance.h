// One Quorva per user. The first start listens on a local socket named for the user; a later
// start reaches it, asks the running program to restore and raise its window, and ends.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace quorva {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Claim {
    First,      // no other Quorva runs: this one now answers later starts
    Duplicate,  // another Quorva runs and has been asked to show itself
    Unchecked,  // the socket could not be made: the program runs unguarded
  };

  // The socket in the user's runtime directory when there is one (private to the user), else
  // in the temporary directory under the user's id, reachable by the user only.
  static QString DefaultServerName();

  explicit SingleInstance(QString serverName = DefaultServerName(), QObject* parent = nullptr);

  Claim ClaimInstance();

 signals:
  // A later start asked this program to show itself.
  void showRequested();

 private:
  bool AskRunningInstance();
  bool Listen();

  QString name_;
  QLocalServer server_;
};

}  // namespace quorva
