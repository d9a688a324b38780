#include "app/single_instance.h"
#include "app/termination_signals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <grp.h>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Generous limits: they only keep a broken build from hanging the test run, they measure nothing.
constexpr int WaitMs = 20000;

bool WaitUntil(const std::function<bool()>& condition, int milliseconds = WaitMs)
{
  const QDeadlineTimer deadline(milliseconds);
  while (!condition()) {
    if (deadline.hasExpired()) {
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

bool IsEmptyFolder(const QString& path)
{
  QDirIterator entries(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
  return !entries.hasNext();
}

// One launch of the stand-in program (or of the program itself), with its own settings and data folders
// and the shared runtime folder.
class Launch
{
public:
  Launch(const QString& runtime, const QString& config,
         const QString& program = QStringLiteral(SINGLE_INSTANCE_HELPER),
         const QStringList& arguments = {QStringLiteral("--some"), QStringLiteral("argument")},
         const QString& platform = QStringLiteral("offscreen"))
  {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), config + QStringLiteral("/data"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.remove(QStringLiteral("PIGMENTRA_SETTINGS_FILE"));
    environment.remove(QStringLiteral("PIGMENTRA_STARTUP_PROBE"));
    Process.setProcessEnvironment(environment);
    Process.setProgram(program);
    Process.setArguments(arguments);
    Process.start();
  }
  ~Launch()
  {
    if (Process.state() != QProcess::NotRunning) {
      Process.kill();
      Process.waitForFinished(WaitMs);
    }
  }

  /// Waits until the program printed `line`.
  bool Printed(const QString& line)
  {
    return WaitUntil([this, &line] {
      Output += QString::fromUtf8(Process.readAllStandardOutput());
      return Output.split(QLatin1Char('\n')).contains(line);
    });
  }

  QProcess Process;
  QString Output;
};

class SingleInstanceProcesses : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(Runtime.isValid());
    ASSERT_TRUE(FirstConfig.isValid());
    ASSERT_TRUE(SecondConfig.isValid());
  }

  QTemporaryDir Runtime;
  QTemporaryDir FirstConfig;
  QTemporaryDir SecondConfig;
};

bool FillAddress(const QString& path, sockaddr_un& address)
{
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  const QByteArray encoded = QFile::encodeName(path);
  if (encoded.isEmpty() || encoded.size() >= qsizetype(sizeof(address.sun_path))) {
    return false;
  }
  std::copy(encoded.begin(), encoded.end(), address.sun_path);
  return true;
}

// A socket file that nobody listens on: what a crashed run leaves behind.
bool MakeStaleSocket(const QString& path)
{
  sockaddr_un address{};
  if (!FillAddress(path, address)) {
    return false;
  }
  const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (handle < 0) {
    return false;
  }
  const bool bound = ::bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(handle);
  return bound && QFileInfo::exists(path);
}

// The process's state letter from /proc ('T' once a SIGSTOP took hold), or 0.
char ProcessState(qint64 pid)
{
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) {
    return 0;
  }
  const QByteArray line = stat.readAll();
  // "pid (name) S ...": the name may hold anything, so the state follows the last parenthesis.
  const qsizetype close = line.lastIndexOf(')');
  return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
}

// Sends `number` to a process that still runs (a finished one has no id, and kill(0) would reach the test's
// own process group).
bool SendSignal(QProcess& process, int number)
{
  const qint64 pid = process.processId();
  return process.state() == QProcess::Running && pid > 0 && ::kill(pid_t(pid), number) == 0;
}

// Sets (or, with a null value, removes) an environment variable for one scope.
class EnvironmentOverride
{
public:
  EnvironmentOverride(const char* name, const QByteArray& value)
      : Name(name), Had(qEnvironmentVariableIsSet(name)), Previous(qgetenv(name))
  {
    if (value.isNull()) {
      qunsetenv(Name);
    } else {
      qputenv(Name, value);
    }
  }
  ~EnvironmentOverride()
  {
    if (Had) {
      qputenv(Name, Previous);
    } else {
      qunsetenv(Name);
    }
  }

private:
  const char* Name;
  bool Had;
  QByteArray Previous;
};

// The unprivileged user another local user's program runs as here.
constexpr uid_t OtherUid = 65534;
constexpr gid_t OtherGid = 65534;

// Runs `body` in a child process that has become another (unprivileged) local user, as another user's
// program on the same machine. The child of a threaded test may use plain system calls only, so `body`
// does; it reports figures to the test through the descriptor it gets.
class OtherUser
{
public:
  ~OtherUser()
  {
    if (Child > 0) {
      ::kill(Child, SIGKILL);
      ::waitpid(Child, nullptr, 0);
    }
    if (Reports >= 0) {
      ::close(Reports);
    }
  }

  /// False (with the reason in `Why`) when this test cannot become another user.
  bool Start(const std::function<void(int report)>& body)
  {
    if (::geteuid() != 0) {
      Why = "acting as another user needs root, to drop to an unprivileged uid";
      return false;
    }
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0) {
      Why = "no pipe";
      return false;
    }
    Child = ::fork();
    if (Child == 0) {
      ::close(ends[0]);
      const bool dropped = ::setgroups(0, nullptr) == 0 && ::setresgid(OtherGid, OtherGid, OtherGid) == 0 &&
                           ::setresuid(OtherUid, OtherUid, OtherUid) == 0;
      Report(ends[1], dropped ? 0 : -1);
      if (dropped) {
        body(ends[1]);
      }
      ::_exit(0);
    }
    ::close(ends[1]);
    Reports = ends[0];
    if (Child < 0 || NextReport() != 0) {
      Why = "could not drop to an unprivileged uid";
      return false;
    }
    return true;
  }

  /// The next figure the child reported, or -2 when none came in time. Runs the event loop meanwhile.
  int NextReport(int milliseconds = WaitMs)
  {
    int figure = -2;
    WaitUntil(
        [this, &figure] {
          pollfd watched{Reports, POLLIN, 0};
          if (::poll(&watched, 1, 0) != 1) {
            return false;
          }
          if (::read(Reports, &figure, sizeof figure) != sizeof figure) {
            figure = -2;
          }
          return true;
        },
        milliseconds);
    return figure;
  }

  static void Report(int descriptor, int figure)
  {
    [[maybe_unused]] const ssize_t written = ::write(descriptor, &figure, sizeof figure);
  }

  std::string Why;

private:
  pid_t Child = -1;
  int Reports = -1;
};

