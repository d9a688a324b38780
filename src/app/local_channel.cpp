#include "app/local_channel.h"

#if defined(Q_OS_UNIX)

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What one read takes from the socket at most; messages between launches are a few hundred bytes.
constexpr qsizetype ReceiveChunk = 4096;
// A peer that sends more than anyone reads waits until the reader catches up: memory stays bounded.
constexpr qsizetype MaxBuffered = 64 * 1024;
// Connections the system holds before they are accepted, so a burst of launches is not refused.
constexpr int ListenBacklog = 50;
// How often a launch tries again while the listener's queue is full.
constexpr int ConnectRetryMs = 10;

bool FillAddress(const QString& path, sockaddr_un& address)
{
  const QByteArray encoded = QFile::encodeName(path);
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (encoded.isEmpty() || std::size_t(encoded.size()) >= sizeof address.sun_path)
    return false;
  std::memcpy(address.sun_path, encoded.constData(), std::size_t(encoded.size()));
  return true;
}

int NewSocket()
{
  return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

void SetNonBlocking(int descriptor)
{
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags >= 0)
    ::fcntl(descriptor, F_SETFL, flags | O_NONBLOCK);
}

// What is left of `deadline` for poll(): -1 waits without end.
int Remaining(QDeadlineTimer deadline)
{
  if (deadline.isForever())
    return -1;
  return int(std::clamp<qint64>(deadline.remainingTime(), 0, std::numeric_limits<int>::max()));
}

// Waits until `descriptor` is ready for `events` (or failed, which the next call reports), at most until
// `deadline`. False when the time is up.
bool WaitFor(int descriptor, short events, QDeadlineTimer deadline)
{
  for (;;) {
    pollfd watched{descriptor, events, 0};
    const int result = ::poll(&watched, 1, Remaining(deadline));
    if (result > 0)
      return true;
    if (result == 0 || errno != EINTR || deadline.hasExpired())
      return false;
  }
}

// The other end's user is this process's own: for a listener, the user who made it listen; for an accepted
// connection, the user who connected. Files are owned by the effective user, so that is the one compared.
bool SameUser(int descriptor)
{
#if defined(SO_PEERCRED)
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
    return false;
  return credentials.uid == ::geteuid();
#else
  uid_t user = 0;
  gid_t group = 0;
  if (::getpeereid(descriptor, &user, &group) != 0)
    return false;
  return user == ::geteuid();
#endif
}

} // namespace

LocalChannelClient::~LocalChannelClient()
{
  Close();
}

void LocalChannelClient::Close()
{
  if (Descriptor >= 0)
    ::close(Descriptor);
  Descriptor = -1;
}

bool LocalChannelClient::Connect(const QString& name, QDeadlineTimer deadline)
{
  Close();
  sockaddr_un address{};
  if (!FillAddress(LocalChannelServer::FullPath(name), address))
    return false;
  for (;;) {
    const int descriptor = NewSocket();
    if (descriptor < 0)
      return false;
    // Non-blocking: a listener whose queue is full (a stopped program) would otherwise hold the connect
    // for as long as it stays stopped.
    SetNonBlocking(descriptor);
    int failure = 0;
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      failure = errno;
      if (failure == EINPROGRESS || failure == EINTR) {
        // Where the connection completes later, the socket turns writable when it has.
        socklen_t length = sizeof failure;
        failure = ETIMEDOUT;
        if (WaitFor(descriptor, POLLOUT, deadline) &&
            ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &failure, &length) != 0)
          failure = errno;
      }
    }
    if (failure == 0) {
      // Only a listener of our own user hears the launch: anyone else's is no instance of ours, however it
      // got its socket in place.
      if (!SameUser(descriptor)) {
        ::close(descriptor);
        return false;
      }
      Descriptor = descriptor;
      return true;
    }
    ::close(descriptor);
    // A full queue refuses at once; it may drain, so try again while there is time.
    if ((failure != EAGAIN && failure != EWOULDBLOCK) || deadline.hasExpired())
      return false;
    const int left = Remaining(deadline);
    ::poll(nullptr, 0, left < 0 ? ConnectRetryMs : qMin(ConnectRetryMs, left));
  }
}

bool LocalChannelClient::Send(const QByteArray& data, QDeadlineTimer deadline)
{
  qsizetype sent = 0;
  while (Descriptor >= 0 && sent < data.size()) {
    const ssize_t written =
        ::send(Descriptor, data.constData() + sent, std::size_t(data.size() - sent), MSG_NOSIGNAL);
    if (written > 0) {
      sent += qsizetype(written);
      continue;
    }
    if (written < 0 && errno == EINTR)
      continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(Descriptor, POLLOUT, deadline))
      continue;
    return false;
  }
  return Descriptor >= 0;
}

