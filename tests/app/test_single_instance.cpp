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
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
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
         const QStringList& arguments = {QStringLiteral("--some"), QStringLiteral("argument")})
  {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), config + QStringLiteral("/data"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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

// A socket file that nobody listens on: what a crashed run leaves behind.
bool MakeStaleSocket(const QString& path)
{
  const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (handle < 0) {
    return false;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray encoded = QFile::encodeName(path);
  if (encoded.size() >= qsizetype(sizeof(address.sun_path))) {
    ::close(handle);
    return false;
  }
  std::copy(encoded.begin(), encoded.end(), address.sun_path);
  const bool bound = ::bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(handle);
  return bound && QFileInfo::exists(path);
}

// Sends `number` to a process that still runs (a finished one has no id, and kill(0) would reach the test's
// own process group).
bool SendSignal(QProcess& process, int number)
{
  const qint64 pid = process.processId();
  return process.state() == QProcess::Running && pid > 0 && ::kill(pid_t(pid), number) == 0;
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
