#include "app/dock_title_bar.h"

#include <QDockWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr int ButtonSize = 13;
constexpr int BarWidth = 14;
constexpr int Margin = 1;
constexpr int MinimumPixelSize = 7;

} // namespace

DockTitleBar::DockTitleBar(QDockWidget* dock)
    : QWidget(dock), Dock(dock), CloseButton(new QToolButton(this)), FloatButton(new QToolButton(this))
{
  setObjectName(dock->objectName() + QStringLiteral("Title"));
  // Style sheets may give the bar a background; QWidget subclasses only paint one when asked to.
  setAttribute(Qt::WA_StyledBackground, true);
  const struct
  {
    QToolButton* Button;
    const char* Name;
    QStyle::StandardPixmap Icon;
    const char* Tip;
  } buttons[] = {
      {CloseButton, "qt_dockwidget_closebutton", QStyle::SP_TitleBarCloseButton, QT_TR_NOOP("Close")},
      {FloatButton, "qt_dockwidget_floatbutton", QStyle::SP_TitleBarNormalButton, QT_TR_NOOP("Float")},
  };
  for (const auto& entry : buttons) {
    entry.Button->setObjectName(QLatin1String(entry.Name));
    entry.Button->setIcon(style()->standardIcon(entry.Icon, nullptr, this));
    entry.Button->setIconSize(QSize(9, 9));
    entry.Button->setToolTip(tr(entry.Tip));
    // The buttons show only a picture: a reader says what the tool tip says.
    entry.Button->setAccessibleName(entry.Button->toolTip());
    entry.Button->setAutoRaise(true);
    entry.Button->setFocusPolicy(Qt::NoFocus);
    entry.Button->setFixedSize(ButtonSize, ButtonSize);
  }
  CloseButton->move(Margin, Margin);
  FloatButton->move(Margin, Margin + ButtonSize);
  connect(CloseButton, &QToolButton::clicked, Dock, &QDockWidget::close);
  connect(FloatButton, &QToolButton::clicked, Dock, [this] { Dock->setFloating(!Dock->isFloating()); });
  connect(Dock, &QDockWidget::featuresChanged, this, [this] { UpdateButtons(); });
  connect(Dock, &QDockWidget::windowTitleChanged, this, [this] { update(); });
  UpdateButtons();
}

void DockTitleBar::UpdateButtons()
{
  CloseButton->setVisible(Dock->features().testFlag(QDockWidget::DockWidgetClosable));
  FloatButton->setVisible(Dock->features().testFlag(QDockWidget::DockWidgetFloatable));
}

QSize DockTitleBar::sizeHint() const
{
  return {BarWidth, 2 * (ButtonSize + Margin) + QFontMetrics(font()).horizontalAdvance(Dock->windowTitle())};
}

QSize DockTitleBar::minimumSizeHint() const
{
  return {BarWidth, 2 * (ButtonSize + Margin)};
}

QRect DockTitleBar::CaptionRect() const
{
  const int top = FloatButton->isVisible()   ? FloatButton->geometry().bottom() + 1
                  : CloseButton->isVisible() ? CloseButton->geometry().bottom() + 1
                                             : 0;
  // In the bar's own coordinates; the caption runs along the height.
  return QRect(0, top + Margin, width(), std::max(0, height() - top - 2 * Margin));
}

QFont DockTitleBar::CaptionFont() const
{
  QFont caption = font();
  const int room = CaptionRect().height();
  const int start = caption.pixelSize() > 0 ? caption.pixelSize() : QFontMetrics(caption).height() - 3;
  for (int pixelSize = std::max(start, MinimumPixelSize); pixelSize >= MinimumPixelSize; --pixelSize) {
    caption.setPixelSize(pixelSize);
    // Whole pixels round the text's width down; a pixel to spare keeps the caption from being elided.
    if (QFontMetricsF(caption).horizontalAdvance(Dock->windowTitle()) + 1 <= room)
      break;
  }
  return caption;
}

void DockTitleBar::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  QStyleOption option;
  option.initFrom(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

  const QRect area = CaptionRect();
  const QFont caption = CaptionFont();
  const QFontMetrics metrics(caption);
  const QString text = metrics.elidedText(Dock->windowTitle(), Qt::ElideRight, area.height());
  painter.setFont(caption);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  // Bottom to top, as vertical captions read: turn the painter and lay the text out along the height.
  painter.translate(area.left(), area.bottom() + 1);
  painter.rotate(-90);
  painter.drawText(QRect(0, 0, area.height(), area.width()), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void DockTitleBar::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::StyleChange) {
    CloseButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    FloatButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton, nullptr, this));
  }
  QWidget::changeEvent(event);
}