// What another user's fake "running instance" does with each connection: takes what arrives until the
// message's end mark, the caller's hang-up or a pause, answers "ok" when it got anything (as a real
// instance would, to keep the launch from starting its own window) and reports the byte count.
[[noreturn]] void ListenAsOtherUser(const sockaddr_un& address, int report)
{
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool listening = listener >= 0 &&
                         ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                         ::chmod(address.sun_path, 0666) == 0 && ::listen(listener, 8) == 0;
  OtherUser::Report(report, listening ? 1 : -1);
  for (;;) {
    const int peer = ::accept(listener, nullptr, nullptr);
    if (peer < 0) {
      ::_exit(0);
    }
    char message[8192];
    int received = 0;
    pollfd watched{peer, POLLIN, 0};
    while (received < int(sizeof message) && ::poll(&watched, 1, 2000) == 1) {
      const ssize_t got = ::read(peer, message + received, sizeof message - std::size_t(received));
      if (got <= 0) {
        break;
      }
      received += int(got);
      if (::memmem(message, std::size_t(received), "\n\n", 2) != nullptr) {
        break;
      }
    }
    if (received > 0) {
      [[maybe_unused]] const ssize_t written = ::write(peer, "ok\n", 3);
    }
    ::close(peer);
    OtherUser::Report(report, received);
  }
}

QString TestServerName(const QTemporaryDir& folder)
{
  return folder.filePath(QStringLiteral("test.sock"));
}

} // namespace

TEST_F(SingleInstanceProcesses, SecondLaunchHandsOverAndEndsWithoutTouchingSettings)
{
  Launch first(Runtime.path(), FirstConfig.path());
  ASSERT_TRUE(first.Printed(QStringLiteral("ready"))) << first.Process.readAllStandardError().toStdString();
  // The running instance writes its settings where XDG_CONFIG_HOME points, so an empty folder below
  // really means the second launch wrote nothing.
  EXPECT_FALSE(IsEmptyFolder(FirstConfig.path()));

  Launch second(Runtime.path(), SecondConfig.path());
  ASSERT_TRUE(second.Process.waitForFinished(WaitMs));
  EXPECT_EQ(second.Process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.Process.exitCode(), 0);
  EXPECT_TRUE(IsEmptyFolder(SecondConfig.path()));
  EXPECT_TRUE(first.Printed(QStringLiteral("show")));
  EXPECT_EQ(first.Process.state(), QProcess::Running);
}

