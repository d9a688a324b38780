#include "wheel/ui/wheel_widget.h"

#include "color/color_names.h"
#include "support/picture_ratio.h"
#include "wheel/wheel_geometry.h"
#include "wheel/wheel_renderer.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

/// The logical pixel under the pointer. On a scaled screen positions have fractions; a pointer belongs
/// to the pixel that contains it, so each device pixel hits what it shows.
QPoint PixelOf(const QMouseEvent* event)
{
  const QPointF position = event->position();
  return {int(std::floor(position.x())), int(std::floor(position.y()))};
}

/// The outline of index 1..16 as a click finds it: the ring between its hit radii, or a quarter.
QPainterPath IndexOutline(int index)
{
  const QPointF centre(WheelCenter);
  const double middle = WheelIndexMiddleAngle(index);
  QPainterPath path;
  if (index >= 13) {
    const QRectF outer(centre - QPointF(50, 50), QSizeF(100, 100));
    path.moveTo(centre);
    path.arcTo(outer, middle - 45.0, 90.0);
    path.closeSubpath();
    return path;
  }
  const QRectF outer(centre - QPointF(109, 109), QSizeF(218, 218));
  const QRectF inner(centre - QPointF(73, 73), QSizeF(146, 146));
  path.arcMoveTo(outer, middle - 15.0);
  path.arcTo(outer, middle - 15.0, 30.0);
  path.arcTo(inner, middle + 15.0, -30.0);
  path.closeSubpath();
  return path;
}

} // namespace

WheelWidget::WheelWidget(QWidget* parent) : QWidget(parent)
{
  InstallOwnAccessibleFactory();
  setObjectName(QStringLiteral("PaintBox"));
  setFixedSize(WheelWidth, WheelHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The wheel opens its own menu on a right click over a color; the window's menu must not appear
  // over the disc or the checkerboard instead.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Color wheel"));
  setAccessibleDescription(tr("Left and Right go round, Down goes in to the inner quarters and Up out to "
                              "the ring; Enter takes the color; S changes the color scheme"));

  auto* lockPanel = new QWidget(this);
  lockPanel->setObjectName(QStringLiteral("LockPanel"));
  lockPanel->setGeometry(0, 0, 56, 20);
  lockPanel->setAutoFillBackground(true);
  QPalette panelPalette = lockPanel->palette();
  panelPalette.setColor(QPalette::Window, Qt::white);
  panelPalette.setColor(QPalette::WindowText, Qt::black);
  // The panel is white in every theme, so its check box is drawn light even under a dark theme.
  panelPalette.setColor(QPalette::Base, Qt::white);
  panelPalette.setColor(QPalette::Text, Qt::black);
  panelPalette.setColor(QPalette::Button, QColor(0xF0, 0xF0, 0xF0));
  lockPanel->setPalette(panelPalette);

  Lock = new QCheckBox(tr("Lock"), lockPanel);
  Lock->setObjectName(QStringLiteral("cbLock"));
  QFont boldFont = Lock->font();
  boldFont.setBold(true);
  Lock->setFont(boldFont);
  // A longer caption widens the box and its white panel.
  QStyle* style = Lock->style();
  const int captionWidth = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, Lock) +
                           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, Lock) +
                           Lock->fontMetrics().horizontalAdvance(Lock->text()) + 2;
  Lock->setGeometry(3, 1, std::max(53, captionWidth), 18);
  lockPanel->resize(Lock->geometry().right() + 1, lockPanel->height());
  Lock->setPalette(panelPalette);
  Ratio = ValidPictureRatio(devicePixelRatioF());
}

void WheelWidget::DrawWheel(ColorRef color)
{
  if (IsLocked())
    return;
  DrawnColors = ComputeSchemeColors(color);
  DrawnScheme = Scheme;
  PictureStale = true;
  update();
  AnnounceFocus();
}

const QImage& WheelWidget::Picture() const
{
  if (PictureStale) {
    PictureStale = false;
    RenderWheel(WheelImage, DrawnColors, DrawnScheme, Ratio);
  }
  return WheelImage;
}

void WheelWidget::ChooseScheme(int kind, ColorRef shownColor)
{
  SetSchemeKind(kind);
  DrawWheel(shownColor);
}

ColorRef WheelWidget::SchemeColor(int index) const
{
  if (index < 1 || index > int(DrawnColors.size()))
    return 0;
  return DrawnColors[std::size_t(index - 1)];
}

bool WheelWidget::IsLocked() const
{
  return Lock->isChecked();
}

void WheelWidget::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const double ratio = PaintRatio(painter);
  if (!SameRatio(ratio, Ratio)) {
    // Another screen density (or a rendering into a picture of another ratio): the same wheel again, also
    // while locked, since it shows the same colors.
    Ratio = ratio;
    if (!WheelImage.isNull())
      PictureStale = true;
  }
  const QImage& picture = Picture();
  if (picture.isNull())
    painter.fillRect(rect(), palette().color(QPalette::Window));
  else
    painter.drawImage(QPointF(0, 0), picture);
  if (hasFocus()) {
    // The focus color's outline, white under a dashed black line, so it shows on any color.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QPainterPath outline = IndexOutline(Focused);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawPath(outline);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawPath(outline);
  }
}

