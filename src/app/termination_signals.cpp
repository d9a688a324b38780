#include "app/termination_signals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int SignalPipe[2] = {-1, -1};

extern "C" void WakeEventLoop(int)
{
  const char byte = 1;
  // Only async-signal-safe calls here; a full pipe already holds a wake-up.
  [[maybe_unused]] const ssize_t written = ::write(SignalPipe[0], &byte, 1);
}
} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalPipe) != 0)
    return;
  for (const int end : SignalPipe) {
    ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    ::fcntl(end, F_SETFD, FD_CLOEXEC);
  }
  Notifier = new QSocketNotifier(SignalPipe[1], QSocketNotifier::Read, this);
  connect(Notifier, &QSocketNotifier::activated, this, [this] {
    char buffer[16];
    while (::read(SignalPipe[1], buffer, sizeof(buffer)) > 0) {
    }
    emit Requested();
  });
  struct sigaction action = {};
  action.sa_handler = WakeEventLoop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGTERM, SIGHUP, SIGINT})
    ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int number : {SIGTERM, SIGHUP, SIGINT})
    ::sigaction(number, &action, nullptr);
  delete Notifier;
  for (int& end : SignalPipe) {
    if (end >= 0)
      ::close(end);
    end = -1;
  }
}
#else
TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
}
TerminationSignals::~TerminationSignals() = default;
#endif