TEST_F(SingleInstanceProcesses, SocketLeftByACrashDoesNotStopTheNextStart)
{
  {
    Launch crashed(Runtime.path(), FirstConfig.path());
    ASSERT_TRUE(crashed.Printed(QStringLiteral("ready")));
    crashed.Process.kill();
    ASSERT_TRUE(crashed.Process.waitForFinished(WaitMs));
  }
  // The killed instance could not clean up: its socket file is still there.
  QDirIterator sockets(Runtime.path(), {QStringLiteral("pigmentra-*.sock")}, QDir::System | QDir::Files);
  ASSERT_TRUE(sockets.hasNext());

  Launch next(Runtime.path(), FirstConfig.path());
  ASSERT_TRUE(next.Printed(QStringLiteral("ready"))) << next.Process.readAllStandardError().toStdString();

  Launch third(Runtime.path(), SecondConfig.path());
  ASSERT_TRUE(third.Process.waitForFinished(WaitMs));
  EXPECT_EQ(third.Process.exitCode(), 0);
  EXPECT_TRUE(next.Printed(QStringLiteral("show")));
}

// The program itself: a second start while one runs hands over and ends with 0 before it reads or writes
// any setting, and the first keeps running.
TEST_F(SingleInstanceProcesses, SecondStartOfTheProgramEndsAtOnce)
{
  Launch first(Runtime.path(), FirstConfig.path(), QStringLiteral(PIGMENTRA_PROGRAM), {});
  // Its socket appears once it is the running instance.
  ASSERT_TRUE(WaitUntil([this, &first] {
    return first.Process.state() == QProcess::Running &&
           QDirIterator(Runtime.path(), {QStringLiteral("pigmentra-*.sock")}, QDir::System | QDir::Files)
               .hasNext();
  })) << first.Process.readAllStandardError().toStdString();

  // A plain start and a start that asks for the picker both hand over.
  for (const QStringList& arguments : {QStringList(), QStringList{QStringLiteral("--pick")}}) {
    Launch second(Runtime.path(), SecondConfig.path(), QStringLiteral(PIGMENTRA_PROGRAM), arguments);
    ASSERT_TRUE(second.Process.waitForFinished(WaitMs));
    EXPECT_EQ(second.Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.Process.exitCode(), 0) << second.Process.readAllStandardError().toStdString();
    EXPECT_TRUE(IsEmptyFolder(SecondConfig.path()));
    EXPECT_EQ(first.Process.state(), QProcess::Running);
  }
}

// A later launch of the program knocks before it builds anything of Qt's: on a platform that does not
// exist, which no application object could start on, it still hands its arguments over (Qt's own options
// among them) and ends with 0, writing nothing.
TEST_F(SingleInstanceProcesses, TheProgramHandsOverBeforeItStartsQt)
{
  Launch first(Runtime.path(), FirstConfig.path());
  ASSERT_TRUE(first.Printed(QStringLiteral("ready"))) << first.Process.readAllStandardError().toStdString();
  const struct
  {
    QStringList Arguments;
    const char* Printed;
  } cases[] = {
      {{QStringLiteral("--pick")}, "pick"},
      {{QStringLiteral("-platform"), QStringLiteral("no-such-platform"), QStringLiteral("--pick"),
        QStringLiteral("--copy")},
       "pick copy"},
      {{}, "show"},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.Printed);
    first.Output.clear();
    Launch second(Runtime.path(), SecondConfig.path(), QStringLiteral(PIGMENTRA_PROGRAM), given.Arguments,
                  QStringLiteral("no-such-platform"));
    ASSERT_TRUE(second.Process.waitForFinished(WaitMs));
    EXPECT_EQ(second.Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.Process.exitCode(), 0) << second.Process.readAllStandardError().toStdString();
    EXPECT_TRUE(first.Printed(QString::fromLatin1(given.Printed))) << first.Output.toStdString();
    EXPECT_TRUE(IsEmptyFolder(SecondConfig.path()));
  }
}