void WheelWidget::mousePressEvent(QMouseEvent* event)
{
  const QPoint pos = PixelOf(event);
  MousePos = pos;
  PressPos = pos;
  if (event->button() == Qt::LeftButton) {
    LeftHeld = true;
    PressSpent = false;
    return;
  }
  // Other buttons arm the color under the press for the next copy; the right button's menu opens on
  // release.
  const WheelHit hit = WheelHitTest(pos.x(), pos.y());
  MenuColor.reset();
  if (!hit.IsIndex())
    return;
  MenuColor = SchemeColor(hit.Index);
  emit CopyArmRequested(*MenuColor);
}

void WheelWidget::mouseMoveEvent(QMouseEvent* event)
{
  MousePos = PixelOf(event);
  if (!LeftHeld || PressSpent || !(event->buttons() & Qt::LeftButton))
    return;
  if ((MousePos - PressPos).manhattanLength() < QApplication::startDragDistance())
    return;
  BeginDrag();
}

void WheelWidget::BeginDrag()
{
  PressSpent = true;
  const WheelHit hit = WheelHitTest(PressPos.x(), PressPos.y());
  if (hit.Kind == WheelHitKind::Boundary)
    return;
  std::optional<ColorRef> color;
  if (hit.IsIndex())
    color = SchemeColor(hit.Index);
  emit DragRequested(color);
  // The drag consumed the release; this press is over.
  LeftHeld = false;
}

void WheelWidget::mouseReleaseEvent(QMouseEvent* event)
{
  MousePos = PixelOf(event);
  if (event->button() == Qt::LeftButton) {
    const bool select = LeftHeld && !PressSpent;
    LeftHeld = false;
    if (!select)
      return;
    // The click takes the segment that was pressed, not the one under the release.
    const WheelHit hit = WheelHitTest(PressPos.x(), PressPos.y());
    if (hit.IsIndex())
      TakeIndex(hit.Index);
    return;
  }
  if (event->button() == Qt::RightButton && MenuColor) {
    const ColorRef color = *MenuColor;
    MenuColor.reset();
    emit ContextMenuRequested(color, event->globalPosition().toPoint());
  }
}

void WheelWidget::TakeIndex(int index)
{
  const ColorRef color = SchemeColor(index);
  SetFocusIndex(index);
  emit ColorClicked(color);
  // Drawn again around the color just taken, the wheel shows it in segment 1: the focus goes with it.
  if (!IsLocked() && SchemeColor(1) == color)
    SetFocusIndex(1);
}

void WheelWidget::SetFocusIndex(int index)
{
  if (index < 1 || index > 16 || index == Focused)
    return;
  Focused = index;
  update();
  AnnounceFocus();
}

void WheelWidget::AnnounceFocus()
{
  if (!QAccessible::isActive() || !hasFocus())
    return;
  NotifyAccessibleFocusCell(this, Focused - 1);
  NotifyAccessibleValue(this, AccessibleCellName(Focused - 1));
}

void WheelWidget::keyPressEvent(QKeyEvent* event)
{
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const auto step = [this](WheelStep direction) { SetFocusIndex(WheelStepFrom(Focused, direction)); };
  const bool menuKey =
      event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
  if (menuKey) {
    const ColorRef color = SchemeColor(Focused);
    emit CopyArmRequested(color);
    emit ContextMenuRequested(color, mapToGlobal(WheelIndexCentre(Focused)));
    return;
  }
  if (event->key() == Qt::Key_S && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
    emit SchemeStepRequested(NextShownScheme(Scheme, modifiers == Qt::NoModifier));
    return;
  }
  if (modifiers != Qt::NoModifier)
    return QWidget::keyPressEvent(event);
  switch (event->key()) {
  case Qt::Key_Left:
    step(WheelStep::CounterClockwise);
    return;
  case Qt::Key_Right:
    step(WheelStep::Clockwise);
    return;
  case Qt::Key_Up:
    step(WheelStep::Outward);
    return;
  case Qt::Key_Down:
    step(WheelStep::Inward);
    return;
  case Qt::Key_Home:
    SetFocusIndex(1);
    return;
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Space:
    TakeIndex(Focused);
    return;
  default:
    QWidget::keyPressEvent(event);
  }
}

void WheelWidget::focusInEvent(QFocusEvent* event)
{
  QWidget::focusInEvent(event);
  update();
  AnnounceFocus();
}

void WheelWidget::focusOutEvent(QFocusEvent* event)
{
  QWidget::focusOutEvent(event);
  update();
}

QString WheelWidget::AccessibleCellName(int index) const
{
  return ColorNameText(ColorRefToRgb(SchemeColor(index + 1)));
}

QString WheelWidget::AccessibleCellDescription(int index) const
{
  switch (index + 1) {
  case 13:
    return tr("Inner quarter, upper left: the color darker");
  case 14:
    return tr("Inner quarter, lower left: the complement lighter");
  case 15:
    return tr("Inner quarter, lower right: the complement darker");
  case 16:
    return tr("Inner quarter, upper right: the color lighter");
  default:
    return tr("Ring segment %1 of 12").arg(index + 1);
  }
}

QRect WheelWidget::AccessibleCellRect(int index) const
{
  return WheelIndexBounds(index + 1);
}

void WheelWidget::AccessiblePressCell(int index)
{
  if (index >= 0 && index < 16)
    TakeIndex(index + 1);
}
