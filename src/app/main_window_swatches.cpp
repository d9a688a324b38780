// The swatches (main color box, corners, quick colors), their context menu and drags, and the one-step
// adjustments of the Adjust menu.
#include "app/main_window.h"
#include "color/adjustments.h"
#include "color/ui/color_swatch.h"
#include "wheel/ui/color_drag.h"
#include "wheel/ui/wheel_widget.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

const std::array<TGetcol::QuickSwatch, 8> TGetcol::QuickSwatches{{
    {"Shape1", 4, 0x0000FF},   // red
    {"Shape3", 33, 0x00FF00},  // lime
    {"Shape4", 62, 0xFF0000},  // blue
    {"Shape2", 92, 0x00FFFF},  // yellow
    {"Shape6", 121, 0xFF00FF}, // fuchsia
    {"Shape5", 151, 0xFFFF00}, // aqua
    {"Shape8", 180, 0x000000}, // black
    {"Shape7", 210, 0xFFFFFF}, // white
}};

void TGetcol::ConnectSwatch(ColorSwatch* swatch)
{
  connect(swatch, &ColorSwatch::Pressed, this,
          [this, swatch](Qt::MouseButton button, QPoint pos) { SwatchPress(swatch, button, pos); });
  connect(swatch, &ColorSwatch::Moved, this, [this, swatch](QPoint pos) { SwatchMove(swatch, pos); });
  connect(swatch, &ColorSwatch::Released, this,
          [this, swatch](Qt::MouseButton button, QPoint pos) { SwatchRelease(swatch, button, pos); });
}

// A left press only arms the drag detection: moving past the system's drag distance starts a color
// drag, releasing before that selects the swatch's color.
void TGetcol::SwatchPress(ColorSwatch* swatch, Qt::MouseButton button, QPoint pos)
{
  if (button != Qt::LeftButton)
    return;
  PressedSwatch = swatch;
  PressPoint = pos;
  ShapeDragActive = false;
}

void TGetcol::SwatchMove(ColorSwatch* swatch, QPoint pos)
{
  if (PressedSwatch != swatch || !(QApplication::mouseButtons() & Qt::LeftButton))
    return;
  if ((pos - PressPoint).manhattanLength() < QApplication::startDragDistance())
    return;
  PressedSwatch = nullptr;
  ShapeDragActive = true;
  BeginColorDrag(swatch->Color());
  // The drag ran to its end inside BeginColorDrag; the release it swallowed must not select.
  ShapeDragActive = false;
}

void TGetcol::SwatchRelease(ColorSwatch* swatch, Qt::MouseButton button, QPoint)
{
  const bool wasPressed = PressedSwatch == swatch;
  if (button == Qt::LeftButton)
    PressedSwatch = nullptr;

  if (button == Qt::RightButton) {
    OpenColorContextMenu(swatch->Color(), QCursor::pos(), swatch == icShow);
    return;
  }
  // The main color box reacts to the left button only (a click sets the main color to itself).
  if (swatch == icShow && button != Qt::LeftButton)
    return;
  if (button != Qt::LeftButton && button != Qt::MiddleButton)
    return;
  if (ShapeDragActive || (button == Qt::LeftButton && !wasPressed))
    return;
  SetMainColor(swatch->Color());
}

void TGetcol::BeginColorDrag(ColorRef color)
{
  DragColor = color;
  // The wheel keeps the color of the last drag for a drag begun outside its rings.
  if (PaintBox)
    PaintBox->SetDragColor(color);
  RunColorDrag(color);
}

// Every color drag of the window, from the wheel or a swatch, has the wheel as its source.
void TGetcol::RunColorDrag(ColorRef color)
{
  if (Hooks.StartColorDrag)
    Hooks.StartColorDrag(color);
  else
    StartColorDrag(DragSource(), color);
}

// Drops on the main color box: every color drag of this window has the wheel as its source and carries
// its color in DragColor. Anything else (another program, a text dragged out of one of the window's
// fields) is read from its data, so a stale DragColor never lands through a drag that carried no color.
bool TGetcol::eventFilter(QObject* watched, QEvent* event)
{
  // DragColor may have been set by another drag source (the favorites tree) since the wheel's last
  // drag: a wheel drag begun outside the rings carries whatever DragColor holds now.
  if (PaintBox && watched == PaintBox && event->type() == QEvent::MouseButtonPress)
    PaintBox->SetDragColor(DragColor);
  if (watched != icShow)
    return QMainWindow::eventFilter(watched, event);
  switch (event->type()) {
  case QEvent::DragEnter:
  case QEvent::DragMove: {
    auto* drag = static_cast<QDragMoveEvent*>(event);
    const bool colorDrag = drag->source() != nullptr && drag->source() == DragSource();
    if (colorDrag || ColorFromMimeData(drag->mimeData()))
      drag->acceptProposedAction();
    else
      drag->ignore();
    return true;
  }
  case QEvent::Drop: {
    auto* drop = static_cast<QDropEvent*>(event);
    std::optional<ColorRef> color;
    if (drop->source() != nullptr && drop->source() == DragSource())
      color = DragColor;
    else
      color = ColorFromMimeData(drop->mimeData());
    if (!color)
      return true;
    drop->acceptProposedAction();
    SetMainColor(*color);
    return true;
  }
  default:
    return QMainWindow::eventFilter(watched, event);
  }
}

void TGetcol::BuildColorContextMenu()
{
  CPopupMenu = new QMenu(this);
  CPopupMenu->setObjectName(QStringLiteral("CPopupMenu"));
  TBXItem40 = CPopupMenu->addAction(QStringLiteral("Set as Main Color"));
  TBXItem40->setObjectName(QStringLiteral("TBXItem40"));
  QFont bold = TBXItem40->font();
  bold.setBold(true);
  TBXItem40->setFont(bold);
  CPopupMenu->setDefaultAction(TBXItem40);
  CPopupCopyMenu = CPopupMenu->addMenu(QStringLiteral("Copy to Clipboard"));
  CPopupCopyMenu->setObjectName(QStringLiteral("CPopupCopyMenu"));

  connect(TBXItem40, &QAction::triggered, this, [this] { SetMainColor(PendingCopyColor); });
  connect(CPopupMenu, &QMenu::aboutToShow, this, [this] {
    // Whatever opened the menu, its copy command now copies the armed color.
    PendingCopySource = ColorContextMenuCopySource;
    WheelDragActive = false;
    ShapeDragActive = false;
  });
  connect(CPopupMenu, &QMenu::aboutToHide, this, [this] { TBXItem40->setVisible(true); });
}

void TGetcol::OpenColorContextMenu(ColorRef color, QPoint globalPos, bool fromMainColorBox)
{
  PendingCopyColor = color;
  // The main color box offers only copying: setting the main color to itself would change nothing.
  TBXItem40->setVisible(!fromMainColorBox);
  CPopupMenu->popup(globalPos);
}

void TGetcol::MakeWebsafe()
{
  SetMainColor(WebsafeColor(MainColorRef()));
}

void TGetcol::MakeGrey()
{
  SetMainColor(GreyColor(MainColorRef()));
}

void TGetcol::RandomColor()
{
  SetMainColor(RandomColorRef());
}
