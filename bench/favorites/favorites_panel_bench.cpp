// Opening a favorites file of 100,000 nodes into the Favorites panel as the user sees it: the file is
// read into the two models and the shown tree view lays out and paints the new rows. Figure: the
// median wall time of one load (the goal is at most 0.5 s).
#include "copyformat/ui/copy_menu.h"
#include "favorites/favorite_colors_model.h"
#include "favorites/favorite_templates_model.h"
#include "favorites/favorites_file.h"
#include "favorites/hex_color_name.h"
#include "favorites/ui/favorites_panel.h"
#include "favorites/ui/favorites_tree_view.h"
#include "project/project_model.h"
#include "project/window_shell.h"
#include "session/session_model.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int NodeCount = 100'000;

/// No other window: loading the file asks for none.
class NoWindows : public WindowShell
{
public:
  void ShowTemplateWindow() override {}
  void ShowFavorites() override {}
};

// Sets of 24 entries each, every eighth set nested in the one before, as a long-grown collection.
FavoriteColorTree SampleTree()
{
  FavoriteColorTree tree;
  FavoriteNode<TDRec>* set = nullptr;
  int made = 0;
  while (made < NodeCount) {
    TDRec setRecord;
    setRecord.Name = QStringLiteral("Palette %1").arg(made);
    setRecord.Kind = TDRec::SetKind;
    set = tree.Append(set != nullptr && made % 8 == 0 ? set : nullptr, setRecord);
    ++made;
    for (int entry = 0; entry < 24 && made < NodeCount; ++entry, ++made) {
      TDRec record;
      record.Color = ColorRef(made * 2654435761u) & 0xFFFFFF;
      record.Name =
          entry % 6 == 0 ? QStringLiteral("Brand colour %1").arg(entry) : HexColorName(record.Color);
      tree.Append(set, record);
    }
  }
  return tree;
}

void LoadFileIntoPanel100k(benchmark::State& state)
{
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("FavData.tvd"));
  if (!WriteFavoritesFile(path, SampleTree(), {}, DefaultTemplateColors)) {
    state.SkipWithError("the sample file could not be written");
    return;
  }
  SessionModel session;
  CopyFormatMenus menus(session);
  ProjectModel project;
  FavoriteColorsModel& colors = project.Colors();
  FavoriteTemplatesModel& templates = project.Templates();
  NoWindows shell;
  FavoritesPanel panel(session, menus, project, shell);
  panel.resize(138, 600);
  panel.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    const FavoritesReadResult result = LoadFavoritesFile(path, colors, templates);
    if (!result.Ok || colors.Nodes().Count() != NodeCount) {
      state.SkipWithError("the sample file did not load");
      break;
    }
    // The rows are laid out and painted before the user sees the tree.
    panel.ColorTree()->viewport()->repaint();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(panel.ColorTree()->indexAt(QPoint(4, 4)));
  }
  state.counters["nodes"] = NodeCount;
}
BENCHMARK(LoadFileIntoPanel100k)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
