#include "app/termination_signals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int SignalPipe[2] = {-1, -1};

// The signals taken, and what was set for each before (restored when the object goes).
constexpr int Taken[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int TakenCount = int(std::size(Taken));
struct sigaction Previous[TakenCount] = {};
bool Installed[TakenCount] = {};

extern "C" void WakeEventLoop(int)
{
  // Only async-signal-safe calls here; a full pipe already holds a wake-up. The interrupted code finds
  // errno as it left it.
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(SignalPipe[0], &byte, 1);
  errno = savedErrno;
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
  for (int index = 0; index < TakenCount; ++index) {
    struct sigaction current = {};
    if (::sigaction(Taken[index], nullptr, &current) != 0)
      continue;
    // A signal ignored when the program started stays ignored: "nohup pigmentra &" asks for exactly that,
    // so a closed terminal must not end the program.
    if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN)
      continue;
    Installed[index] = ::sigaction(Taken[index], &action, &Previous[index]) == 0;
  }
}

TerminationSignals::~TerminationSignals()
{
  for (int index = 0; index < TakenCount; ++index) {
    if (Installed[index])
      ::sigaction(Taken[index], &Previous[index], nullptr);
    Installed[index] = false;
  }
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
