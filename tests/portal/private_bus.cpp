/*
 * Runs a dbus-daemon of its own for the test program. The constructor writes a session
 * configuration into a temporary folder, starts the daemon on it and reads back the address the
 * daemon prints. Any failing step returns early and leaves the address empty, which the tests
 * check. The destructor stops the daemon if it is still running.
 */
#include "private_bus.h"

#include <QFile>
#include <QTextStream>

PrivateSessionBus::PrivateSessionBus()
{
  if (!Folder.isValid())
    return;
  const QString configPath = Folder.filePath(QStringLiteral("session.conf"));
  QFile config(configPath);
  if (!config.open(QIODevice::WriteOnly))
    return;
  // The daemon listens on a socket inside the temporary folder, and the policy lets any connection
  // own any name.
  QTextStream(&config)
      << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
         "<busconfig>\n"
         "  <type>session</type>\n"
         "  <listen>unix:dir="
      << Folder.path()
      << "</listen>\n"
         "  <auth>EXTERNAL</auth>\n"
         "  <policy context=\"default\">\n"
         "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
         "    <allow eavesdrop=\"true\"/>\n"
         "    <allow own=\"*\"/>\n"
         "  </policy>\n"
         "</busconfig>\n";
  config.close();
  Daemon.setProgram(QStringLiteral("dbus-daemon"));
  // --nofork keeps the daemon as the QProcess child, so it can be stopped. --print-address=1
  // writes the bus address to standard output.
  Daemon.setArguments({QStringLiteral("--config-file=") + configPath, QStringLiteral("--nofork"),
                       QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
  Daemon.start();
  if (!Daemon.waitForStarted(10000))
    return;
  QByteArray line;
  // Output may arrive in pieces, so reading goes on until a newline arrives or 10 s pass without
  // data.
  while (!line.contains('\n') && Daemon.waitForReadyRead(10000))
    line += Daemon.readAllStandardOutput();
  BusAddress = QString::fromUtf8(line).trimmed();
}

PrivateSessionBus::~PrivateSessionBus()
{
  if (Daemon.state() != QProcess::NotRunning) {
    // Asks the daemon to end first and kills it only if it has not finished within 5 s.
    Daemon.terminate();
    if (!Daemon.waitForFinished(5000)) {
      Daemon.kill();
      Daemon.waitForFinished(5000);
    }
  }
}
