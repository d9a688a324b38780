#include "app/single_instance.h"

#include "app/command_line.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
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
    Server = new LocalChannelServer(this);
    Server->setSocketOptions(LocalChannelServer::UserAccessOption);
    Server->setMaxPendingConnections(MaxPendingPeers);
    connect(Server, &LocalChannelServer::newConnection, this, &SingleInstance::AcceptPending);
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
  LocalChannelSocket probe;
  probe.connectToServer(Name);
  if (probe.waitForConnected(500)) {
    probe.abort();
    return false;
  }
  // Nobody answers: whatever file carries the name is left from a crashed run.
  LocalChannelServer::removeServer(Name);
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
  LocalChannelSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(timeoutMs)) {
    return false;
  }
  QByteArray message = ShowCommand + '\n';
  for (const QString& argument : arguments) {
    QByteArray line = argument.toUtf8();
    line.replace('\n', ' ');
    // An empty line ends the message, so an empty argument (which means nothing here) is left out.
    if (line.isEmpty()) {
      continue;
    }
    message += line + '\n';
  }
  // The end mark must survive the cut, or the running instance would wait for more.
  message.truncate(MaxMessageBytes - 1);
  message += '\n';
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
    LocalChannelSocket* peer = Server->nextPendingConnection();
    if (!peer) {
      break;
    }
    if (PendingPeers >= MaxPendingPeers) {
      DropPeer(peer);
      continue;
    }
    ++PendingPeers;
    connect(peer, &QObject::destroyed, this, [this] { --PendingPeers; });
    connect(peer, &LocalChannelSocket::readyRead, this, [this, peer] { ReadPeer(peer); });
    // A launch that hangs up right after its message has still asked for something.
    connect(peer, &LocalChannelSocket::disconnected, this, [this, peer] {
      ReadPeer(peer);
      ServePeer(peer, false);
    });
    // A peer that stops sending must not hold the connection (or a slot) forever.
    auto* timer = new QTimer(peer);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, peer] { ServePeer(peer, true); });
    timer->start(PeerTimeoutMs);
    if (peer->bytesAvailable() > 0) {
      ReadPeer(peer);
    }
  }
}

void SingleInstance::DropPeer(LocalChannelSocket* peer)
{
  peer->setProperty("done", true);
  peer->abort();
  peer->deleteLater();
}

void SingleInstance::ReadPeer(LocalChannelSocket* peer)
{
  if (peer->property("done").toBool()) {
    return;
  }
  QByteArray message = peer->property("message").toByteArray();
  message += peer->read(MaxMessageBytes - message.size());
  peer->setProperty("message", message);

  const qsizetype firstEnd = message.indexOf('\n');
  if (firstEnd < 0 || firstEnd > MaxFirstLineBytes) {
    // The first line decides whether this is a launch of ours at all; it is short.
    if (message.size() > MaxFirstLineBytes) {
      DropPeer(peer);
    }
    return;
  }
  if (message.left(firstEnd) != ShowCommand) {
    DropPeer(peer);
    return;
  }
  // An empty line ends the arguments; a full budget ends them too.
  if (message.indexOf("\n\n", firstEnd) >= 0 || message.size() >= MaxMessageBytes) {
    ServePeer(peer, true);
  }
}

void SingleInstance::ServePeer(LocalChannelSocket* peer, bool answer)
{
  if (peer->property("done").toBool()) {
    return;
  }
  const QByteArray message = peer->property("message").toByteArray();
  const qsizetype firstEnd = message.indexOf('\n');
  if (firstEnd < 0 || message.left(firstEnd) != ShowCommand) {
    // Silent, or gone before saying who it is.
    DropPeer(peer);
    return;
  }
  // Only whole lines count, up to the end mark: a cut-off word is no request.
  bool pick = false;
  bool copy = false;
  qsizetype lineStart = firstEnd + 1;
  for (qsizetype lineEnd = message.indexOf('\n', lineStart); lineEnd > lineStart;
       lineStart = lineEnd + 1, lineEnd = message.indexOf('\n', lineStart)) {
    const QByteArray word = message.mid(lineStart, lineEnd - lineStart);
    if (word == PickWord.toLatin1()) {
      pick = true;
    } else if (word == CopyWord.toLatin1()) {
      copy = true;
    }
  }
  peer->setProperty("done", true);
  if (answer) {
    peer->write(Acknowledgement);
    peer->flush();
    peer->disconnectFromServer();
    // A peer that never reads its answer must not keep the connection open.
    QTimer::singleShot(PeerTimeoutMs, peer, [peer] {
      peer->abort();
      peer->deleteLater();
    });
  }
  if (peer->state() == LocalChannelSocket::UnconnectedState) {
    peer->deleteLater();
  } else {
    connect(peer, &LocalChannelSocket::disconnected, peer, &QObject::deleteLater);
  }
  if (pick) {
    emit PickRequested(copy);
  } else {
    emit ShowRequested();
  }
}
