#include "app/single_instance.h"

#include "app/command_line.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTimer>
#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QByteArray ShowCommand = QByteArrayLiteral("show");
const QByteArray Acknowledgement = QByteArrayLiteral("ok\n");

// The server only ever looks at the first line; anything longer than this cannot be "show".
constexpr int MaxFirstLineBytes = 16;

// Unix socket paths are limited to about 107 bytes; a longer runtime folder is not used.
constexpr int MaxSocketPathBytes = 100;

// How long the start waits for a running instance to take the connection before it counts as gone.
constexpr int ProbeTimeoutMs = 500;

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

#ifdef Q_OS_UNIX
// A folder only this user can use: a folder itself (not a link to one), owned by the user, and closed to
// everyone else.
bool IsPrivateFolder(const QString& path)
{
  struct stat status = {};
  return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == ::geteuid() && (status.st_mode & 07777) == S_IRWXU;
}

// Makes the folder at `path` when it is missing, and gives it back only when it is the user's private
// folder. mkdir() never follows a link at the name, and the check after it looks at the name itself, so
// whatever someone else put there first is left alone and not used.
QString PrivateFolder(const QString& path)
{
  if (path.isEmpty() || !QDir::isAbsolutePath(path))
    return QString();
  if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) != 0 && errno != EEXIST)
    return QString();
  return IsPrivateFolder(path) ? path : QString();
}
#endif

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
  // The socket goes into a folder that belongs to the user alone, so nobody else can place one there under
  // our name: the session's runtime folder, else a private folder in the temporary folder.
  const QString fileName = base + QStringLiteral(".sock");
  const auto usable = [&fileName](const QString& folder) {
    return !folder.isEmpty() &&
           QFile::encodeName(QDir(folder).filePath(fileName)).size() <= MaxSocketPathBytes;
  };
  const QString runtime = PrivateFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"));
  if (usable(runtime))
    return QDir(runtime).filePath(fileName);
  // Without one, a folder of the user's own in the shared temporary folder. Its name is known to everyone,
  // so another user may have put something there first; then the channel goes unused.
  const QString fallback =
      PrivateFolder(QDir::tempPath() + QStringLiteral("/pigmentra-") + QString::number(::geteuid()));
  if (usable(fallback))
    return QDir(fallback).filePath(fileName);
  // No safe place: the program runs without the channel.
  return QString();
#else
  return base;
#endif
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
  // Without a channel this process runs as the program on its own.
  if (Name.isEmpty()) {
    return true;
  }
  // Two launches at the same moment would both find the channel free; the lock makes the look and the
  // listen one step. A lock left by a crashed process is taken over by QLockFile itself.
  const QString lockPath = QDir::isAbsolutePath(Name) ? Name + QStringLiteral(".lock")
                                                      : QDir::temp().filePath(Name + QStringLiteral(".lock"));
  QLockFile lock(lockPath);
  lock.setStaleLockTime(5000);
  const bool locked = lock.tryLock(2000);

  // An instance of ours that takes the connection is a live one. Nobody, another user's listener or one
  // that takes no connection in time (stopped with its queue full) is none: whatever file carries the name
  // is replaced.
  LocalChannelClient probe;
  if (probe.Connect(Name, QDeadlineTimer(ProbeTimeoutMs))) {
    return false;
  }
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
  if (name.isEmpty()) {
    return false;
  }
  // One deadline for the whole hand-over: connecting, sending and the answer.
  const QDeadlineTimer deadline(timeoutMs);
  LocalChannelClient channel;
  if (!channel.Connect(name, deadline)) {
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
  if (!channel.Send(message, deadline)) {
    return false;
  }
  return channel.Receive(Acknowledgement.size(), deadline) == Acknowledgement;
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
