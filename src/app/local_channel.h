#pragma once

// The channel between launches of the program: a local stream socket private to the user.
//
// On Unix it is a plain AF_UNIX socket watched by the event loop, so the program does not load Qt's
// network module (and the Kerberos and proxy libraries that come with it) only to hear a second launch.
// Elsewhere Qt's local sockets do the work. Both offer the same small set of calls, named as Qt's.

#include <QtGlobal>

#if defined(Q_OS_UNIX)

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

/// One connection, either end. Non-blocking once connected; reads are buffered.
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

  /// Connects to the server at `name` (see LocalChannelServer::FullPath). The outcome is known at once:
  /// a local connection either succeeds or is refused.
  void connectToServer(const QString& name);
  /// True when connected (the connection is made by connectToServer already).
  bool waitForConnected(int milliseconds);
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

/// The listening end. Accepts only connections from the same user.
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
  QSocketNotifier* Notifier = nullptr;
  QList<LocalChannelSocket*> Pending;
};

#else

#include <QLocalServer>
#include <QLocalSocket>

using LocalChannelServer = QLocalServer;
using LocalChannelSocket = QLocalSocket;

#endif
