// The refresh after a color change runs on every slider movement: its cost, alone and with the repaint
// of the whole window that follows it. The window is measured as the user has it: the wheel is redrawn
// on every call and the Select Color panel's swatches and squares follow the color.
#include "app/app_context.h"
#include "app/main_window.h"
#include "settings/data_locations.h"
#include "settings/registry_store.h"
#include "wheel/ui/select_color_panel.h"
#include "wheel/ui/wheel_widget.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
struct BenchWindow
{
  QTemporaryDir Folder;
  RegistryStore Store{Folder.filePath(QStringLiteral("settings.ini"))};
  AppContext Context{Store, DataLocations::InFolder(Folder.path())};
  TGetcol Window{Context};

  BenchWindow()
  {
    // Figures without the wheel or the palettes would flatter the refresh.
    if (Window.findChild<WheelWidget*>() == nullptr ||
        Window.findChild<SelectColorPanelWidget*>() == nullptr) {
      std::fputs("the main window lacks its wheel or its Select Color panel\n", stderr);
      std::exit(1);
    }
    Window.show();
    QApplication::processEvents();
  }
};

BenchWindow& Shared()
{
  static BenchWindow window;
  return window;
}

// Two colors far apart in every model, so every slider, field and swatch changes on each call.
constexpr ColorRef Alternating[2] = {0xD27D3C, 0x2B8AE1};

void Refresh(TGetcol&, ColorRef color)
{
  Shared().Context.Session().SetMainColor(color);
}

void BM_RefreshAlternatingColors(benchmark::State& state)
{
  TGetcol& window = Shared().Window;
  int index = 0;
  for (auto _ : state) {
    Refresh(window, Alternating[index]);
    index ^= 1;
  }
  QApplication::processEvents();
}
BENCHMARK(BM_RefreshAlternatingColors)->Repetitions(7)->DisplayAggregatesOnly(true);

// A slider drag: every call brings a color the history has not seen, so an entry is inserted at the
// top and the oldest one dropped.
void BM_RefreshNewColors(benchmark::State& state)
{
  TGetcol& window = Shared().Window;
  ColorRef color = 0x102030;
  for (auto _ : state) {
    color = (color + 0x010305) & 0xFFFFFF;
    Refresh(window, color);
  }
  QApplication::processEvents();
}
BENCHMARK(BM_RefreshNewColors)->Repetitions(7)->DisplayAggregatesOnly(true);

void BM_RefreshAndRepaintWindow(benchmark::State& state)
{
  TGetcol& window = Shared().Window;
  int index = 0;
  for (auto _ : state) {
    Refresh(window, Alternating[index]);
    window.repaint();
    index ^= 1;
  }
}
BENCHMARK(BM_RefreshAndRepaintWindow)->Repetitions(7)->DisplayAggregatesOnly(true);

// The same with the Monochrome tab in front, whose twenty swatches all change with the color.
void BM_RefreshAndRepaintMonochrome(benchmark::State& state)
{
  TGetcol& window = Shared().Window;
  SelectColorPanelWidget* tabs = window.findChild<SelectColorPanelWidget*>();
  const int shownTab = tabs->currentIndex();
  tabs->setCurrentIndex(tabs->count() - 1);
  int index = 0;
  for (auto _ : state) {
    Refresh(window, Alternating[index]);
    window.repaint();
    index ^= 1;
  }
  tabs->setCurrentIndex(shownTab);
}
BENCHMARK(BM_RefreshAndRepaintMonochrome)->Repetitions(7)->DisplayAggregatesOnly(true);
} // namespace

int main(int argc, char** argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