// "--pick" (with or without "--copy") in a later launch reaches the running instance as a pick request;
// words it does not know leave it at showing the window.
TEST_F(SingleInstanceProcesses, PickInASecondLaunchReachesTheRunningInstance)
{
  Launch first(Runtime.path(), FirstConfig.path());
  ASSERT_TRUE(first.Printed(QStringLiteral("ready"))) << first.Process.readAllStandardError().toStdString();
  const struct
  {
    QStringList Arguments;
    const char* Printed;
  } cases[] = {
      {{QStringLiteral("--pick")}, "pick"},
      {{QStringLiteral("--copy"), QStringLiteral("--pick")}, "pick copy"},
      {{QStringLiteral("--frobnicate"), QString(), QStringLiteral("--pick")}, "pick"},
      {{QStringLiteral("--frobnicate")}, "show"},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.Printed);
    first.Output.clear();
    Launch second(Runtime.path(), SecondConfig.path(), QStringLiteral(SINGLE_INSTANCE_HELPER),
                  given.Arguments);
    ASSERT_TRUE(second.Process.waitForFinished(WaitMs));
    EXPECT_EQ(second.Process.exitCode(), 0);
    EXPECT_TRUE(first.Printed(QString::fromLatin1(given.Printed))) << first.Output.toStdString();
    EXPECT_EQ(first.Output.count(QLatin1Char('\n')), 1) << first.Output.toStdString();
  }
}

// The program's own command line: help and version answer without a display or a running instance;
// a mistake ends with 2 and a message before anything else happens.
TEST_F(SingleInstanceProcesses, TheProgramAnswersHelpVersionAndMistakesAtOnce)
{
  const struct
  {
    QStringList Arguments;
    int ExitCode;
    const char* Output;
    const char* Error;
  } cases[] = {
      {{QStringLiteral("--help")}, 0, "Usage: ", ""},
      {{QStringLiteral("--version")}, 0, "Pigmentra Pro ", ""},
      {{QStringLiteral("--some"), QStringLiteral("argument")}, 2, "", "unknown option '--some'"},
      {{QStringLiteral("--copy")}, 2, "", "needs '--pick'"},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.Arguments.join(QLatin1Char(' ')).toStdString());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), SecondConfig.path());
    // No display at all: none is needed to answer these.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    // The answers are in the user's language; these cases read the English ones.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
      environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PIGMENTRA_PROGRAM), given.Arguments);
    ASSERT_TRUE(process.waitForFinished(WaitMs));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), given.ExitCode);
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(output.contains(QString::fromUtf8(given.Output))) << output.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(given.Error))) << error.toStdString();
    if (given.ExitCode != 0) {
      EXPECT_TRUE(error.contains(QStringLiteral("--help"))) << error.toStdString();
    }
    EXPECT_TRUE(IsEmptyFolder(SecondConfig.path()));
  }
}

// A first instance that was stopped (SIGSTOP, or a debugger) and whose queue of waiting connections is
// full must not hold up a later launch past the hand-over's time-out.
TEST_F(SingleInstanceProcesses, AStoppedInstanceWithAFullQueueDoesNotHoldUpALaunch)
{
  Launch first(Runtime.path(), FirstConfig.path());
  ASSERT_TRUE(first.Printed(QStringLiteral("ready"))) << first.Process.readAllStandardError().toStdString();
  QDirIterator sockets(Runtime.path(), {QStringLiteral("pigmentra-*.sock")}, QDir::System | QDir::Files);
  ASSERT_TRUE(sockets.hasNext());
  const QString name = sockets.next();
  const qint64 pid = first.Process.processId();
  ASSERT_TRUE(SendSignal(first.Process, SIGSTOP));
  ASSERT_TRUE(WaitUntil([pid] { return ProcessState(pid) == 'T'; }));

  sockaddr_un address{};
  ASSERT_TRUE(FillAddress(name, address));
  std::vector<int> waiting;
  int refusal = 0;
  while (waiting.size() < 1000) {
    const int handle = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ASSERT_GE(handle, 0);
    if (::connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      refusal = errno;
      ::close(handle);
      break;
    }
    waiting.push_back(handle);
  }
  ASSERT_EQ(refusal, EAGAIN) << "the queue never filled";

  auto handOver = std::async(std::launch::async, [&name] {
    return SingleInstance::NotifyRunningInstance({QStringLiteral("--pick")}, name, 300);
  });
  const bool ended = handOver.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  EXPECT_TRUE(ended) << "the hand-over waited past its time-out";
  if (!ended) {
    // Ending the stopped instance releases a hand-over stuck in connect().
    first.Process.kill();
  }
  EXPECT_FALSE(handOver.get());

  if (ended) {
    // Nobody answers in time, so the launch becomes the running instance itself.
    SingleInstance second(name);
    EXPECT_TRUE(second.TryBecomePrimary());
    EXPECT_TRUE(second.IsListening());
  }
  for (const int handle : waiting) {
    ::close(handle);
  }
}

