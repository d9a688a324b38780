#include "app/startup_probe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMetaObject>
#include <chrono>
#include <cstdio>

namespace {

std::chrono::steady_clock::time_point StartTime;
bool Started = false;
bool Reported = false;

} // namespace

namespace StartupProbe {

void Begin()
{
  StartTime = std::chrono::steady_clock::now();
  Started = true;
}

bool Enabled()
{
  return qEnvironmentVariable("PIGMENTRA_STARTUP_PROBE") == QLatin1String("1");
}

long ResidentKilobytes()
{
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return -1;
  }
  // Files under /proc report a size of 0, so read a bounded block rather than up to the "end".
  const QByteArray text = status.read(64 * 1024);
  for (const QByteArray& line : text.split('\n')) {
    if (line.startsWith("VmRSS:")) {
      bool ok = false;
      const long value = line.mid(6).trimmed().split(' ').value(0).toLong(&ok);
      return ok ? value : -1;
    }
  }
  return -1;
}

void Mark(const char* what)
{
  if (!Started || !Enabled()) {
    return;
  }
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - StartTime;
  std::fprintf(stderr, "startup-mark %s %.1f\n", what, elapsed.count());
}

void WindowShown()
{
  if (Reported || !Enabled()) {
    return;
  }
  Reported = true;
  const auto elapsed = Started ? std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - StartTime)
                                     .count()
                               : -1;
  std::printf("startup-ms %lld rss-kb %ld shown-unix-ms %lld\n", static_cast<long long>(elapsed),
              ResidentKilobytes(), static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
  std::fflush(stdout);
  // The window is usually shown before the event loop starts; a queued call ends it as soon as it runs.
  // exit() rather than quit(): quit() asks the windows to close, and the main window refuses (it hides
  // in the tray instead).
  if (QCoreApplication::instance()) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  }
}

} // namespace StartupProbe
