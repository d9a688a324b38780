// The main window's fixed layout: color panel, wheel area, the two dockable panels and the status bar.
#include "app/dock_title_bar.h"
#include "app/main_window.h"
#include "color/ui/channel_editor_tab.h"
#include "color/ui/color_swatch.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr int LeftAreaWidth = 392;
constexpr int ColorPanelWidth = 150;
constexpr int UpperHeight = 259;
constexpr int WheelAreaWidth = 242;
constexpr int QuickStripHeight = 20;
constexpr int WheelHeight = 239;
constexpr int FavoritesPanelWidth = 138;

// Window sizes the panels ask for, as outer sizes (frame included).
constexpr int WidthWithFavorites = 542;
constexpr int WidthWithoutFavorites = 400;
constexpr int HeightWithSelectColor = 450;
constexpr int HeightWithoutSelectColor = 355;

/// The five model tabs share the control's width evenly, so all of them show without scroll buttons
/// whatever font the desktop uses.
class EvenTabBar : public QTabBar
{
public:
  using QTabBar::QTabBar;

protected:
  QSize tabSizeHint(int index) const override
  {
    QSize hint = QTabBar::tabSizeHint(index);
    const int share = (parentWidget() ? parentWidget()->width() : width()) - 4;
    hint.setWidth(count() > 0 ? share / count() + (index < share % count() ? 1 : 0) : hint.width());
    return hint;
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

  // The style's own label keeps a padding that these narrow tabs cannot afford: the shape comes from
  // the style, the caption is centred over the whole tab.
  void paintEvent(QPaintEvent*) override
  {
    QStylePainter painter(this);
    const int selected = currentIndex();
    for (int pass = 0; pass < 2; ++pass)
      for (int index = 0; index < count(); ++index) {
        // The selected tab is drawn last, over its neighbours.
        if ((index == selected) != (pass == 1))
          continue;
        QStyleOptionTab option;
        initStyleOption(&option, index);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(option.rect, Qt::AlignCenter, caption);
      }
  }
};

class ChannelTabWidget : public QTabWidget
{
public:
  explicit ChannelTabWidget(QWidget* parent) : QTabWidget(parent)
  {
    auto* bar = new EvenTabBar(this);
    bar->setElideMode(Qt::ElideNone);
    bar->setDrawBase(false);
    setTabBar(bar);
  }
};

QLabel* MakeStatusPanel(const QString& name, Qt::Alignment alignment, int width, QWidget* parent)
{
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(alignment);
  if (width > 0)
    label->setFixedWidth(width);
  return label;
}
} // namespace

void TGetcol::BuildLayout()
{
  auto* leftArea = new QWidget(this);
  leftArea->setObjectName(QStringLiteral("LeftArea"));
  leftArea->setFixedSize(LeftAreaWidth, UpperHeight);
  auto* colorPanel = BuildColorPanel();
  colorPanel->setParent(leftArea);
  colorPanel->setGeometry(0, 0, ColorPanelWidth, UpperHeight);
  auto* wheelArea = BuildWheelArea();
  wheelArea->setParent(leftArea);
  wheelArea->setGeometry(ColorPanelWidth, 0, WheelAreaWidth, UpperHeight);
  setCentralWidget(leftArea);

  BuildDocks();
  BuildStatusBar();
}

