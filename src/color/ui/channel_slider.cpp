#include "color/ui/channel_slider.h"

#include "support/picture_ratio.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>

ChannelSlider::ChannelSlider(const QString& name, ChannelSpace space, int axis, QWidget* parent)
    : QWidget(parent), SliderSpace(space), SliderAxis(axis), AxisLimit(AxisMax(space, axis))
{
  setObjectName(name);
  setFixedSize(BarWidth, BarHeight);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  InstallOwnAccessibleFactory();
}

int ChannelSlider::ValueAtX(int x) const
{
  return std::clamp((x - ArrowMargin) * AxisLimit / (GradientWidth - 1), 0, AxisLimit);
}

int ChannelSlider::ValueAtPosition(double x) const
{
  if (!std::isfinite(x))
    return 0;
  // A hair of tolerance, so a whole position that arrives as 6.9999999 (a pointer scaled there and back)
  // still takes its own column.
  const double value = std::floor((x - ArrowMargin) * AxisLimit / (GradientWidth - 1) + 1e-9);
  return int(std::clamp(value, 0.0, double(AxisLimit)));
}

bool ChannelSlider::OtherAxesDiffer(const ChannelColor& channels) const
{
  for (int axis = 0; axis < 3; ++axis)
    if (axis != SliderAxis && channels.Axis[size_t(axis)] != Current.Axis[size_t(axis)])
      return true;
  return false;
}

void ChannelSlider::SetChannels(ChannelColor channels)
{
  if (channels == Current)
    return;
  if (OtherAxesDiffer(channels))
    GradientStale = true;
  const bool valueChanged = channels.Axis[size_t(SliderAxis)] != Current.Axis[size_t(SliderAxis)];
  Current = channels;
  update();
  if (valueChanged)
    AnnounceValue();
}

// Only a running assistive technology hears of the value; without one this costs a test of a flag.
void ChannelSlider::AnnounceValue()
{
  if (!QAccessible::isActive())
    return;
  QAccessibleValueChangeEvent event(this, Value());
  QAccessible::updateAccessibility(&event);
}

void ChannelSlider::SetValueByUser(int value)
{
  value = std::clamp(value, 0, AxisLimit);
  if (value == Value())
    return;
  Current.Axis[size_t(SliderAxis)] = std::uint8_t(value);
  update();
  AnnounceValue();
  emit ValueChanged();
}

void ChannelSlider::RebuildGradient(double ratio)
{
  // One row is enough: painting stretches it over the nine rows of the bar.
  const int columns = DeviceExtent(GradientWidth, ratio);
  if (Gradient.width() != columns)
    Gradient = QImage(columns, 1, QImage::Format_RGB32);
  Gradient.setDevicePixelRatio(ratio);
  auto* row = reinterpret_cast<QRgb*>(Gradient.scanLine(0));
  ChannelColor channels = Current;
  const bool whole = SameRatio(ratio, 1.0);
  for (int column = 0; column < columns; ++column) {
    // Device column c lies where a pointer at logical x = 4 + c / ratio is reported.
    const int value = whole ? ColumnValue(column) : ValueAtPosition(ArrowMargin + column / ratio);
    channels.Axis[size_t(SliderAxis)] = std::uint8_t(value);
    const ColorRef color = ToColor(SliderSpace, channels);
    row[column] = qRgb(RedOf(color), GreenOf(color), BlueOf(color));
  }
  GradientStale = false;
}

void ChannelSlider::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const double ratio = PaintRatio(painter);
  if (GradientStale || Gradient.isNull() || !SameRatio(Gradient.devicePixelRatio(), ratio))
    RebuildGradient(ratio);
  painter.fillRect(rect(), palette().color(backgroundRole()));
  // Only stretched down the rows; across, one gradient pixel is one device pixel.
  painter.drawImage(QRectF(ArrowMargin, 0, Gradient.width() / ratio, GradientHeight), Gradient);

  // The arrow points up at the column that shows the current value.
  const int tip = ArrowMargin + (AxisLimit == 0 ? 0 : Value() * (GradientWidth - 1) / AxisLimit);
  const QPoint arrow[3] = {QPoint(tip, GradientHeight), QPoint(tip - ArrowMargin, BarHeight),
                           QPoint(tip + ArrowMargin, BarHeight)};
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor arrowColor =
      hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::WindowText);
  painter.setPen(Qt::NoPen);
  painter.setBrush(arrowColor);
  painter.drawPolygon(arrow, 3);

  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

void ChannelSlider::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  SetValueByUser(ValueAtPosition(event->position().x()));
}

void ChannelSlider::mouseMoveEvent(QMouseEvent* event)
{
  if (!(event->buttons() & Qt::LeftButton))
    return QWidget::mouseMoveEvent(event);
  SetValueByUser(ValueAtPosition(event->position().x()));
}

void ChannelSlider::keyPressEvent(QKeyEvent* event)
{
  // The keys of a horizontal QSlider: Up goes up the scale as Right does.
  switch (event->key()) {
  case Qt::Key_Left:
  case Qt::Key_Down:
    SetValueByUser(Value() - 1);
    break;
  case Qt::Key_Right:
  case Qt::Key_Up:
    SetValueByUser(Value() + 1);
    break;
  case Qt::Key_PageDown:
    SetValueByUser(Value() - PageStep);
    break;
  case Qt::Key_PageUp:
    SetValueByUser(Value() + PageStep);
    break;
  case Qt::Key_Home:
    SetValueByUser(0);
    break;
  case Qt::Key_End:
    SetValueByUser(AxisLimit);
    break;
  default:
    QWidget::keyPressEvent(event);
  }
}