// "nohup pigmentra &" ignores SIGHUP for the program; a closed terminal must not end it. Signals that were
// not ignored still end it as an exit does.
TEST_F(SingleInstanceProcesses, ASignalIgnoredAtStartStaysIgnored)
{
  const struct
  {
    bool Nohup;
    bool EndsOnHangUp;
  } cases[] = {{true, false}, {false, true}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.Nohup ? "under nohup" : "plain");
    const QString helper = QStringLiteral(SINGLE_INSTANCE_HELPER);
    Launch launch(Runtime.path(), FirstConfig.path(), given.Nohup ? QStringLiteral("nohup") : helper,
                  given.Nohup ? QStringList{helper, QStringLiteral("--signals")}
                              : QStringList{QStringLiteral("--signals")});
    ASSERT_TRUE(launch.Printed(QStringLiteral("ready")))
        << launch.Process.readAllStandardError().toStdString();
    ASSERT_TRUE(SendSignal(launch.Process, SIGHUP));
    if (given.EndsOnHangUp) {
      EXPECT_TRUE(launch.Printed(QStringLiteral("end requested")));
    } else {
      // Time for a wake-up to be read: a handled signal reaches the event loop within milliseconds.
      WaitUntil([] { return false; }, 300);
      launch.Output += QString::fromUtf8(launch.Process.readAllStandardOutput());
      EXPECT_FALSE(launch.Output.contains(QStringLiteral("end requested")));
      EXPECT_EQ(launch.Process.state(), QProcess::Running);
      // SIGTERM still ends it the orderly way.
      ASSERT_TRUE(SendSignal(launch.Process, SIGTERM));
      EXPECT_TRUE(launch.Printed(QStringLiteral("end requested")));
    }
    // (waitForFinished() says false for a process that has ended already.)
    ASSERT_TRUE(WaitUntil([&launch] { return launch.Process.state() == QProcess::NotRunning; }));
    EXPECT_EQ(launch.Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(launch.Process.exitCode(), 0);
  }
}

TEST(TerminationSignals, TheHandlerLeavesErrnoAsItWas)
{
  TerminationSignals termination;
  QSignalSpy requested(&termination, &TerminationSignals::Requested);
  // Nobody reads the wake-ups here, so after a few hundred the handler's write fails; the code the signal
  // interrupted must still see its own errno.
  for (int count = 0; count < 5000; ++count) {
    errno = EDOM;
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_EQ(errno, EDOM) << "after " << count << " signals";
  }
  EXPECT_TRUE(WaitUntil([&requested] { return requested.count() > 0; }));
}

// What the program found for a signal it takes is what it leaves behind: ignored stays ignored (and is
// never handled in between), the default comes back.
TEST(TerminationSignals, LeavesEachSignalAsItFoundIt)
{
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction saved = {};
  ASSERT_EQ(::sigaction(SIGHUP, &ignore, &saved), 0);
  const auto handlerOf = [](int number) {
    struct sigaction current = {};
    ::sigaction(number, nullptr, &current);
    return current.sa_handler;
  };
  {
    TerminationSignals termination;
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    EXPECT_NE(handlerOf(SIGTERM), SIG_DFL);
  }
  EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
  EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
  ::sigaction(SIGHUP, &saved, nullptr);
}

TEST(SingleInstance, NobodyRunningMeansNoHandOver)
{
  QTemporaryDir folder;
  EXPECT_FALSE(SingleInstance::NotifyRunningInstance({}, TestServerName(folder)));
}

TEST(SingleInstance, OnlyOneObjectOwnsTheChannel)
{
  QTemporaryDir folder;
  SingleInstance first(TestServerName(folder));
  EXPECT_TRUE(first.TryBecomePrimary());
  EXPECT_TRUE(first.IsListening());
  SingleInstance second(TestServerName(folder));
  EXPECT_FALSE(second.TryBecomePrimary());
  EXPECT_FALSE(second.IsListening());
}

TEST(SingleInstance, StaleSocketFileIsReplaced)
{
  QTemporaryDir folder;
  ASSERT_TRUE(MakeStaleSocket(TestServerName(folder)));
  SingleInstance instance(TestServerName(folder));
  EXPECT_TRUE(instance.TryBecomePrimary());
  EXPECT_TRUE(instance.IsListening());
}