QWidget* TGetcol::BuildColorPanel()
{
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("ColorPanel"));

  icShow = new ColorSwatch(QStringLiteral("icShow"), panel);
  icShow->setGeometry(16, 14, 110, 51);
  icShow->setAcceptDrops(true);
  icShow->installEventFilter(this);

  struct Corner
  {
    ColorSwatch** Control;
    const char* Name;
    int X;
    int Y;
    const char* Hint;
  };
  const Corner corners[] = {{&cE, "cE", 8, 5, "Saturate"},
                            {&cF, "cF", 118, 5, "Desaturate"},
                            {&cD, "cD", 118, 54, "Darken"},
                            {&cB, "cB", 8, 54, "Lighten"}};
  for (const Corner& corner : corners) {
    auto* swatch = new ColorSwatch(QLatin1String(corner.Name), panel);
    swatch->setGeometry(corner.X, corner.Y, 17, 17);
    swatch->setToolTip(QLatin1String(corner.Hint));
    swatch->raise();
    *corner.Control = swatch;
  }

  ChannelTabs = new ChannelTabWidget(panel);
  ChannelTabs->setObjectName(QStringLiteral("ChannelTabs"));
  ChannelTabs->setTabPosition(QTabWidget::South);
  ChannelTabs->setUsesScrollButtons(false);
  ChannelTabs->setDocumentMode(false);
  ChannelTabs->setGeometry(0, 80, 146, 175);
  const auto& models = ChannelEditorModels();
  for (size_t index = 0; index < models.size(); ++index) {
    Editors[index] = new ChannelEditorTab(models[index]);
    Editors[index]->setAutoFillBackground(true);
    ChannelTabs->addTab(Editors[index], QLatin1String(models[index].Caption));
  }
  ChannelTabs->setCurrentIndex(0);
  return panel;
}

QWidget* TGetcol::BuildWheelArea()
{
  auto* area = new QWidget;
  area->setObjectName(QStringLiteral("WheelArea"));

  auto* strip = new QWidget(area);
  strip->setObjectName(QStringLiteral("QuickColorStrip"));
  strip->setGeometry(0, 0, WheelAreaWidth, QuickStripHeight);
  for (size_t index = 0; index < QuickSwatches.size(); ++index) {
    const QuickSwatch& quick = QuickSwatches[index];
    auto* swatch = new ColorSwatch(QLatin1String(quick.Name), strip);
    swatch->setGeometry(quick.X, 3, 28, 14);
    swatch->SetColor(quick.Color);
    QuickSwatchControls[index] = swatch;
  }

  // The wheel picture is built elsewhere; this frame keeps its place and size until it is inserted.
  WheelFrame = new QWidget(area);
  WheelFrame->setObjectName(QStringLiteral("WheelSlot"));
  WheelFrame->setGeometry(0, QuickStripHeight, WheelAreaWidth, WheelHeight);
  WheelFrame->setAutoFillBackground(true);
  QPalette white = WheelFrame->palette();
  white.setColor(QPalette::Window, Qt::white);
  WheelFrame->setPalette(white);
  WheelLayout = new QVBoxLayout(WheelFrame);
  WheelLayout->setContentsMargins(0, 0, 0, 0);
  WheelLayout->setSpacing(0);
  return area;
}

void TGetcol::InsertWheel(QWidget* wheel)
{
  WheelLayout->addWidget(wheel);
}

void TGetcol::InsertSelectColorContent(QWidget* content)
{
  SelectColorPanel->setWidget(content);
}

void TGetcol::InsertFavoritesContent(QWidget* content)
{
  FavPanel->setWidget(content);
}

QWidget* TGetcol::DragSource() const
{
  return WheelLayout->count() > 0 && WheelLayout->itemAt(0)->widget() ? WheelLayout->itemAt(0)->widget()
                                                                      : WheelFrame;
}