QByteArray LocalChannelClient::Receive(qsizetype count, QDeadlineTimer deadline)
{
  QByteArray received;
  while (Descriptor >= 0 && received.size() < count) {
    char chunk[256];
    const ssize_t got =
        ::recv(Descriptor, chunk, std::size_t(qMin<qsizetype>(count - received.size(), sizeof chunk)), 0);
    if (got > 0) {
      received.append(chunk, qsizetype(got));
      continue;
    }
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(Descriptor, POLLIN, deadline))
      continue;
    break; // 0: the listener hung up; otherwise the time is up or the socket failed
  }
  return received;
}

LocalChannelSocket::LocalChannelSocket(QObject* parent) : QObject(parent)
{
}

LocalChannelSocket::~LocalChannelSocket()
{
  Close();
}

void LocalChannelSocket::Adopt(int descriptor)
{
  SetNonBlocking(descriptor);
  Descriptor = descriptor;
  State = ConnectedState;
  ReadNotifier = new QSocketNotifier(qintptr(descriptor), QSocketNotifier::Read, this);
  connect(ReadNotifier, &QSocketNotifier::activated, this, &LocalChannelSocket::OnReadable);
  WriteNotifier = new QSocketNotifier(qintptr(descriptor), QSocketNotifier::Write, this);
  WriteNotifier->setEnabled(false);
  connect(WriteNotifier, &QSocketNotifier::activated, this, &LocalChannelSocket::OnWritable);
}

qint64 LocalChannelSocket::write(const QByteArray& data)
{
  if (State != ConnectedState)
    return -1;
  Outgoing += data;
  flush();
  return data.size();
}

