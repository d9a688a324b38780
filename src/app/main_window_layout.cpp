// The main window's fixed layout: color panel, wheel area, the two dockable panels and the status bar.
#include "app/dock_title_bar.h"
#include "app/main_window.h"
#include "app/status_panels.h"
#include "color/ui/channel_editor_tab.h"
#include "color/ui/color_swatch.h"
#include "color/ui/main_color_panel.h"
#include "color/ui/swatch_strip.h"
#include "history/ui/history_box.h"
#include "wheel/ui/wheel_widget.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int LeftAreaWidth = 392;
constexpr int ColorPanelWidth = 150;
constexpr int UpperHeight = 259;
constexpr int WheelAreaWidth = 242;
constexpr int QuickStripHeight = 20;
constexpr int WheelHeight = 239;
constexpr int FavoritesPanelWidth = 138;

// Client sizes the panels ask for. The design's outer sizes (542 / 400 wide, 450 / 355 high) were
// measured around a frame of 8 x 27; the frame is the window manager's business, so the rule is kept on
// the client area and the layout is the same under every window manager, or none.
constexpr int WidthWithFavorites = 534;
constexpr int WidthWithoutFavorites = 392;
constexpr int HeightWithSelectColor = 423;
constexpr int HeightWithoutSelectColor = 328;

} // namespace

void TGetcol::BuildLayout()
{
  auto* leftArea = new QWidget(this);
  leftArea->setObjectName(QStringLiteral("LeftArea"));
  leftArea->setFixedSize(LeftAreaWidth, UpperHeight);
  ColorPanel = new MainColorPanel(leftArea);
  ColorPanel->setGeometry(0, 0, ColorPanelWidth, UpperHeight);
  auto* wheelArea = BuildWheelArea();
  wheelArea->setParent(leftArea);
  wheelArea->setGeometry(ColorPanelWidth, 0, WheelAreaWidth, UpperHeight);
  setCentralWidget(leftArea);

  BuildDocks();
  auto* bar = new QStatusBar(this);
  bar->setObjectName(QStringLiteral("StatusBar"));
  bar->setSizeGripEnabled(false);
  setStatusBar(bar);
  Status = new StatusPanels(bar);
}

QWidget* TGetcol::BuildWheelArea()
{
  auto* area = new QWidget;
  area->setObjectName(QStringLiteral("WheelArea"));

  // One stop of the keyboard: the arrows move over the quick colors, Enter takes one.
  auto* strip = new SwatchStrip(QStringLiteral("QuickColorStrip"), area);
  strip->setAccessibleName(tr("Quick colors"));
  strip->setGeometry(0, 0, WheelAreaWidth, QuickStripHeight);
  for (size_t index = 0; index < QuickSwatches.size(); ++index) {
    const QuickSwatch& quick = QuickSwatches[index];
    auto* swatch = strip->AddSwatch(QLatin1String(quick.Name));
    swatch->setGeometry(quick.X, 3, 28, 14);
    swatch->SetColor(quick.Color);
    QuickSwatchControls[index] = swatch;
  }

  // The wheel picture is built elsewhere; this frame keeps its place and size until it is inserted.
  auto* wheelFrame = new QWidget(area);
  wheelFrame->setObjectName(QStringLiteral("WheelSlot"));
  wheelFrame->setGeometry(0, QuickStripHeight, WheelAreaWidth, WheelHeight);
  wheelFrame->setAutoFillBackground(true);
  QPalette white = wheelFrame->palette();
  white.setColor(QPalette::Window, Qt::white);
  wheelFrame->setPalette(white);
  WheelLayout = new QVBoxLayout(wheelFrame);
  WheelLayout->setContentsMargins(0, 0, 0, 0);
  WheelLayout->setSpacing(0);
  return area;
}

// Tab follows the window from top left to bottom right: the history, the main color and its corners,
// the channel editors, the quick colors and the wheel, the docked panels, and last the status bar's hex
// field. The wheel and the panels' contents are put in their places after the status bar was made, so
// the wheel is moved behind the quick colors and the hex field to the end.
void TGetcol::OrderFocusChain()
{
  QWidget::setTabOrder(findChild<QWidget*>(QStringLiteral("QuickColorStrip")), PaintBox);
  QWidget* first = HisColorBox;
  QWidget* hex = Status->HexField();
  QWidget* last = first->previousInFocusChain();
  while (last != first && (last == hex || !(last->focusPolicy() & Qt::TabFocus)))
    last = last->previousInFocusChain();
  if (last != first)
    QWidget::setTabOrder(last, hex);
}

QWidget* TGetcol::DragSource() const
{
  return PaintBox;
}

