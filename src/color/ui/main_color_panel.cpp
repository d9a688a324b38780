// The main color box with its corners and the channel editors.
#include "color/ui/main_color_panel.h"

#include "color/channel_fields.h"
#include "color/color_names.h"
#include "color/ui/channel_editor_tab.h"
#include "color/ui/channel_slider.h"
#include "color/ui/color_swatch.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace {
constexpr char SaturateHint[] = QT_TRANSLATE_NOOP("MainColorPanel", "Saturate");
constexpr char DesaturateHint[] = QT_TRANSLATE_NOOP("MainColorPanel", "Desaturate");
constexpr char DarkenHint[] = QT_TRANSLATE_NOOP("MainColorPanel", "Darken");
constexpr char LightenHint[] = QT_TRANSLATE_NOOP("MainColorPanel", "Lighten");

/// A corner shows its color and a tool tip of its adjustment over the color's name, "Lighten" over
/// "close to steelblue, #4A80B0". The name is made only when the corner's color changes.
void ShowCorner(ColorSwatch* corner, ColorRef color, const char* hint)
{
  const bool named = corner->Color() == color && corner->toolTip() != MainColorPanel::tr(hint);
  corner->SetColor(color);
  if (!named)
    corner->setToolTip(MainColorPanel::tr(hint) + u'\n' + ColorNameText(ColorRefToRgb(color)));
}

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

} // namespace

MainColorPanel::MainColorPanel(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("ColorPanel"));

  icShow = new ColorSwatch(QStringLiteral("icShow"), this);
  icShow->setGeometry(16, 14, 110, 51);
  icShow->SetAcceptsColorDrops(true);
  icShow->setAccessibleName(tr("Main color"));
  connect(icShow, &ColorSwatch::ColorDropped, this, &MainColorPanel::ColorDropped);

  struct Corner
  {
    ColorSwatch** Control;
    const char* Name;
    int X;
    int Y;
    const char* Hint;
  };
  const Corner corners[] = {{&cE, "cE", 8, 5, SaturateHint},
                            {&cF, "cF", 118, 5, DesaturateHint},
                            {&cD, "cD", 118, 54, DarkenHint},
                            {&cB, "cB", 8, 54, LightenHint}};
  for (const Corner& corner : corners) {
    auto* swatch = new ColorSwatch(QLatin1String(corner.Name), this);
    swatch->setGeometry(corner.X, corner.Y, 17, 17);
    swatch->setToolTip(tr(corner.Hint));
    // A reader says what taking the corner does; its value is the color's name.
    swatch->setAccessibleName(tr(corner.Hint));
    swatch->raise();
    *corner.Control = swatch;
  }

  ChannelTabs = new ChannelTabWidget(this);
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
    ConnectEditor(Editors[index]);
  }
  ChannelTabs->setCurrentIndex(0);
}

// The editors report only the user's own edits; the rules of what an edit gives are the core's.
void MainColorPanel::ConnectEditor(ChannelEditorTab* editor)
{
  const ChannelSpace space = editor->Model().Space;
  const auto applyFields = [this, editor, space](const ChannelFieldValues& values, bool hex) {
    if (const auto color = ColorFromChannelFields(space, editor->Channels(), values, hex))
      emit ColorEdited(*color);
  };
  connect(editor, &ChannelEditorTab::DecEdited, this,
          [editor, applyFields] { applyFields(editor->DecValues(), false); });
  connect(editor, &ChannelEditorTab::HexEdited, this,
          [editor, applyFields] { applyFields(editor->HexValues(), true); });
  connect(editor, &ChannelEditorTab::SliderMoved, this,
          [this](ChannelSlider* slider) { emit ColorEdited(ToColor(slider->Space(), slider->Channels())); });
  connect(editor, &ChannelEditorTab::StepClicked, this, [this, editor, space](bool up) {
    emit ColorEdited(ToColor(space, SteppedChannels(space, editor->Channels(), up)));
  });
}

ChannelEditorTab* MainColorPanel::EditorOf(ChannelSpace space) const
{
  for (auto* editor : Editors)
    if (editor->Model().Space == space)
      return editor;
  return nullptr;
}

void MainColorPanel::ShowSliders(const ColorViewValues& values)
{
  for (size_t index = 0; index < RefreshSpaceOrder.size(); ++index)
    EditorOf(RefreshSpaceOrder[index])->SetSliderChannels(values.Channels[index]);
}

void MainColorPanel::ShowFields(const ColorViewValues& values)
{
  // RGB, HSV, CMY, HSL (hue, saturation, lightness), XYZ.
  for (const ChannelSpace space :
       {ChannelSpace::Rgb, ChannelSpace::Hsv, ChannelSpace::Cmy, ChannelSpace::Hls, ChannelSpace::Xyz}) {
    const auto position = std::find(RefreshSpaceOrder.begin(), RefreshSpaceOrder.end(), space);
    const ChannelColor& channels = values.Channels[size_t(position - RefreshSpaceOrder.begin())];
    const std::array<int, 3> axes = ChannelRowAxes(space);
    EditorOf(space)->ShowValues(
        {channels.Axis[size_t(axes[0])], channels.Axis[size_t(axes[1])], channels.Axis[size_t(axes[2])]});
  }
}

void MainColorPanel::ShowSwatches(const ColorViewValues& values)
{
  icShow->SetColor(values.Color);
  ShowCorner(cB, values.Lighten, LightenHint);
  ShowCorner(cD, values.Darken, DarkenHint);
  ShowCorner(cE, values.Saturate, SaturateHint);
  ShowCorner(cF, values.Desaturate, DesaturateHint);
}
