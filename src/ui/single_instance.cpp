/*
 * Makes a later start of the same user find the running program by trying a connection first and
 * listening only when nobody answers. ClaimInstance orders these steps. The constructor's handlers
 * turn the received word into showRequested, which needs a running event loop.
 */
#include "ui/single_instance.h"

#include <unistd.h>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace quorva {

namespace {

constexpr int kTimeoutMilliseconds = 1000;

}  // namespace

QString SingleInstance::DefaultServerName() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists())
    return QDir(runtime).filePath(QStringLiteral("quorva.socket"));
  return QDir(QDir::tempPath())
      .filePath(QStringLiteral("quorva-%1.socket").arg(static_cast<qulonglong>(getuid())));
}

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), name_(std::move(serverName)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      // Accepted sockets are children of the server and would pile up until it is destroyed, so
      // each frees itself on disconnecting.
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->readAll().contains("show"))
          emit showRequested();
      });
    }
  });
}

bool SingleInstance::AskRunningInstance() {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(kTimeoutMilliseconds))
    return false;
  socket.write("show\n");
  // The write is only buffered, and the socket dies with this function, so the bytes must go out
  // here.
  socket.waitForBytesWritten(kTimeoutMilliseconds);
  socket.disconnectFromServer();
  return true;
}

bool SingleInstance::Listen() {
  return server_.listen(name_);
}

SingleInstance::Claim SingleInstance::ClaimInstance() {
  if (AskRunningInstance())
    return Claim::Duplicate;
  if (Listen())
    return Claim::First;
  if (server_.serverError() == QAbstractSocket::AddressInUseError) {
    // Another start may have won the race; otherwise the socket was left by a program that
    // ended without closing it.
    if (AskRunningInstance())
      return Claim::Duplicate;
    // Removing the name comes after the second unanswered attempt; done earlier, it could take the
    // socket from a running program.
    QLocalServer::removeServer(name_);
    if (Listen())
      return Claim::First;
  }
  return Claim::Unchecked;
}

}  // namespace quorva
