#include "pickers/ui/hsl_color_picker.h"

#include "color/color_names.h"
#include "color/conversions.h"
#include "support/picture_ratio.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr QSize PickerSize(281, 313);
constexpr int MaxHue = 358;
constexpr int MaxChannel = 255;
/// The field shows every hue and saturation at this lightness, where colors are most vivid.
constexpr int FieldLightness = 128;

QRgb ToRgb(HslTriple hsl)
{
  const RgbTriple rgb = HslToRgb(hsl);
  return qRgb(rgb.Red, rgb.Green, rgb.Blue);
}

int Scale(int value, int from, int to)
{
  return from <= 0 ? 0 : int(RoundHalfEven(double(value) * to / from));
}

/// Scale for a position with a fraction; at whole positions it is Scale.
int ScalePosition(double value, int from, int to)
{
  if (!std::isfinite(value))
    return 0;
  return from <= 0 ? 0 : int(RoundHalfEven(std::clamp(value, 0.0, double(from)) * to / from));
}

} // namespace

HslColorPicker::HslColorPicker(const QString& name, QWidget* parent) : QWidget(parent)
{
  InstallOwnAccessibleFactory();
  setObjectName(name);
  setFixedSize(PickerSize);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setToolTip(tr("Hue and saturation above, luminance below"));
  setAccessibleName(tr("Hue, saturation and luminance"));
  setAccessibleDescription(tr("Left and Right change the hue, Up and Down the saturation (with Shift by "
                              "10), Page Up and Page Down the luminance"));
}

QString HslColorPicker::AccessibleValueText() const
{
  return ColorNameText(ColorRefToRgb(Selected));
}

void HslColorPicker::RebuildField(double ratio)
{
  Field = NewDeviceImage(QSize(width(), FieldHeight), ratio, QImage::Format_RGB32);
  for (int y = 0; y < Field.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(Field.scanLine(y));
    // Device pixel (x, y) lies where a pointer at logical (x / ratio, y / ratio) is reported.
    const int saturation = SaturationAtPosition(y / ratio);
    for (int x = 0; x < Field.width(); ++x)
      line[x] = ToRgb(HslTriple{HueAtPosition(x / ratio), saturation, FieldLightness});
  }
}

QPoint HslColorPicker::FieldPoint(int hue, int saturation) const
{
  return {Scale(std::clamp(hue, 0, MaxHue), MaxHue, width() - 1),
          Scale(MaxChannel - std::clamp(saturation, 0, MaxChannel), MaxChannel, FieldHeight - 1)};
}

int HslColorPicker::HueAtX(int x) const
{
  return Scale(std::clamp(x, 0, width() - 1), width() - 1, MaxHue);
}

int HslColorPicker::SaturationAtY(int y) const
{
  return MaxChannel - Scale(std::clamp(y, 0, FieldHeight - 1), FieldHeight - 1, MaxChannel);
}

int HslColorPicker::LuminanceAtX(int x) const
{
  return Scale(std::clamp(x - ArrowWidth, 0, BarWidth() - 1), BarWidth() - 1, MaxChannel);
}

int HslColorPicker::HueAtPosition(double x) const
{
  return ScalePosition(x, width() - 1, MaxHue);
}

int HslColorPicker::SaturationAtPosition(double y) const
{
  return MaxChannel - ScalePosition(y, FieldHeight - 1, MaxChannel);
}

int HslColorPicker::LuminanceAtPosition(double x) const
{
  return ScalePosition(x - ArrowWidth, BarWidth() - 1, MaxChannel);
}

void HslColorPicker::SetSelectedColor(ColorRef color)
{
  Selected = color & 0xFFFFFF;
  const HslTriple hsl = RgbToHsl(ColorRefToRgb(Selected));
  if (hsl.S != 0 && hsl.H != FieldHue) {
    FieldHue = hsl.H;
    BarStale = true;
  }
  if (hsl.S != FieldSaturation)
    BarStale = true;
  FieldSaturation = hsl.S;
  FieldLuminance = hsl.L;
  update();
}