void TGetcol::BuildDocks()
{
  // The Favorites panel takes the whole right column, so the Select Color panel spans the left area only.
  setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
  setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
  setDockOptions(QMainWindow::AnimatedDocks);

  const auto features =
      QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetMovable;

  SelectColorPanel = new QDockWidget(QStringLiteral("Select Color"), this);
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

  FavPanel = new QDockWidget(QStringLiteral("Favorites"), this);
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

void TGetcol::BuildStatusBar()
{
  auto* bar = new QStatusBar(this);
  bar->setObjectName(QStringLiteral("StatusBar"));
  bar->setSizeGripEnabled(false);
  setStatusBar(bar);

  StatusMainColor = MakeStatusPanel(QStringLiteral("StatusMainColor"), Qt::AlignCenter, 100, bar);
  StatusMainColor->setFrameShape(QFrame::Panel);
  StatusMainColor->setFrameShadow(QFrame::Sunken);
  StatusHash = MakeStatusPanel(QStringLiteral("StatusHash"), Qt::AlignRight | Qt::AlignVCenter, 10, bar);
  StatusHash->setText(QStringLiteral("#"));

  Hex = new RefreshedLineEdit(QStringLiteral("Hex"), bar);
  Hex->setAccessibleName(QStringLiteral("Hex"));
  Hex->setFixedSize(50, 20);
  Hex->setAlignment(Qt::AlignCenter);
  Hex->setMaxLength(6);
  Hex->setValidator(new UpperHexValidator(6, Hex));
  Hex->setTextMargins(0, 0, 0, 0);
  QPalette hexPalette = Hex->palette();
  hexPalette.setColor(QPalette::Base, QColor(0xF0, 0xEF, 0xEC));
  Hex->setPalette(hexPalette);

  StatusPointerColor = MakeStatusPanel(QStringLiteral("StatusPointerColor"), Qt::AlignCenter, 100, bar);
  StatusPointerColor->setFrameShape(QFrame::Panel);
  StatusPointerColor->setFrameShadow(QFrame::Sunken);
  StatusRest = MakeStatusPanel(QStringLiteral("StatusRest"), Qt::AlignLeft | Qt::AlignVCenter, 0, bar);
  StatusRest->setFrameShape(QFrame::Panel);
  StatusRest->setFrameShadow(QFrame::Sunken);

  bar->addWidget(StatusMainColor);
  bar->addWidget(StatusHash);
  bar->addWidget(Hex);
  bar->addWidget(StatusPointerColor);
  bar->addWidget(StatusRest, 1);
}

void TGetcol::SetOuterSize(int width, int height)
{
  // The panels' rules give outer sizes; the frame is whatever the window system adds around the client.
  const QSize frame = frameGeometry().size() - geometry().size();
  setFixedSize(width - frame.width(), height - frame.height());
}

void TGetcol::FavoritesPanelCommand()
{
  FavPanel->setVisible(mnFav->isChecked());
  if (mnFav->isChecked()) {
    FavPanel->setFloating(false);
    addDockWidget(Qt::RightDockWidgetArea, FavPanel);
    resizeDocks({FavPanel}, {FavoritesPanelWidth}, Qt::Horizontal);
  }
}

void TGetcol::SelectColorPanelCommand()
{
  SelectColorPanel->setVisible(mnSelectColor->isChecked());
  if (mnSelectColor->isChecked()) {
    SelectColorPanel->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, SelectColorPanel);
    resizeDocks({SelectColorPanel}, {89}, Qt::Vertical);
  }
}

// A panel that is hidden or floats gives its room back: the window shrinks to the parts that remain.
// Visibility is taken from the panel's own hidden flag, so minimising the window changes nothing, and
// the size follows only real changes, so the window keeps its designed client size until one happens.
void TGetcol::FavoritesPanelChanged()
{
  const bool shown = !FavPanel->isHidden();
  mnFav->setChecked(shown);
  const bool takesRoom = shown && !FavPanel->isFloating();
  if (takesRoom == FavoritesTakeRoom)
    return;
  FavoritesTakeRoom = takesRoom;
  SetOuterSize(takesRoom ? WidthWithFavorites : WidthWithoutFavorites, frameGeometry().height());
}

void TGetcol::SelectColorPanelChanged()
{
  const bool shown = !SelectColorPanel->isHidden();
  mnSelectColor->setChecked(shown);
  const bool takesRoom = shown && !SelectColorPanel->isFloating();
  if (takesRoom == SelectColorTakesRoom)
    return;
  SelectColorTakesRoom = takesRoom;
  SetOuterSize(frameGeometry().width(), takesRoom ? HeightWithSelectColor : HeightWithoutSelectColor);
}
