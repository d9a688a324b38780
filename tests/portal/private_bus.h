#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

/// A session bus of its own for one test program: a dbus-daemon with a minimal session configuration
/// (no service activation, so nothing installed on the machine can answer in place of the fake), ended
/// with the object.
class PrivateSessionBus
{
public:
  PrivateSessionBus();
  ~PrivateSessionBus();
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  /// The bus's address, empty when the daemon could not be started.
  QString Address() const { return BusAddress; }

private:
  QTemporaryDir Folder;
  QProcess Daemon;
  QString BusAddress;
};
