#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QByteArray ShowCommand = QByteArrayLiteral("show");
const QByteArray Acknowledgement = QByteArrayLiteral("ok\n");

// The server only ever looks at the first line; anything longer than this cannot be "show".
constexpr int MaxFirstLineBytes = 16;

// Unix socket paths are limited to about 107 bytes; a longer runtime folder falls back to a plain name.
constexpr int MaxSocketPathBytes = 100;

QString UserIdentity()
{
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) {
    user = qEnvironmentVariable("USERNAME");
  }
#ifdef Q_OS_UNIX
  user += QLatin1Char('|') + QString::number(::getuid());
#endif
  return user;
}

} // namespace

SingleInstance::SingleInstance(const QString& serverName, QObject* parent)
    : QObject(parent), Name(serverName.isEmpty() ? DefaultServerName() : serverName)
{
}

SingleInstance::~SingleInstance()
{
  // Closing removes the socket file, so the next start finds a clean place.
  delete Server;
}

QString SingleInstance::DefaultServerName()
{
  const QByteArray digest = QCryptographicHash::hash(
      (QStringLiteral("Tovu/Tintwork|") + UserIdentity()).toUtf8(), QCryptographicHash::Sha256);
  const QString base = QStringLiteral("pigmentra-") + QString::fromLatin1(digest.toHex().left(16));
#ifdef Q_OS_UNIX
  // The runtime folder belongs to the user alone (Qt checks its owner and mode), so nobody else can
  // place a socket there under our name.
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty() && QDir(runtime).exists()) {
    const QString path = QDir(runtime).filePath(base + QStringLiteral(".sock"));
    if (QFile::encodeName(path).size() <= MaxSocketPathBytes) {
      return path;
    }
  }
#endif
  return base;
}

bool SingleInstance::IsListening() const
{
  return Server && Server->isListening();
}

bool SingleInstance::Listen()
{
  if (!Server) {
    Server = new QLocalServer(this);
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    Server->setMaxPendingConnections(MaxPendingPeers);
    connect(Server, &QLocalServer::newConnection, this, &SingleInstance::AcceptPending);
  }
  return Server->listen(Name);
}

bool SingleInstance::TryBecomePrimary()
{
  if (IsListening()) {
    return true;
  }
  // Two launches at the same moment would both find the channel free; the lock makes the look and the
  // listen one step. A lock left by a crashed process is taken over by QLockFile itself.
  const QString lockPath = QDir::isAbsolutePath(Name) ? Name + QStringLiteral(".lock")
                                                      : QDir::temp().filePath(Name + QStringLiteral(".lock"));
  QLockFile lock(lockPath);
  lock.setStaleLockTime(5000);
  const bool locked = lock.tryLock(2000);

  // Someone answering on the channel is a live instance.
  QLocalSocket probe;
  probe.connectToServer(Name);
  if (probe.waitForConnected(500)) {
    probe.abort();
    return false;
  }
  // Nobody answers: whatever file carries the name is left from a crashed run.
  QLocalServer::removeServer(Name);
  const bool listening = Listen();
  if (locked) {
    lock.unlock();
  }
  // Without a channel this process still runs as the program.
  Q_UNUSED(listening);
  return true;
}

bool SingleInstance::NotifyRunningInstance(const QStringList& arguments, const QString& serverName,
                                           int timeoutMs)
{
  const QString name = serverName.isEmpty() ? DefaultServerName() : serverName;
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(timeoutMs)) {
    return false;
  }
  QByteArray message = ShowCommand + '\n';
  for (const QString& argument : arguments) {
    QByteArray line = argument.toUtf8();
    line.replace('\n', ' ');
    message += line + '\n';
  }
  message.truncate(MaxMessageBytes);
  socket.write(message);

  const QDeadlineTimer deadline(timeoutMs);
  QByteArray reply;
  while (reply.size() < Acknowledgement.size()) {
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime()))) {
      reply += socket.read(Acknowledgement.size() - reply.size());
      break;
    }
    reply += socket.read(Acknowledgement.size() - reply.size());
    if (deadline.hasExpired()) {
      break;
    }
  }
  socket.abort();
  return reply == Acknowledgement;
}

void SingleInstance::AcceptPending()
{
  while (Server->hasPendingConnections()) {
    QLocalSocket* peer = Server->nextPendingConnection();
    if (!peer) {
      break;
    }
    if (PendingPeers >= MaxPendingPeers) {
      peer->abort();
      peer->deleteLater();
      continue;
    }
    ++PendingPeers;
    connect(peer, &QObject::destroyed, this, [this] { --PendingPeers; });
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] { ReadPeer(peer); });
    // A peer that never finishes its first line must not hold the connection (or a slot) forever.
    auto* timer = new QTimer(peer);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, peer, [peer] {
      peer->abort();
      peer->deleteLater();
    });
    timer->start(PeerTimeoutMs);
    if (peer->bytesAvailable() > 0) {
      ReadPeer(peer);
    }
  }
}

void SingleInstance::ReadPeer(QLocalSocket* peer)
{
  if (peer->property("answered").toBool()) {
    // The arguments after the first line are not used; read them away, within the bound.
    const qint64 budget = MaxMessageBytes - peer->property("received").toLongLong();
    if (budget <= 0) {
      peer->abort();
      peer->deleteLater();
      return;
    }
    const qint64 read = peer->read(budget).size();
    peer->setProperty("received", peer->property("received").toLongLong() + read);
    return;
  }
  QByteArray line = peer->property("line").toByteArray();
  const QByteArray chunk = peer->read(MaxFirstLineBytes + 1 - line.size());
  line += chunk;
  peer->setProperty("received", peer->property("received").toLongLong() + chunk.size());
  const qsizetype end = line.indexOf('\n');
  if (end < 0) {
    if (line.size() > MaxFirstLineBytes) {
      peer->abort();
      peer->deleteLater();
    } else {
      peer->setProperty("line", line);
    }
    return;
  }
  if (line.left(end) != ShowCommand) {
    peer->abort();
    peer->deleteLater();
    return;
  }
  peer->setProperty("answered", true);
  peer->write(Acknowledgement);
  peer->flush();
  peer->disconnectFromServer();
  emit ShowRequested();
}
