#include "pickers/ui/color_picker_dialog.h"

#include "color/channel_space.h"
#include "color/color_names.h"
#include "color/conversions.h"
#include "pickers/hexagon_palette.h"
#include "pickers/hue_sat_disk.h"
#include "pickers/ui/color_box.h"
#include "pickers/ui/hexagon_color_picker.h"
#include "pickers/ui/honeycomb_view.h"
#include "pickers/ui/hsl_color_picker.h"
#include "pickers/ui/lightness_slider.h"
#include "pickers/ui/picture_view.h"
#include "support/picture_ratio.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace {

constexpr QSize DialogSize(418, 385);
// Just right of the pages (5 + 313 pixels wide).
constexpr int CaptionsLeftmost = 320;
/// HSL as RgbToHsl gives it and HslToRgb takes it: hue on a circle of 358 units, the rest 0..255. The
/// fields take exactly these ranges, so they never show a value other than the color's own.
constexpr int HslMaxHue = 358;
constexpr int ChannelMax = 255;

/// A guard flag set for the lifetime of the object and put back as it was afterwards, so nested updates
/// keep an outer guard standing.
class FlagScope
{
public:
  explicit FlagScope(bool& flag) : Flag(flag), Previous(flag) { Flag = true; }
  ~FlagScope() { Flag = Previous; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

private:
  bool& Flag;
  bool Previous;
};

QSpinBox* MakeField(const QString& name, QPoint place, QWidget* parent)
{
  auto* field = new QSpinBox(parent);
  field->setObjectName(name);
  field->setGeometry(QRect(place, QSize(49, 21)));
  field->setRange(0, ChannelMax);
  field->setAccelerated(true);
  return field;
}

QLabel* MakeLabel(const QString& name, const QString& text, QPoint place, QWidget* parent)
{
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(place);
  label->adjustSize();
  return label;
}

} // namespace

TFHex::TFHex(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
  setObjectName(QStringLiteral("TFHex"));
  setWindowTitle(tr("Color Picker"));
  setModal(false);
  setFixedSize(DialogSize);
  // The controls sit at fixed places sized for a compact dialog font; the captions must fit beside
  // their fields.
  QFont compact = font();
  compact.setPixelSize(11);
  setFont(compact);
  BuildControls();
  BuildPages();
  ColorModeChanged(RgbMode);
  ShowNewColor(ChosenColor);
  TabChanged();
}

