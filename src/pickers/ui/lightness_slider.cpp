#include "pickers/ui/lightness_slider.h"

#include "support/picture_ratio.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxLightness = 240;
constexpr int PageStep = 10;

} // namespace

LightnessSlider::LightnessSlider(const QString& name, QSize size, QWidget* parent) : QWidget(parent)
{
  InstallOwnAccessibleFactory();
  setObjectName(name);
  setFixedSize(size);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setToolTip(tr("Lightness"));
  Current.Axis = {160, 120, 0};
  setAccessibleName(tr("Lightness"));
}

int LightnessSlider::AccessibleMaximum() const
{
  return MaxLightness;
}

void LightnessSlider::SetChannels(ChannelColor channels)
{
  if (channels == Current)
    return;
  if (channels.Axis[0] != Current.Axis[0] || channels.Axis[2] != Current.Axis[2])
    GradientStale = true;
  Current = channels;
  update();
}

int LightnessSlider::LightnessAtX(int x) const
{
  const int span = std::max(1, GradientWidth() - 1);
  const int offset = std::clamp(x - ArrowWidth, 0, span);
  return (offset * MaxLightness + span / 2) / span;
}

int LightnessSlider::LightnessAtPosition(double x) const
{
  if (!std::isfinite(x))
    return 0;
  if (x == std::floor(x))
    return LightnessAtX(int(x));
  const double span = std::max(1, GradientWidth() - 1);
  const double offset = std::clamp(x - ArrowWidth, 0.0, span);
  return int(std::floor(offset * MaxLightness / span + 0.5));
}

int LightnessSlider::XOfLightness(int lightness) const
{
  const int span = std::max(1, GradientWidth() - 1);
  return ArrowWidth + (std::clamp(lightness, 0, MaxLightness) * span + MaxLightness / 2) / MaxLightness;
}

void LightnessSlider::SetLightnessByUser(int lightness)
{
  lightness = std::clamp(lightness, 0, MaxLightness);
  if (lightness == Lightness())
    return;
  Current.Axis[LightnessAxis] = std::uint8_t(lightness);
  update();
  NotifyAccessibleValue(this, lightness);
  emit ValueChanged();
}

void LightnessSlider::RebuildGradient(double ratio)
{
  const int columns = std::max(1, DeviceExtent(GradientWidth(), ratio));
  if (Gradient.width() != columns)
    Gradient = QImage(columns, 1, QImage::Format_RGB32);
  Gradient.setDevicePixelRatio(ratio);
  auto* row = reinterpret_cast<QRgb*>(Gradient.scanLine(0));
  ChannelColor channels = Current;
  for (int column = 0; column < columns; ++column) {
    // Device column c lies where a pointer at logical x = ArrowWidth + c / ratio is reported.
    channels.Axis[LightnessAxis] = std::uint8_t(LightnessAtPosition(ArrowWidth + column / ratio));
    const ColorRef color = ToColor(ChannelSpace::Hls, channels);
    row[column] = qRgb(RedOf(color), GreenOf(color), BlueOf(color));
  }
  GradientStale = false;
}

void LightnessSlider::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const double ratio = PaintRatio(painter);
  if (GradientStale || Gradient.isNull() || !SameRatio(Gradient.devicePixelRatio(), ratio))
    RebuildGradient(ratio);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  const int barHeight = height() - ArrowWidth;
  painter.drawImage(QRectF(ArrowWidth, 0, Gradient.width() / ratio, barHeight), Gradient);

  const int tip = XOfLightness(Lightness());
  const QPoint arrow[3] = {QPoint(tip, barHeight), QPoint(tip - ArrowWidth, height()),
                           QPoint(tip + ArrowWidth, height())};
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::WindowText));
  painter.drawPolygon(arrow, 3);
}

void LightnessSlider::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  SetLightnessByUser(LightnessAtPosition(event->position().x()));
}

void LightnessSlider::mouseMoveEvent(QMouseEvent* event)
{
  if (!(event->buttons() & Qt::LeftButton))
    return QWidget::mouseMoveEvent(event);
  SetLightnessByUser(LightnessAtPosition(event->position().x()));
}

void LightnessSlider::keyPressEvent(QKeyEvent* event)
{
  switch (event->key()) {
  case Qt::Key_Left:
  case Qt::Key_Down:
    SetLightnessByUser(Lightness() - 1);
    break;
  case Qt::Key_Right:
  case Qt::Key_Up:
    SetLightnessByUser(Lightness() + 1);
    break;
  case Qt::Key_PageDown:
    SetLightnessByUser(Lightness() - PageStep);
    break;
  case Qt::Key_PageUp:
    SetLightnessByUser(Lightness() + PageStep);
    break;
  case Qt::Key_Home:
    SetLightnessByUser(0);
    break;
  case Qt::Key_End:
    SetLightnessByUser(MaxLightness);
    break;
  default:
    QWidget::keyPressEvent(event);
  }
}