void TGetcol::BuildDocks()
{
  // The Favorites panel takes the whole right column, so the Select Color panel spans the left area only.
  setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
  setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
  setDockOptions(QMainWindow::AnimatedDocks);

  const auto features =
      QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetMovable;

  SelectColorPanel = new QDockWidget(tr("Select Color"), this);
  SelectColorPanel->setObjectName(QStringLiteral("SelectColorPanel"));
  SelectColorPanel->setAllowedAreas(Qt::BottomDockWidgetArea);
  SelectColorPanel->setFeatures(features | QDockWidget::DockWidgetVerticalTitleBar);
  // The panel is only 89 pixels high: the standard vertical title bar's caption font leaves room for
  // "Select ..." beside the two buttons, so the panel draws its own bar with a caption that fits.
  SelectColorPanel->setTitleBarWidget(new DockTitleBar(SelectColorPanel));
  auto* selectContent = new QWidget;
  selectContent->setObjectName(QStringLiteral("SelectColorSlot"));
  SelectColorPanel->setWidget(selectContent);
  addDockWidget(Qt::BottomDockWidgetArea, SelectColorPanel);

  FavPanel = new QDockWidget(tr("Favorites"), this);
  FavPanel->setObjectName(QStringLiteral("FavPanel"));
  FavPanel->setAllowedAreas(Qt::RightDockWidgetArea);
  FavPanel->setFeatures(features);
  auto* favoritesContent = new QWidget;
  favoritesContent->setObjectName(QStringLiteral("FavoritesSlot"));
  // The docked panel is 138 wide; without a minimum the empty panel would give its room to the left area.
  favoritesContent->setMinimumWidth(FavoritesPanelWidth);
  FavPanel->setWidget(favoritesContent);
  addDockWidget(Qt::RightDockWidgetArea, FavPanel);

  resizeDocks({FavPanel}, {FavoritesPanelWidth}, Qt::Horizontal);
  resizeDocks({SelectColorPanel}, {89}, Qt::Vertical);

  connect(FavPanel, &QDockWidget::visibilityChanged, this, [this] { FavoritesPanelChanged(); });
  connect(FavPanel, &QDockWidget::topLevelChanged, this, [this] { FavoritesPanelChanged(); });
  connect(SelectColorPanel, &QDockWidget::visibilityChanged, this, [this] { SelectColorPanelChanged(); });
  connect(SelectColorPanel, &QDockWidget::topLevelChanged, this, [this] { SelectColorPanelChanged(); });
}

void TGetcol::SetClientSize(int width, int height)
{
  // The design's heights were measured with its own menu and toolbar heights; where this desktop's
  // are taller, the window grows by the difference rather than clip the status bar.
  const int needed = menuBar()->sizeHint().height() + Actions.MainToolBar->sizeHint().height() +
                     centralWidget()->minimumHeight() + statusBar()->sizeHint().height();
  setFixedSize(width, std::max(height, needed));
}

void TGetcol::FavoritesPanelCommand()
{
  FavPanel->setVisible(Actions.mnFav->isChecked());
  if (Actions.mnFav->isChecked()) {
    FavPanel->setFloating(false);
    addDockWidget(Qt::RightDockWidgetArea, FavPanel);
    resizeDocks({FavPanel}, {FavoritesPanelWidth}, Qt::Horizontal);
  }
  // Before the window is first shown no visibility change is reported: the size follows here too.
  FavoritesPanelChanged();
}

void TGetcol::SelectColorPanelCommand()
{
  SelectColorPanel->setVisible(Actions.mnSelectColor->isChecked());
  if (Actions.mnSelectColor->isChecked()) {
    SelectColorPanel->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, SelectColorPanel);
    resizeDocks({SelectColorPanel}, {89}, Qt::Vertical);
  }
  SelectColorPanelChanged();
}

// A panel that is hidden or floats gives its room back: the window shrinks to the parts that remain.
// Visibility is taken from the panel's own hidden flag, so minimising the window changes nothing, and
// the size follows only real changes, so the window keeps its designed client size until one happens.
void TGetcol::FavoritesPanelChanged()
{
  const bool shown = !FavPanel->isHidden();
  Actions.mnFav->setChecked(shown);
  const bool takesRoom = shown && !FavPanel->isFloating();
  if (takesRoom == FavoritesTakeRoom)
    return;
  FavoritesTakeRoom = takesRoom;
  SetClientSize(takesRoom ? WidthWithFavorites : WidthWithoutFavorites, height());
}

void TGetcol::SelectColorPanelChanged()
{
  const bool shown = !SelectColorPanel->isHidden();
  Actions.mnSelectColor->setChecked(shown);
  const bool takesRoom = shown && !SelectColorPanel->isFloating();
  if (takesRoom == SelectColorTakesRoom)
    return;
  SelectColorTakesRoom = takesRoom;
  SetClientSize(width(), takesRoom ? HeightWithSelectColor : HeightWithoutSelectColor);
}
