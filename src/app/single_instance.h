#pragma once

#include "app/local_channel.h"

#include <QObject>
#include <QString>
#include <QStringList>

/// Keeps one running instance per user. The first process listens on a local socket private to the
/// user; a later launch connects, hands over its arguments and ends, and the running instance shows its
/// window, or starts the screen color picker when the launch asked for "--pick".
///
/// Protocol (one connection per launch, everything bounded so neither side can hang the other):
///   client -> server: "show\n", then the launch's non-empty arguments, one per line, then an empty
///                     line; cut to MaxMessageBytes.
///   server -> client: "ok\n" once it has the whole message (first line exactly "show").
/// The server reads at most MaxMessageBytes and acts only on the whole lines "--pick" and "--copy";
/// every other argument is ignored. A message whose first line is anything but "show" is dropped. A
/// peer that stops sending after a valid first line is served with what it sent once the peer timeout
/// passes (or it hangs up); one that never completes its first line is dropped. At most
/// MaxPendingPeers connections are served at a time.
/// The socket lives in the user's private runtime folder where there is one, else in a private folder of
/// the user's that the program makes in the temporary folder, and its name is a hash of the user's name and
/// id; the socket file is private to the user and connections from other users are refused in any case. A
/// launch hands over only to a listener of its own user: another user's is taken for no instance at all. A
/// socket file left by a crashed instance is detected (nobody answers on it) and replaced; an instance that
/// ends removes only the socket file it made.
class SingleInstance : public QObject
{
  Q_OBJECT

public:
  static constexpr int MaxMessageBytes = 4096;
  static constexpr int MaxPendingPeers = 8;
  static constexpr int DefaultPeerTimeoutMs = 2000;

  /// `serverName` empty: DefaultServerName(). Tests pass a name of their own.
  explicit SingleInstance(const QString& serverName = QString(), QObject* parent = nullptr);
  ~SingleInstance() override;

  /// The per-user name of the channel. On Unix a path in the user's runtime folder when that is usable,
  /// else in the folder "pigmentra-<uid>" in the temporary folder, made here when missing and used only
  /// when it is a folder (not a link), the user's, and closed to everyone else. Empty when neither is
  /// usable: the program then runs without the channel.
  static QString DefaultServerName();

  /// Starts listening. Returns false only when another live instance of this user already owns the
  /// channel, so this process should hand over and end. Returns true when this process is now the running
  /// instance, and also when the channel cannot be opened at all (better a second window than no program).
  bool TryBecomePrimary();

  /// True while this object listens for later launches.
  bool IsListening() const;

  /// Hands `arguments` to the running instance. True when one of this user's acknowledged within
  /// `timeoutMs`, which bounds the whole hand-over; false at once when none runs, and false when the
  /// listener belongs to another user (it is sent nothing).
  static bool NotifyRunningInstance(const QStringList& arguments, const QString& serverName = QString(),
                                    int timeoutMs = 1500);

  /// How long a connected peer may stay silent before it is dropped.
  void SetPeerTimeout(int milliseconds) { PeerTimeoutMs = milliseconds; }

  QString ServerName() const { return Name; }

signals:
  /// A later launch asked the running instance to show its window.
  void ShowRequested();
  /// A later launch asked for the screen color picker ("--pick"); `copy` when it asked for the picked
  /// color on the clipboard too ("--copy").
  void PickRequested(bool copy);

private:
  bool Listen();
  void AcceptPending();
  void ReadPeer(LocalChannelSocket* peer);
  void ServePeer(LocalChannelSocket* peer, bool answer);
  static void DropPeer(LocalChannelSocket* peer);

  QString Name;
  LocalChannelServer* Server = nullptr;
  int PeerTimeoutMs = DefaultPeerTimeoutMs;
  int PendingPeers = 0;
};