void HslColorPicker::Choose(int hue, int saturation, int luminance)
{
  hue = std::clamp(hue, 0, MaxHue);
  saturation = std::clamp(saturation, 0, MaxChannel);
  luminance = std::clamp(luminance, 0, MaxChannel);
  if (hue == FieldHue && saturation == FieldSaturation && luminance == FieldLuminance)
    return;
  if (hue != FieldHue || saturation != FieldSaturation)
    BarStale = true;
  FieldHue = hue;
  FieldSaturation = saturation;
  FieldLuminance = luminance;
  Selected = RgbToColorRef(HslToRgb(HslTriple{hue, saturation, luminance}));
  update();
  if (QAccessible::isActive())
    NotifyAccessibleValue(this, AccessibleValueText());
  emit ColorChanged(Selected);
}

void HslColorPicker::RebuildBar(double ratio)
{
  const int columns = std::max(1, DeviceExtent(BarWidth(), ratio));
  if (Bar.width() != columns)
    Bar = QImage(columns, 1, QImage::Format_RGB32);
  Bar.setDevicePixelRatio(ratio);
  auto* line = reinterpret_cast<QRgb*>(Bar.scanLine(0));
  for (int column = 0; column < columns; ++column)
    line[column] =
        ToRgb(HslTriple{FieldHue, FieldSaturation, LuminanceAtPosition(ArrowWidth + column / ratio)});
  BarStale = false;
}

void HslColorPicker::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const double ratio = PaintRatio(painter);
  if (Field.isNull() || !SameRatio(Field.devicePixelRatio(), ratio))
    RebuildField(ratio);
  if (BarStale || Bar.isNull() || !SameRatio(Bar.devicePixelRatio(), ratio))
    RebuildBar(ratio);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.drawImage(QPointF(0, 0), Field);
  painter.drawImage(QRectF(ArrowWidth, BarTop, Bar.width() / ratio, BarHeight), Bar);

  painter.setRenderHint(QPainter::Antialiasing);
  const QPoint marker = FieldPoint(FieldHue, FieldSaturation);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawEllipse(QPointF(marker), 5.0, 5.0);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawEllipse(QPointF(marker), 4.0, 4.0);

  const int tip = ArrowWidth + Scale(FieldLuminance, MaxChannel, BarWidth() - 1);
  const int arrowTop = BarTop + BarHeight;
  const QPoint arrow[3] = {QPoint(tip, arrowTop), QPoint(tip - ArrowWidth, arrowTop + ArrowWidth),
                           QPoint(tip + ArrowWidth, arrowTop + ArrowWidth)};
  painter.setPen(Qt::NoPen);
  painter.setBrush(hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::WindowText));
  painter.drawPolygon(arrow, 3);
}

void HslColorPicker::DragTo(QPointF pos)
{
  if (Dragging == Drag::Field)
    Choose(HueAtPosition(pos.x()), SaturationAtPosition(pos.y()), FieldLuminance);
  else if (Dragging == Drag::Bar)
    Choose(FieldHue, FieldSaturation, LuminanceAtPosition(pos.x()));
}

void HslColorPicker::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  const QPointF pos = event->position();
  if (pos.y() < FieldHeight)
    Dragging = Drag::Field;
  else if (pos.y() >= BarTop - 2)
    Dragging = Drag::Bar;
  DragTo(pos);
}

void HslColorPicker::mouseMoveEvent(QMouseEvent* event)
{
  if (event->buttons() & Qt::LeftButton)
    DragTo(event->position());
}

void HslColorPicker::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton)
    Dragging = Drag::None;
}

void HslColorPicker::keyPressEvent(QKeyEvent* event)
{
  const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
  switch (event->key()) {
  case Qt::Key_Left:
    Choose(FieldHue - step, FieldSaturation, FieldLuminance);
    break;
  case Qt::Key_Right:
    Choose(FieldHue + step, FieldSaturation, FieldLuminance);
    break;
  case Qt::Key_Up:
    Choose(FieldHue, FieldSaturation + step, FieldLuminance);
    break;
  case Qt::Key_Down:
    Choose(FieldHue, FieldSaturation - step, FieldLuminance);
    break;
  case Qt::Key_PageUp:
    Choose(FieldHue, FieldSaturation, FieldLuminance + 5 * step);
    break;
  case Qt::Key_PageDown:
    Choose(FieldHue, FieldSaturation, FieldLuminance - 5 * step);
    break;
  default:
    QWidget::keyPressEvent(event);
  }
}
