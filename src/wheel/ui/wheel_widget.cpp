#include "wheel/ui/wheel_widget.h"

#include "support/picture_ratio.h"
#include "wheel/wheel_geometry.h"
#include "wheel/wheel_renderer.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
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

} // namespace

WheelWidget::WheelWidget(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("PaintBox"));
  setFixedSize(WheelWidth, WheelHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The wheel opens its own menu on a right click over a color; the window's menu must not appear
  // over the disc or the checkerboard instead.
  setContextMenuPolicy(Qt::PreventContextMenu);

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
      emit ColorClicked(SchemeColor(hit.Index));
    return;
  }
  if (event->button() == Qt::RightButton && MenuColor) {
    const ColorRef color = *MenuColor;
    MenuColor.reset();
    emit ContextMenuRequested(color, event->globalPosition().toPoint());
  }
}
