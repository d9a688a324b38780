// The screen color picker's two moments that a user feels: from the photograph of a 1920 x 1080 screen
// to the picker shown, and from a pointer move to the updated panel. The photograph comes from a fake
// grabber (a real grab costs what the desktop costs, not what the picker does); the offscreen screen is
// made 1920 x 1080 so the surface paints the whole photograph.
#include "pickers/ui/picker_panel.h"
#include "pickers/ui/picker_surface.h"
#include "pickers/ui/screen_color_picker.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

ScreenPhotograph FullHdPhotograph()
{
  ScreenPhotograph photograph;
  photograph.Geometry = QRect(0, 0, 1920, 1080);
  photograph.Picture = QImage(1920, 1080, QImage::Format_RGB32);
  for (int y = 0; y < photograph.Picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(photograph.Picture.scanLine(y));
    for (int x = 0; x < photograph.Picture.width(); ++x)
      line[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
  }
  return photograph;
}

std::unique_ptr<TGColor> MakePicker()
{
  return std::make_unique<TGColor>(std::make_unique<FixedScreenGrabber>(std::vector{FullHdPhotograph()}));
}

void Leave(TGColor& picker)
{
  for (PickerSurface* surface : picker.Surfaces()) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(surface, &escape);
    break;
  }
  QApplication::processEvents();
}

/// Start with nothing to hide (so no waiting for a window to vanish) up to the painted surface.
void BM_PickerStart(benchmark::State& state)
{
  auto picker = MakePicker();
  for (auto _ : state) {
    picker->Start(nullptr, 0x3C7DD2);
    PickerSurface* surface = picker->Surfaces().front();
    // The window system's expose, then the whole photograph painted into the window.
    QApplication::processEvents();
    surface->repaint();
    state.PauseTiming();
    if (!surface->windowHandle() || !surface->windowHandle()->isExposed())
      state.SkipWithError("the surface was never shown");
    if (surface->size() != QSize(1920, 1080))
      state.SkipWithError("the surface does not cover the 1920 x 1080 screen");
    Leave(*picker);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PickerStart)->Unit(benchmark::kMillisecond)->Repetitions(7)->DisplayAggregatesOnly(true);

/// A pointer move over the photograph up to the repainted panel.
void BM_PointerMove(benchmark::State& state)
{
  auto picker = MakePicker();
  picker->Start(nullptr, 0x3C7DD2);
  PickerSurface* surface = picker->Surfaces().front();
  QApplication::processEvents();
  int step = 0;
  for (auto _ : state) {
    // Wander over the screen, across the right-hand corner zone, so the panel also jumps sides.
    const QPointF position(1700 + (step * 7) % 220, (step * 13) % 240);
    ++step;
    QMouseEvent move(QEvent::MouseMove, position, surface->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    picker->Panel()->repaint();
  }
  Leave(*picker);
}
BENCHMARK(BM_PointerMove)->Unit(benchmark::kMicrosecond)->Repetitions(7)->DisplayAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
  // One offscreen screen of 1920 x 1080.
  QTemporaryDir folder;
  const QString config = folder.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080}]})") < 0) {
    std::fputs("cannot write the offscreen screen's configuration\n", stderr);
    return 1;
  }
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