// Another local user may listen at any name it can make: a launch talks only to a listener of its own user,
// and takes a foreign one for no instance at all, so it starts its own window and hands over nothing.
TEST(SingleInstance, AListenerOfAnotherUserIsNoInstance)
{
  QTemporaryDir folder;
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
  const QString name = TestServerName(folder);
  sockaddr_un address{};
  ASSERT_TRUE(FillAddress(name, address));
  OtherUser other;
  if (!other.Start([&address](int report) { ListenAsOtherUser(address, report); })) {
    GTEST_SKIP() << other.Why;
  }
  ASSERT_EQ(other.NextReport(), 1) << "the other user's listener did not start";

  EXPECT_FALSE(SingleInstance::NotifyRunningInstance({QStringLiteral("--pick")}, name, 1000));
  // Whatever connection the launch made, it sent nothing over it.
  const int received = other.NextReport(3000);
  EXPECT_TRUE(received == 0 || received == -2) << received << " bytes reached the other user";

  SingleInstance instance(name);
  EXPECT_TRUE(instance.TryBecomePrimary());
  EXPECT_TRUE(instance.IsListening());
}

// The other way round: a connection from another user (the socket file opened up by mistake) is refused by
// the running instance.
TEST(SingleInstance, TheRunningInstanceRefusesOtherUsers)
{
  QTemporaryDir folder;
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
  SingleInstance instance(TestServerName(folder));
  ASSERT_TRUE(instance.TryBecomePrimary());
  ASSERT_EQ(::chmod(QFile::encodeName(instance.ServerName()).constData(), 0666), 0);
  QSignalSpy shows(&instance, &SingleInstance::ShowRequested);
  sockaddr_un address{};
  ASSERT_TRUE(FillAddress(instance.ServerName(), address));
  OtherUser other;
  const bool started = other.Start([&address](int report) {
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      OtherUser::Report(report, -1);
      return;
    }
    [[maybe_unused]] const ssize_t sent = ::write(handle, "show\n\n", 6);
    char reply[16];
    int received = 0;
    pollfd watched{handle, POLLIN, 0};
    while (received < int(sizeof reply) && ::poll(&watched, 1, 5000) == 1) {
      const ssize_t got = ::read(handle, reply + received, sizeof reply - std::size_t(received));
      if (got <= 0) {
        break;
      }
      received += int(got);
    }
    OtherUser::Report(report, received);
  });
  if (!started) {
    GTEST_SKIP() << other.Why;
  }
  EXPECT_EQ(other.NextReport(), 0) << "the other user got an answer";
  EXPECT_EQ(shows.count(), 0);
}

// An older instance that ends (one that was stopped while a newer start took the channel over) removes only
// its own socket file, never the newer instance's.
TEST(SingleInstance, AnOlderInstanceLeavesANewerOnesSocketAlone)
{
  QTemporaryDir folder;
  const QString name = TestServerName(folder);
  auto older = std::make_unique<SingleInstance>(name);
  ASSERT_TRUE(older->TryBecomePrimary());
  // The newer start found the older one silent and put its own socket in place.
  ASSERT_TRUE(QFile::remove(name));
  SingleInstance newer(name);
  ASSERT_TRUE(newer.TryBecomePrimary());
  older.reset();

  EXPECT_TRUE(QFileInfo::exists(name));
  QSignalSpy shows(&newer, &SingleInstance::ShowRequested);
  QLocalSocket launch;
  launch.connectToServer(name);
  ASSERT_TRUE(launch.waitForConnected(WaitMs));
  launch.write("show\n\n");
  EXPECT_TRUE(WaitUntil([&shows] { return shows.count() == 1; }));
}