bool LocalChannelSocket::flush()
{
  bool sent = false;
  while (State == ConnectedState && !Outgoing.isEmpty()) {
    const ssize_t written =
        ::send(Descriptor, Outgoing.constData(), std::size_t(Outgoing.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (written > 0) {
      Outgoing.remove(0, qsizetype(written));
      sent = true;
      continue;
    }
    if (written < 0 && errno == EINTR)
      continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      WriteNotifier->setEnabled(true);
      break;
    }
    // The peer is gone; what was queued can no longer arrive.
    Outgoing.clear();
    break;
  }
  if (WriteNotifier && Outgoing.isEmpty())
    WriteNotifier->setEnabled(false);
  return sent;
}

bool LocalChannelSocket::Receive()
{
  while (State == ConnectedState) {
    if (Incoming.size() >= MaxBuffered) {
      ReadNotifier->setEnabled(false);
      return true;
    }
    char chunk[ReceiveChunk];
    const ssize_t got = ::recv(Descriptor, chunk, sizeof chunk, MSG_DONTWAIT);
    if (got > 0) {
      Incoming.append(chunk, qsizetype(got));
      continue;
    }
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
      return true;
    return false; // 0: the peer hung up; otherwise the socket failed
  }
  return false;
}

qint64 LocalChannelSocket::bytesAvailable()
{
  // A hang-up found here is reported from the event loop, which sees it too; what arrived before it
  // stays readable.
  if (State == ConnectedState)
    Receive();
  return Incoming.size();
}

QByteArray LocalChannelSocket::read(qint64 maxSize)
{
  bytesAvailable();
  const qsizetype count = qsizetype(qBound<qint64>(0, maxSize, Incoming.size()));
  QByteArray taken = Incoming.left(count);
  Incoming.remove(0, count);
  if (ReadNotifier && Incoming.size() < MaxBuffered)
    ReadNotifier->setEnabled(true);
  return taken;
}

bool LocalChannelSocket::waitForReadyRead(int milliseconds)
{
  if (!Incoming.isEmpty())
    return true;
  if (State != ConnectedState)
    return false;
  pollfd watched{Descriptor, POLLIN, 0};
  int result = 0;
  do {
    result = ::poll(&watched, 1, milliseconds < 0 ? -1 : milliseconds);
  } while (result < 0 && errno == EINTR);
  if (result <= 0)
    return false;
  const bool open = Receive();
  if (!Incoming.isEmpty())
    return true;
  if (!open) {
    Close();
    emit disconnected();
  }
  return false;
}

void LocalChannelSocket::OnReadable()
{
  const qsizetype before = Incoming.size();
  const bool open = Receive();
  if (Incoming.size() > before)
    emit readyRead();
  if (!open && State == ConnectedState) {
    Close();
    emit disconnected();
  }
}

void LocalChannelSocket::OnWritable()
{
  flush();
}

void LocalChannelSocket::disconnectFromServer()
{
  if (State != ConnectedState)
    return;
  flush();
  Close();
  emit disconnected();
}

void LocalChannelSocket::abort()
{
  const bool wasConnected = State == ConnectedState;
  Outgoing.clear();
  Close();
  if (wasConnected)
    emit disconnected();
}

void LocalChannelSocket::Close()
{
  delete ReadNotifier;
  ReadNotifier = nullptr;
  delete WriteNotifier;
  WriteNotifier = nullptr;
  if (Descriptor >= 0)
    ::close(Descriptor);
  Descriptor = -1;
  State = UnconnectedState;
}

LocalChannelServer::LocalChannelServer(QObject* parent) : QObject(parent)
{
}

LocalChannelServer::~LocalChannelServer()
{
  if (Descriptor >= 0) {
    ::close(Descriptor);
    // The next start finds a clean place. Only our own file goes: a newer instance that took the name over
    // while this one was stopped keeps its socket.
    const QByteArray path = QFile::encodeName(Path);
    struct stat status = {};
    if (::lstat(path.constData(), &status) == 0 && quint64(status.st_dev) == FileDevice &&
        quint64(status.st_ino) == FileInode)
      ::unlink(path.constData());
  }
}

QString LocalChannelServer::FullPath(const QString& name)
{
  return QDir::isAbsolutePath(name) ? name : QDir::temp().filePath(name);
}

bool LocalChannelServer::removeServer(const QString& name)
{
  const QByteArray path = QFile::encodeName(FullPath(name));
  return ::unlink(path.constData()) == 0 || errno == ENOENT;
}

bool LocalChannelServer::listen(const QString& name)
{
  if (Descriptor >= 0)
    return false;
  const QString path = FullPath(name);
  sockaddr_un final{};
  if (!FillAddress(path, final))
    return false;

  // The socket is made in a folder of its own that only this user can enter, made private, and then
  // moved to its name; at no moment can another user reach it.
  QByteArray folderTemplate =
      QFile::encodeName(QFileInfo(path).absolutePath() + QStringLiteral("/.pigmentra-XXXXXX"));
  if (::mkdtemp(folderTemplate.data()) == nullptr)
    return false;
  const QString folder = QFile::decodeName(folderTemplate);
  const QString building = folder + QStringLiteral("/s");
  sockaddr_un address{};
  const int descriptor = NewSocket();
  struct stat made = {};
  bool ready = descriptor >= 0 && FillAddress(building, address) &&
               ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
               ::listen(descriptor, ListenBacklog) == 0 &&
               ::chmod(QFile::encodeName(building).constData(), S_IRUSR | S_IWUSR) == 0 &&
               ::lstat(QFile::encodeName(building).constData(), &made) == 0;
  // link() rather than rename(): an existing file at the name is never replaced.
  ready = ready && ::link(QFile::encodeName(building).constData(), QFile::encodeName(path).constData()) == 0;
  ::unlink(QFile::encodeName(building).constData());
  ::rmdir(folderTemplate.constData());
  if (!ready) {
    if (descriptor >= 0)
      ::close(descriptor);
    return false;
  }
  SetNonBlocking(descriptor);
  Descriptor = descriptor;
  Path = path;
  // The name is a second link to the same file, so this is the file at the name.
  FileDevice = quint64(made.st_dev);
  FileInode = quint64(made.st_ino);
  Notifier = new QSocketNotifier(qintptr(descriptor), QSocketNotifier::Read, this);
  connect(Notifier, &QSocketNotifier::activated, this, &LocalChannelServer::AcceptAll);
  return true;
}

void LocalChannelServer::AcceptAll()
{
  bool accepted = false;
  while (Pending.size() < MaxPending) {
    const int peer = ::accept(Descriptor, nullptr, nullptr);
    if (peer < 0) {
      if (errno == EINTR)
        continue;
      break;
    }
    ::fcntl(peer, F_SETFD, FD_CLOEXEC);
    if (!SameUser(peer)) {
      ::close(peer);
      continue;
    }
    auto* socket = new LocalChannelSocket(this);
    socket->Adopt(peer);
    Pending.append(socket);
    accepted = true;
  }
  // The rest waits in the system's queue until the pending ones are taken.
  Notifier->setEnabled(Pending.size() < MaxPending);
  if (accepted)
    emit newConnection();
}

LocalChannelSocket* LocalChannelServer::nextPendingConnection()
{
  if (Pending.isEmpty())
    return nullptr;
  LocalChannelSocket* socket = Pending.takeFirst();
  Notifier->setEnabled(true);
  return socket;
}

#endif
