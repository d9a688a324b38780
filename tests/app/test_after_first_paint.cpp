#include "app/after_first_paint.h"
#include "support/ui/icons.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window that paints: the deferred work must not run before its first paint has happened.
class PaintCounter : public QWidget
{
public:
  int Paints = 0;

protected:
  void paintEvent(QPaintEvent*) override { ++Paints; }
};

} // namespace

TEST(AfterFirstPaint, RunsOnceAfterTheFirstPaintNotBefore)
{
  PaintCounter window;
  int runs = 0;
  int paintsSeenByWork = -1;
  RunAfterFirstPaint(&window, 60'000, [&] {
    ++runs;
    paintsSeenByWork = window.Paints;
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0) << "nothing was painted yet";

  window.resize(120, 80);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
  EXPECT_GE(paintsSeenByWork, 1);

  window.update();
  QTest::qWait(50);
  EXPECT_EQ(runs, 1) << "later paints run nothing";
}

TEST(AfterFirstPaint, AWindowNeverShownGetsTheWorkAtTheLatestTime)
{
  PaintCounter window;
  int runs = 0;
  RunAfterFirstPaint(&window, 30, [&] { ++runs; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
  EXPECT_EQ(window.Paints, 0);
  QTest::qWait(60);
  EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, NothingRunsForAWindowDestroyedFirst)
{
  int runs = 0;
  {
    auto window = std::make_unique<PaintCounter>();
    RunAfterFirstPaint(window.get(), 20, [&] { ++runs; });
  }
  QTest::qWait(80);
  EXPECT_EQ(runs, 0);
}

TEST(ProgramIconsRead, DisabledDrawingIsDerivedFromTheNormalOne)
{
  // The drawings are read on first use; the greyed version a disabled toolbar button shows must still
  // be made from them.
  const QIcon icon = ProgramIcon(QStringLiteral("copy"));
  const QImage normal = icon.pixmap(QSize(24, 24), 1.0, QIcon::Normal).toImage();
  const QImage disabled = icon.pixmap(QSize(24, 24), 1.0, QIcon::Disabled).toImage();
  ASSERT_EQ(normal.size(), QSize(24, 24));
  ASSERT_EQ(disabled.size(), QSize(24, 24));
  EXPECT_NE(normal, disabled);
  // The same picture comes back on every request, and a copy of the icon shares it.
  const QIcon copy = icon;
  EXPECT_EQ(copy.pixmap(QSize(24, 24), 1.0).toImage(), normal);
  EXPECT_EQ(icon.availableSizes(),
            (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(24, 24), QSize(48, 48)}));
}
