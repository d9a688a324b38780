#include "app/after_first_paint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

class FirstPaintWatcher final : public QObject
{
public:
  FirstPaintWatcher(QWidget* window, int latestMs, std::function<void()> work)
      : QObject(window), Work(std::move(work))
  {
    window->installEventFilter(this);
    QTimer::singleShot(latestMs, this, [this] { Run(); });
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Paint && !Queued) {
      Queued = true;
      // The paint is still being composed when this is seen; the work waits until it is delivered.
      QTimer::singleShot(0, this, [this] { Run(); });
    }
    return QObject::eventFilter(watched, event);
  }

private:
  void Run()
  {
    if (Done)
      return;
    Done = true;
    parent()->removeEventFilter(this);
    const std::function<void()> work = std::move(Work);
    deleteLater();
    work();
  }

  std::function<void()> Work;
  bool Queued = false;
  bool Done = false;
};

} // namespace

void RunAfterFirstPaint(QWidget* window, int latestMs, std::function<void()> work)
{
  new FirstPaintWatcher(window, latestMs, std::move(work));
}

void ReleaseFreedMemory()
{
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}