// Without a runtime folder the channel lives in a folder of the user's own inside the shared temporary
// folder: made private, and used only when it really is (a folder, not a link, the user's, closed to
// others). Whatever else another user planted at that name is refused, not followed: the program then runs
// without the channel.
TEST(SingleInstance, WithoutARuntimeFolderTheChannelUsesAPrivateFolderOrNone)
{
  const EnvironmentOverride noRuntime("XDG_RUNTIME_DIR", QByteArray());
  const auto sharedTemporary = [] {
    auto shared = std::make_unique<QTemporaryDir>();
    // Like /tmp: everybody may add names.
    ::chmod(QFile::encodeName(shared->path()).constData(), 01777);
    return shared;
  };
  QString folderName;
  {
    const auto shared = sharedTemporary();
    const EnvironmentOverride temporary("TMPDIR", QFile::encodeName(shared->path()));
    const QString name = SingleInstance::DefaultServerName();
    ASSERT_TRUE(QDir::isAbsolutePath(name)) << name.toStdString();
    const QString folder = QFileInfo(name).absolutePath();
    EXPECT_EQ(QFileInfo(folder).absolutePath(), QFileInfo(shared->path()).absoluteFilePath());
    struct stat status = {};
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_uid, ::geteuid());
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    EXPECT_EQ(name, SingleInstance::DefaultServerName());
    folderName = QFileInfo(folder).fileName();
  }

  QTemporaryDir elsewhere;
  const QByteArray target = QFile::encodeName(elsewhere.path());
  const struct
  {
    const char* Planted;
    std::function<bool(const QByteArray&)> Plant;
    bool NeedsRoot;
  } cases[] = {
      {"a link to a private folder of ours",
       [&target](const QByteArray& at) { return ::symlink(target, at) == 0; }, false},
      {"a folder of another user",
       [](const QByteArray& at) { return ::mkdir(at, 0700) == 0 && ::chown(at, OtherUid, OtherGid) == 0; },
       true},
      {"a folder of ours open to all",
       [](const QByteArray& at) { return ::mkdir(at, 0700) == 0 && ::chmod(at, 0777) == 0; }, false},
      {"a plain file",
       [](const QByteArray& at) { return QFile(QFile::decodeName(at)).open(QIODevice::WriteOnly); }, false},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.Planted);
    if (given.NeedsRoot && ::geteuid() != 0) {
      continue;
    }
    const auto shared = sharedTemporary();
    const EnvironmentOverride temporary("TMPDIR", QFile::encodeName(shared->path()));
    const QByteArray planted = QFile::encodeName(QDir(shared->path()).filePath(folderName));
    ASSERT_TRUE(given.Plant(planted));
    struct stat before = {};
    ASSERT_EQ(::lstat(planted, &before), 0);

    EXPECT_EQ(SingleInstance::DefaultServerName().toStdString(), "");
    SingleInstance instance;
    EXPECT_TRUE(instance.TryBecomePrimary());
    EXPECT_FALSE(instance.IsListening());
    EXPECT_FALSE(SingleInstance::NotifyRunningInstance({}, QString(), 200));

    // Left exactly as it was, and nothing was made through it.
    struct stat after = {};
    ASSERT_EQ(::lstat(planted, &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_TRUE(IsEmptyFolder(elsewhere.path()));
    const QStringList left =
        QDir(shared->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    EXPECT_EQ(left.join(QLatin1Char(' ')).toStdString(), folderName.toStdString());
  }
}

TEST(SingleInstance, DefaultNameIsPrivateToTheUserAndStable)
{
  QTemporaryDir runtime;
  const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  const QString name = SingleInstance::DefaultServerName();
  EXPECT_EQ(name, SingleInstance::DefaultServerName());
  // Inside the user's own runtime folder, short enough for a socket path.
  EXPECT_EQ(QFileInfo(name).absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());
  EXPECT_TRUE(QFileInfo(name).fileName().startsWith(QStringLiteral("pigmentra-")));
  EXPECT_LE(QFile::encodeName(name).size(), 100);
  qputenv("XDG_RUNTIME_DIR", previous);
}

// The running instance's side, driven by raw connections in this thread.
class SingleInstanceServer : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Instance = std::make_unique<SingleInstance>(TestServerName(Folder));
    Instance->SetPeerTimeout(300);
    ASSERT_TRUE(Instance->TryBecomePrimary());
    Shows = std::make_unique<QSignalSpy>(Instance.get(), &SingleInstance::ShowRequested);
  }

  std::unique_ptr<QLocalSocket> Connect()
  {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(TestServerName(Folder));
    EXPECT_TRUE(socket->waitForConnected(WaitMs));
    return socket;
  }

  static bool Disconnected(QLocalSocket& socket)
  {
    return WaitUntil([&socket] { return socket.state() == QLocalSocket::UnconnectedState; });
  }

  QTemporaryDir Folder;
  std::unique_ptr<SingleInstance> Instance;
  std::unique_ptr<QSignalSpy> Shows;
};

TEST_F(SingleInstanceServer, ShowIsAcknowledgedAndTheRestIgnored)
{
  auto socket = Connect();
  socket->write("show\n--whatever\n/some/file.tvpj\n");
  ASSERT_TRUE(WaitUntil([this] { return Shows->count() == 1; }));
  QByteArray reply;
  ASSERT_TRUE(WaitUntil([&] {
    reply += socket->readAll();
    return reply.size() >= 3;
  }));
  EXPECT_EQ(reply, QByteArray("ok\n"));
  EXPECT_TRUE(Disconnected(*socket));
  EXPECT_EQ(Shows->count(), 1);
}