void TFHex::BuildControls()
{
  Shape1 = new ColorBox(QStringLiteral("Shape1"), this);
  Shape1->setGeometry(328, 24, 81, 41);
  Shape1->setToolTip(tr("New color"));
  Shape1->setAccessibleName(tr("New color"));
  Shape2 = new ColorBox(QStringLiteral("Shape2"), this);
  Shape2->setGeometry(328, 64, 81, 41);
  Shape2->setToolTip(tr("Old color: click to choose it again"));
  Shape2->setAccessibleName(tr("Old color"));
  Shape2->setAccessibleDescription(tr("Enter or Space chooses the old color again"));
  Shape2->SetActivatable(true);
  connect(Shape2, &ColorBox::Clicked, this, [this] {
    ShowNewColor(PreviousColor);
    TabChanged();
  });

  ColorModeBox = new QComboBox(this);
  ColorModeBox->setObjectName(QStringLiteral("ColorMode"));
  ColorModeBox->setGeometry(328, 152, 81, 22);
  ColorModeBox->addItems({QStringLiteral("RGB"), QStringLiteral("HSL")});
  QLabel* modeLabel = MakeLabel(QStringLiteral("ColorModeLabel"), tr("Color &mode:"), {328, 133}, this);
  modeLabel->setBuddy(ColorModeBox);
  connect(ColorModeBox, &QComboBox::currentIndexChanged, this, &TFHex::ColorModeChanged);

  Label1 = MakeLabel(QStringLiteral("Label1"), tr("&Red:"), {325, 197}, this);
  Label2 = MakeLabel(QStringLiteral("Label2"), tr("&Green:"), {325, 226}, this);
  Label3 = MakeLabel(QStringLiteral("Label3"), tr("&Blue:"), {325, 256}, this);
  JvSpinEdit1 = MakeField(QStringLiteral("JvSpinEdit1"), {360, 192}, this);
  JvSpinEdit2 = MakeField(QStringLiteral("JvSpinEdit2"), {360, 221}, this);
  JvSpinEdit3 = MakeField(QStringLiteral("JvSpinEdit3"), {360, 250}, this);
  // The captions of both color models decide where the captions and fields stand, so switching the model
  // moves nothing. The captions may start just right of the pages; a caption longer than that room moves
  // the fields right and widens the dialog by as much.
  int widestCaption = 0;
  for (const QString& caption :
       {tr("&Red:"), tr("&Green:"), tr("&Blue:"), tr("&Hue:"), tr("&Sat:"), tr("&Lum:")})
    widestCaption =
        std::max(widestCaption, Label1->fontMetrics().horizontalAdvance(QString(caption).remove(u'&')));
  const int captionsLeft =
      std::max(CaptionsLeftmost, std::min(Label1->x(), JvSpinEdit1->x() - 3 - widestCaption));
  const int fieldX = std::max(JvSpinEdit1->x(), captionsLeft + widestCaption + 3);
  const int wider = fieldX - JvSpinEdit1->x();
  for (QSpinBox* field : {JvSpinEdit1, JvSpinEdit2, JvSpinEdit3})
    field->move(fieldX, field->y());
  for (QLabel* label : {Label1, Label2, Label3}) {
    label->move(captionsLeft, label->y());
    label->setMaximumWidth(fieldX - 2 - captionsLeft);
  }
  setFixedSize(DialogSize + QSize(wider, 0));
  Label1->setBuddy(JvSpinEdit1);
  Label2->setBuddy(JvSpinEdit2);
  Label3->setBuddy(JvSpinEdit3);
  for (QSpinBox* field : {JvSpinEdit1, JvSpinEdit2, JvSpinEdit3})
    connect(field, &QSpinBox::valueChanged, this, &TFHex::FieldChanged);

  OK = new QPushButton(tr("OK"), this);
  OK->setObjectName(QStringLiteral("OK"));
  OK->setGeometry(325, 304, 87, 33);
  OK->setDefault(true);
  connect(OK, &QPushButton::clicked, this, &TFHex::OkClicked);
  CancelButton = new QPushButton(tr("Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("Cancel"));
  CancelButton->setGeometry(324, 344, 87, 33);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TFHex::BuildPages()
{
  SpTBXTabControl1 = new QTabWidget(this);
  SpTBXTabControl1->setObjectName(QStringLiteral("SpTBXTabControl1"));
  SpTBXTabControl1->setGeometry(5, 0, 313, 377);
  // The disk and the honeycomb leave their background transparent, so it matches the tab page under
  // any theme.
  constexpr QRgb face = 0;

  auto* standard = new QWidget;
  HexaColorPicker1 = new HexagonColorPicker(QStringLiteral("HexaColorPicker1"), standard);
  HexaColorPicker1->move(12, 24);
  connect(HexaColorPicker1, &HexagonColorPicker::ColorChanged, this, &TFHex::PickerChanged);

  auto* circle = new QWidget;
  ImageHS = new PictureView(QStringLiteral("ImageHS"), QSize(HueSatDiskSize, HueSatDiskSize), circle);
  ImageHS->move(27, 26);
  ImageHS->setToolTip(tr("Hue and saturation: click or drag; arrow keys step (Shift: by 10)"));
  ImageHS->setFocusPolicy(Qt::StrongFocus);
  ImageHS->setAccessibleName(tr("Hue and saturation"));
  ImageHS->SetAccessibleRole(QAccessible::ColorChooser);
  ImageHS->installEventFilter(this);
  connect(ImageHS, &PictureView::Pressed, this, &TFHex::DiskPressed);
  connect(ImageHS, &PictureView::Moved, this, [this](Qt::MouseButtons, QPoint pos) { DiskMoved(pos); });
  connect(ImageHS, &PictureView::Released, this, [this](Qt::MouseButton, QPoint pos) { DiskReleased(pos); });
  connect(ImageHS, &PictureView::RatioChanged, this, [this] { RedrawDisk(DiskHsv); });
  LColorPicker = new LightnessSlider(QStringLiteral("LColorPicker"), QSize(273, 20), circle);
  LColorPicker->move(18, 296);
  connect(LColorPicker, &LightnessSlider::ValueChanged, this, &TFHex::LightnessMoved);

  auto* custom = new QWidget;
  HSLColorPicker1 = new HslColorPicker(QStringLiteral("HSLColorPicker1"), custom);
  HSLColorPicker1->move(16, 16);
  connect(HSLColorPicker1, &HslColorPicker::ColorChanged, this, &TFHex::PickerChanged);

  auto* hexagon = new QWidget;
  Image = new HoneycombView(QStringLiteral("Image"), hexagon);
  Image->move(16, 6);
  HoneycombFace = face;
  HoneycombPicture = DrawHexagonPalette(face);
  Image->SetPicture(SameRatio(Image->Ratio(), 1.0) ? HoneycombPicture
                                                   : DrawHexagonPalette(face, Image->Ratio()));
  connect(Image, &PictureView::RatioChanged, this, [this](double ratio) {
    Image->SetPicture(SameRatio(ratio, 1.0) ? HoneycombPicture : DrawHexagonPalette(HoneycombFace, ratio));
  });
  Image->setToolTip(tr("Websafe colors: click a cell"));
  Image->setMouseTracking(true);
  connect(Image, &PictureView::Released, this, &TFHex::HoneycombReleased);
  connect(Image, &PictureView::Moved, this, &TFHex::HoneycombHovered);
  connect(Image, &HoneycombView::CellChosen, this, &TFHex::PickerChanged);

  SpTBXTabControl1->addTab(standard, tr("Standard"));
  SpTBXTabControl1->addTab(circle, tr("Circle"));
  SpTBXTabControl1->addTab(custom, tr("Custom"));
  SpTBXTabControl1->addTab(hexagon, tr("Hexagon"));
  // The four pages' names share the tab bar; a language too long for it shortens them, and the tab's tool
  // tip gives the whole name.
  SpTBXTabControl1->setElideMode(Qt::ElideRight);
  SpTBXTabControl1->tabBar()->setUsesScrollButtons(false);
  for (int tab = 0; tab < SpTBXTabControl1->count(); ++tab)
    SpTBXTabControl1->setTabToolTip(tab, QString(SpTBXTabControl1->tabText(tab)).remove(u'&'));
  SpTBXTabControl1->setCurrentIndex(StandardTab);
  connect(SpTBXTabControl1, &QTabWidget::currentChanged, this, &TFHex::TabChanged);
}

TFHex::Mode TFHex::ColorMode() const
{
  return ColorModeBox->currentIndex() == HslMode ? HslMode : RgbMode;
}

void TFHex::Execute(ColorRef mainColor, int tab)
{
  if (tab >= StandardTab && tab <= HexagonTab)
    SpTBXTabControl1->setCurrentIndex(tab);
  PreviousColor = mainColor & 0xFFFFFF;
  Shape2->SetColor(PreviousColor);
  show();
  raise();
  activateWindow();
}

void TFHex::showEvent(QShowEvent* event)
{
  // Centred on the first showing; afterwards the dialog comes back where the user left it.
  if (!Placed) {
    Placed = true;
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen)
      move(screen->availableGeometry().center() - rect().center());
  }
  QDialog::showEvent(event);
}

void TFHex::SetNewColorBox(ColorRef color)
{
  ChosenColor = color & 0xFFFFFF;
  Shape1->SetColor(ChosenColor);
  // The disk stands for the chosen color; a reader hears its name.
  ImageHS->SetAccessibleValue(ColorNameText(ColorRefToRgb(ChosenColor)));
}

void TFHex::ShowNewColor(ColorRef color)
{
  SetNewColorBox(color);
  FlagScope guard(Updating);
  const RgbTriple rgb = ColorRefToRgb(ChosenColor);
  if (ColorMode() == RgbMode) {
    JvSpinEdit1->setValue(rgb.Red);
    JvSpinEdit2->setValue(rgb.Green);
    JvSpinEdit3->setValue(rgb.Blue);
  } else {
    const HslTriple hsl = RgbToHsl(rgb);
    JvSpinEdit1->setValue(hsl.H);
    JvSpinEdit2->setValue(hsl.S);
    JvSpinEdit3->setValue(hsl.L);
  }
}

void TFHex::ColorModeChanged(int mode)
{
  FlagScope guard(Updating);
  const bool hsl = mode == HslMode;
  Label1->setText(hsl ? tr("&Hue:") : tr("&Red:"));
  Label2->setText(hsl ? tr("&Sat:") : tr("&Green:"));
  Label3->setText(hsl ? tr("&Lum:") : tr("&Blue:"));
  for (QLabel* label : {Label1, Label2, Label3})
    label->adjustSize();
  JvSpinEdit1->setRange(0, hsl ? HslMaxHue : ChannelMax);
  // The hue is a circle: stepping past either end comes round to the other.
  JvSpinEdit1->setWrapping(hsl);
  JvSpinEdit1->setToolTip(hsl ? tr("Hue, 0 to 358 around the circle") : tr("Red, 0 to 255"));
  JvSpinEdit2->setToolTip(hsl ? tr("Saturation, 0 to 255") : tr("Green, 0 to 255"));
  JvSpinEdit3->setToolTip(hsl ? tr("Luminance, 0 to 255") : tr("Blue, 0 to 255"));
  // The fields show the chosen color in the new mode instead of keeping numbers that would mean
  // another color under the new captions.
  ShowNewColor(ChosenColor);
}

void TFHex::FieldChanged()
{
  if (Updating || EditingField)
    return;
  FlagScope guard(EditingField);
  const int first = JvSpinEdit1->value();
  const int second = JvSpinEdit2->value();
  const int third = JvSpinEdit3->value();
  const ColorRef color = ColorMode() == RgbMode ? MakeColorRef(first, second, third)
                                                : RgbToColorRef(HslToRgb(HslTriple{first, second, third}));
  SetNewColorBox(color);
  HexaColorPicker1->SetSelectedColor(color);
  HSLColorPicker1->SetSelectedColor(color);
  RedrawDisk(RgbToHsv(ColorRefToRgb(color)));
  SyncLightnessBar();
}

void TFHex::TabChanged()
{
  HexaColorPicker1->SetSelectedColor(ChosenColor);
  HSLColorPicker1->SetSelectedColor(ChosenColor);
  RedrawDisk(RgbToHsv(ColorRefToRgb(ChosenColor)));
  SyncLightnessBar();
}

void TFHex::RedrawDisk(HsvTriple hsv)
{
  DiskHsv = hsv;
  DrawHueSatDisk(DiskPicture, hsv, 0, ImageHS->Ratio());
  ImageHS->SetPicture(DiskPicture);
}

void TFHex::SyncLightnessBar()
{
  // Only the bar follows the color; the chosen color itself stays exactly as chosen.
  LColorPicker->SetChannels(FromColor(ChannelSpace::Hls, ChosenColor));
}

void TFHex::DiskPressed(Qt::MouseButton, QPoint)
{
  DiskDragging = true;
}

void TFHex::DiskMoved(QPoint pos)
{
  if (DiskDragging)
    PickOnDiskAt(pos);
}

void TFHex::DiskReleased(QPoint pos)
{
  if (!DiskDragging)
    return;
  PickOnDiskAt(pos);
  DiskDragging = false;
}

void TFHex::PickOnDiskAt(QPoint pos)
{
  FlagScope guard(Updating);
  const DiskPoint point = PickOnDisk(pos.x(), pos.y(), ImageHS->height() / 2);
  const int value = RgbToHsv(ColorRefToRgb(ChosenColor)).V;
  const HsvTriple hsv{point.Hue, point.Saturation, value};
  const ColorRef color = RgbToColorRef(HsvToRgb(hsv));
  SetNewColorBox(color);
  RedrawDisk(hsv);
  ShowNewColor(color);
  SyncLightnessBar();
}

bool TFHex::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != ImageHS || event->type() != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const int step = key->modifiers() & Qt::ShiftModifier ? 10 : 1;
  // Steps go from the hue and saturation the disk shows, not from the color converted back, so repeated
  // steps do not drift.
  HsvTriple hsv = DiskHsv;
  hsv.H %= 360;
  switch (key->key()) {
  case Qt::Key_Left:
    hsv.H = (hsv.H + 360 - step) % 360;
    break;
  case Qt::Key_Right:
    hsv.H = (hsv.H + step) % 360;
    break;
  case Qt::Key_Up:
    hsv.S = std::min(255, hsv.S + step);
    break;
  case Qt::Key_Down:
    hsv.S = std::max(0, hsv.S - step);
    break;
  default:
    return QDialog::eventFilter(watched, event);
  }
  // The same path as a pick with the mouse: the disk is drawn for what the keys chose.
  FlagScope guard(Updating);
  const ColorRef color = RgbToColorRef(HsvToRgb(hsv));
  SetNewColorBox(color);
  RedrawDisk(hsv);
  ShowNewColor(color);
  SyncLightnessBar();
  return true;
}

void TFHex::LightnessMoved()
{
  FlagScope guard(Updating);
  const ColorRef color = LColorPicker->Color();
  SetNewColorBox(color);
  RedrawDisk(RgbToHsv(ColorRefToRgb(color)));
  ShowNewColor(color);
}

void TFHex::HoneycombReleased(Qt::MouseButton button, QPoint pos)
{
  if (button != Qt::LeftButton)
    return;
  FlagScope guard(Updating);
  if (const std::optional<ColorRef> color = HexagonPaletteClick(HoneycombPicture, pos.x(), pos.y())) {
    ShowNewColor(*color);
    // The keys go on from the cell clicked.
    Image->FocusColor(*color);
  }
}

void TFHex::HoneycombHovered(Qt::MouseButtons, QPoint pos)
{
  // Web designers read these colors as hex codes; the hint names the cell under the pointer.
  const std::optional<ColorRef> color = HexagonPaletteClick(HoneycombPicture, pos.x(), pos.y());
  Image->setToolTip(color ? QStringLiteral("#%1%2%3")
                                .arg(RedOf(*color), 2, 16, QLatin1Char('0'))
                                .arg(GreenOf(*color), 2, 16, QLatin1Char('0'))
                                .arg(BlueOf(*color), 2, 16, QLatin1Char('0'))
                                .toUpper()
                          : tr("Websafe colors: click a cell"));
}

void TFHex::PickerChanged(ColorRef color)
{
  FlagScope guard(Updating);
  ShowNewColor(color);
}

void TFHex::OkClicked()
{
  emit ColorAccepted(ChosenColor);
  accept();
}
