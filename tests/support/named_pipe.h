#pragma once

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

/// A named pipe (FIFO) with no writer: what a reader that opens user-named files must refuse instead of
/// waiting for a writer that never comes. Should a reader wait anyway, a watchdog opens the pipe for
/// writing after a few seconds and closes it again, so the reader sees an empty file and the test fails
/// on Unblocked() rather than hanging.
class NamedPipe
{
public:
  explicit NamedPipe(QString path) : PipePath(std::move(path))
  {
    Made = ::mkfifo(QFile::encodeName(PipePath).constData(), 0600) == 0;
    if (Made)
      Watchdog = std::thread([this] { Watch(); });
  }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;
  ~NamedPipe()
  {
    {
      const std::lock_guard lock(Guard);
      Done = true;
    }
    Wake.notify_all();
    if (Watchdog.joinable())
      Watchdog.join();
  }

  bool IsMade() const { return Made; }
  const QString& Path() const { return PipePath; }
  /// A reader waited on the pipe until the watchdog freed it.
  bool Unblocked() const { return Freed; }

private:
  void Watch()
  {
    std::unique_lock lock(Guard);
    if (Wake.wait_for(lock, std::chrono::seconds(3), [this] { return Done; }))
      return;
    // Opening for writing without blocking succeeds only while a reader waits: then the reader is freed.
    const QByteArray name = QFile::encodeName(PipePath);
    while (!Wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return Done; })) {
      const int descriptor = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
      if (descriptor >= 0) {
        Freed = true;
        ::close(descriptor);
      }
    }
  }

  QString PipePath;
  bool Made = false;
  std::atomic<bool> Freed = false;
  bool Done = false;
  std::mutex Guard;
  std::condition_variable Wake;
  std::thread Watchdog;
};