TEST_F(SingleInstanceServer, PickAndCopyAreTheOnlyWordsActedOn)
{
  QSignalSpy picks(Instance.get(), &SingleInstance::PickRequested);
  // A long peer timeout: each message below ends with its empty line, so none waits for the time-out.
  Instance->SetPeerTimeout(10 * WaitMs);
  const struct
  {
    const char* Message;
    int Picks; // 0 none, 1 pick, 2 pick and copy
  } cases[] = {
      {"show\n\n", 0},
      {"show\n--pick\n\n", 1},
      {"show\n--copy\n--pick\n\n", 2},
      {"show\n--frobnicate\n--pick\n\n", 1},
      {"show\n--frobnicate\n\n", 0},
      {"show\n--PICK\n\n", 0},
      {"show\n --pick\n\n", 0},
      {"show\n--pick=yes\n\n", 0},
      // Only lines before the end mark count.
      {"show\n\n--pick\n", 0},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.Message);
    Shows->clear();
    picks.clear();
    auto socket = Connect();
    socket->write(given.Message);
    ASSERT_TRUE(WaitUntil([&] { return Shows->count() + picks.count() == 1; }));
    QByteArray reply;
    ASSERT_TRUE(WaitUntil([&] {
      reply += socket->readAll();
      return reply.size() >= 3;
    }));
    EXPECT_EQ(reply, QByteArray("ok\n"));
    EXPECT_TRUE(Disconnected(*socket));
    EXPECT_EQ(Shows->count(), given.Picks == 0 ? 1 : 0);
    ASSERT_EQ(picks.count(), given.Picks == 0 ? 0 : 1);
    if (given.Picks != 0) {
      EXPECT_EQ(picks.at(0).at(0).toBool(), given.Picks == 2);
    }
  }
}

TEST_F(SingleInstanceServer, AWordCutOffByTheTimeOutOrAHangUpIsNoRequest)
{
  QSignalSpy picks(Instance.get(), &SingleInstance::PickRequested);
  {
    auto socket = Connect();
    socket->write("show\n--pick");
    ASSERT_TRUE(WaitUntil([this] { return Shows->count() == 1; }));
  }
  {
    // A launch that hangs up after whole lines has still asked.
    auto socket = Connect();
    socket->write("show\n--pick\n");
    socket->flush();
    socket->disconnectFromServer();
    ASSERT_TRUE(WaitUntil([&picks] { return picks.count() == 1; }));
  }
  EXPECT_EQ(Shows->count(), 1);
}

TEST_F(SingleInstanceServer, ShowSentInPiecesStillCounts)
{
  auto socket = Connect();
  socket->write("sh");
  socket->flush();
  WaitUntil([] { return false; }, 50);
  socket->write("ow\n");
  EXPECT_TRUE(WaitUntil([this] { return Shows->count() == 1; }));
}

TEST_F(SingleInstanceServer, AnythingButShowIsDropped)
{
  const QByteArray messages[] = {
      QByteArray("hello\n"),
      QByteArray("SHOW\n"),
      QByteArray("show now\n"),
      QByteArray("\n"),
      QByteArray(5000, 'x'),                // far too long, no line end
      QByteArray("showshowshowshowshow\n"), // a first line beyond the bound
  };
  for (const QByteArray& message : messages) {
    SCOPED_TRACE(message.left(24).toStdString());
    auto socket = Connect();
    socket->write(message);
    EXPECT_TRUE(Disconnected(*socket));
    EXPECT_TRUE(socket->readAll().isEmpty());
  }
  EXPECT_EQ(Shows->count(), 0);
}

TEST_F(SingleInstanceServer, SilentPeerIsDroppedAndTheChannelStaysUsable)
{
  auto silent = Connect();
  EXPECT_TRUE(Disconnected(*silent));
  EXPECT_EQ(Shows->count(), 0);

  auto next = Connect();
  next->write("show\n");
  EXPECT_TRUE(WaitUntil([this] { return Shows->count() == 1; }));
}

TEST_F(SingleInstanceServer, ManyIdleConnectionsDoNotBlockTheChannelForever)
{
  std::vector<std::unique_ptr<QLocalSocket>> idle;
  for (int index = 0; index < SingleInstance::MaxPendingPeers + 4; ++index) {
    idle.push_back(Connect());
  }
  // Once the silent ones time out, a real hand-over gets through again.
  for (auto& socket : idle) {
    EXPECT_TRUE(Disconnected(*socket));
  }
  auto next = Connect();
  next->write("show\n");
  EXPECT_TRUE(WaitUntil([this] { return Shows->count() == 1; }));
}
