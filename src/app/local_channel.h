#pragma once

// The channel between launches of the program: a local stream socket private to the user.
//
// On Unix it is a plain AF_UNIX socket watched by the event loop, so the program does not load Qt's
// network module (and the Kerberos and proxy libraries that come with it) only to hear a second launch.
// Elsewhere Qt's local sockets do the work. The listening end offers the same small set of calls on both,
// named as Qt's; the launching end is LocalChannelClient.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QtGlobal>

#if defined(Q_OS_UNIX)

#include <QList>
#include <QObject>

class QSocketNotifier;

/// The launching end: connects, sends and waits for the answer in plain system calls, each step ending by
/// the deadline it is given, so a launch neither hangs on a stopped program nor needs any Qt application
/// object to knock. It talks only to a listener of this same user.
class LocalChannelClient
{
public:
  LocalChannelClient() = default;
  ~LocalChannelClient();
  LocalChannelClient(const LocalChannelClient&) = delete;
  LocalChannelClient& operator=(const LocalChannelClient&) = delete;

  /// Connects to the listener at `name` (see LocalChannelServer::FullPath). False when nobody listens
  /// there, when the listener belongs to another user, or when it takes no connection before `deadline`
  /// (its queue is full: it is stopped, or far behind).
  bool Connect(const QString& name, QDeadlineTimer deadline);
  /// Sends all of `data` before `deadline`; false when that fails.
  bool Send(const QByteArray& data, QDeadlineTimer deadline);
  /// Up to `count` bytes: what arrives before `deadline` or before the listener hangs up.
  QByteArray Receive(qsizetype count, QDeadlineTimer deadline);
  void Close();

private:
  int Descriptor = -1;
};

/// One accepted connection at the listening end. Non-blocking; reads are buffered.
class LocalChannelSocket : public QObject
{
  Q_OBJECT

public:
  enum LocalSocketState
  {
    UnconnectedState,
    ConnectedState
  };

  explicit LocalChannelSocket(QObject* parent = nullptr);
  ~LocalChannelSocket() override;

  LocalSocketState state() const { return State; }

  /// Queues `data` and sends what the socket takes now; the rest goes when it can.
  qint64 write(const QByteArray& data);
  /// Sends what is queued, as far as the socket takes it now.
  bool flush();
  /// Bytes received and not read yet (reads what has arrived first).
  qint64 bytesAvailable();
  /// Up to `maxSize` received bytes.
  QByteArray read(qint64 maxSize);
  /// Waits up to `milliseconds` for bytes to arrive. False on time-out or when the peer hung up.
  bool waitForReadyRead(int milliseconds);

  /// Sends what is queued and closes; emits disconnected().
  void disconnectFromServer();
  /// Closes at once, dropping what is queued; emits disconnected() when it was connected.
  void abort();

signals:
  void readyRead();
  void disconnected();

private:
  friend class LocalChannelServer;
  /// Takes an accepted connection.
  void Adopt(int descriptor);
  /// Reads what has arrived into the buffer. False when the peer hung up or the socket failed.
  bool Receive();
  void OnReadable();
  void OnWritable();
  void Close();

  int Descriptor = -1;
  LocalSocketState State = UnconnectedState;
  QByteArray Incoming;
  QByteArray Outgoing;
  QSocketNotifier* ReadNotifier = nullptr;
  QSocketNotifier* WriteNotifier = nullptr;
};

/// The listening end. Accepts only connections from the same user. It removes its socket file when it goes,
/// but only the very file it made: a newer instance may have put its own at the name since.
class LocalChannelServer : public QObject
{
  Q_OBJECT

public:
  /// Kept for the same calls as Qt's server; the socket is always private to the user.
  enum SocketOption
  {
    UserAccessOption = 1
  };

  explicit LocalChannelServer(QObject* parent = nullptr);
  ~LocalChannelServer() override;

  void setSocketOptions(SocketOption) {}
  void setMaxPendingConnections(int count) { MaxPending = count; }
  /// Listens at `name`. The socket file appears complete and private to the user in one step, so no one
  /// else can connect in between. False when the file exists already or cannot be made.
  bool listen(const QString& name);
  bool isListening() const { return Descriptor >= 0; }
  bool hasPendingConnections() const { return !Pending.isEmpty(); }
  /// The oldest accepted connection (a child of this server), or nullptr.
  LocalChannelSocket* nextPendingConnection();
  /// Removes a socket file left at `name` by an instance that is gone.
  static bool removeServer(const QString& name);
  /// An absolute name is the socket's path; any other name lies in the temporary folder.
  static QString FullPath(const QString& name);

signals:
  void newConnection();

private:
  void AcceptAll();

  int Descriptor = -1;
  int MaxPending = 30;
  QString Path;
  // Which file this server made at Path.
  quint64 FileDevice = 0;
  quint64 FileInode = 0;
  QSocketNotifier* Notifier = nullptr;
  QList<LocalChannelSocket*> Pending;
};

#else

#include <QLocalServer>
#include <QLocalSocket>

using LocalChannelServer = QLocalServer;
using LocalChannelSocket = QLocalSocket;

/// The launching end over Qt's local socket, with the same calls and deadlines as on Unix.
class LocalChannelClient
{
public:
  bool Connect(const QString& name, QDeadlineTimer deadline)
  {
    Socket.connectToServer(name);
    return Socket.waitForConnected(Remaining(deadline));
  }
  bool Send(const QByteArray& data, QDeadlineTimer deadline)
  {
    if (Socket.write(data) != data.size())
      return false;
    while (Socket.bytesToWrite() > 0) {
      if (deadline.hasExpired() || !Socket.waitForBytesWritten(Remaining(deadline)))
        return false;
    }
    return true;
  }
  QByteArray Receive(qsizetype count, QDeadlineTimer deadline)
  {
    QByteArray received;
    while (received.size() < count) {
      if (Socket.bytesAvailable() == 0 &&
          (deadline.hasExpired() || !Socket.waitForReadyRead(Remaining(deadline))))
        break;
      received += Socket.read(count - received.size());
    }
    return received;
  }
  void Close() { Socket.abort(); }

private:
  static int Remaining(QDeadlineTimer deadline) { return int(qMax<qint64>(0, deadline.remainingTime())); }

  QLocalSocket Socket;
};

#endif
