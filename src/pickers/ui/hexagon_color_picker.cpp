#include "pickers/ui/hexagon_color_picker.h"

#include "color/color_names.h"
#include "color/conversions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr QSize PickerSize(285, 313);
constexpr QPointF HexagonCentre(142.5, 120.0);
constexpr double GreyRowY = 248.0;
const double CellWidth = std::sqrt(3.0) * HexagonColorPicker::CellRadius;
constexpr double RowStep = 1.5 * HexagonColorPicker::CellRadius;

QPolygonF CellOutline(QPointF centre, double radius)
{
  // Pointed top and bottom, so the cells tile into a large hexagon with flat sides left and right.
  QPolygonF outline;
  for (int corner = 0; corner < 6; ++corner) {
    const double angle = (60.0 * corner + 30.0) * std::numbers::pi / 180.0;
    outline << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  return outline;
}

QColor ToQColor(ColorRef color)
{
  return {RedOf(color), GreenOf(color), BlueOf(color)};
}

} // namespace

HexagonColorPicker::HexagonColorPicker(const QString& name, QWidget* parent) : QWidget(parent)
{
  InstallOwnAccessibleFactory();
  setObjectName(name);
  setFixedSize(PickerSize);
  setFocusPolicy(Qt::StrongFocus);
  setToolTip(tr("Click a cell to choose its color; the arrow keys move between cells"));

  Slider = new QSlider(Qt::Horizontal, this);
  Slider->setObjectName(QStringLiteral("HexagonBrightness"));
  Slider->setRange(0, 255);
  Slider->setValue(CellBrightness);
  Slider->setPageStep(16);
  Slider->setGeometry(18, 278, 249, 22);
  Slider->setToolTip(tr("Brightness of the hexagon's colors"));
  Slider->setAccessibleName(tr("Brightness"));
  connect(Slider, &QSlider::valueChanged, this, &HexagonColorPicker::BrightnessChanged);

  BuildCells();
  RecolorCells();
  SetSelectedColor(Selected);
  setAccessibleName(tr("Standard colors"));
}

QString HexagonColorPicker::AccessibleCellName(int index) const
{
  if (index < 0 || index >= CellCount())
    return {};
  return ColorNameText(ColorRefToRgb(Cells[size_t(index)].Color));
}

QRect HexagonColorPicker::AccessibleCellRect(int index) const
{
  if (index < 0 || index >= CellCount())
    return {};
  const QPointF centre = Cells[size_t(index)].Centre;
  return QRectF(centre - QPointF(CellRadius, CellRadius), QSizeF(2 * CellRadius, 2 * CellRadius))
      .toAlignedRect();
}

void HexagonColorPicker::focusInEvent(QFocusEvent* event)
{
  QWidget::focusInEvent(event);
  update();
  NotifyAccessibleFocusCell(this, SelectedIndex);
}

void HexagonColorPicker::BuildCells()
{
  for (int r = -Rings; r <= Rings; ++r) {
    for (int q = -Rings; q <= Rings; ++q) {
      const int s = -q - r;
      const int ring = std::max({std::abs(q), std::abs(r), std::abs(s)});
      if (ring > Rings)
        continue;
      Cell cell;
      const QPointF offset(CellWidth * (q + r / 2.0), RowStep * r);
      cell.Centre = HexagonCentre + offset;
      if (ring > 0) {
        // Hue runs counter-clockwise from red on the right, as on the disk and the wheel.
        double degrees = std::atan2(-offset.y(), offset.x()) * 180.0 / std::numbers::pi;
        if (degrees < 0)
          degrees += 360.0;
        cell.Hue = int(RoundHalfEven(degrees)) % 360;
        cell.Saturation = int(RoundHalfEven(ring * 255.0 / Rings));
      }
      Cells.push_back(cell);
    }
  }
  for (int index = 0; index < GreyCount; ++index) {
    Cell cell;
    cell.Centre = QPointF(HexagonCentre.x() + CellWidth * (index - GreyCount / 2), GreyRowY);
    cell.Grey = int(RoundHalfEven(255.0 - index * 255.0 / (GreyCount - 1)));
    Cells.push_back(cell);
  }
}

void HexagonColorPicker::RecolorCells()
{
  for (Cell& cell : Cells) {
    if (cell.Grey >= 0) {
      cell.Color = MakeColorRef(cell.Grey, cell.Grey, cell.Grey);
      continue;
    }
    cell.Color = RgbToColorRef(HsvToRgb(HsvTriple{cell.Hue, cell.Saturation, CellBrightness}));
  }
}

void HexagonColorPicker::SetSelectedColor(ColorRef color)
{
  Selected = color & 0xFFFFFF;
  SelectedIndex = -1;
  for (size_t index = 0; index < Cells.size(); ++index)
    if (Cells[index].Color == Selected) {
      SelectedIndex = int(index);
      break;
    }
  update();
}

int HexagonColorPicker::CellAt(QPointF pos) const
{
  // Cells tile the plane, so the nearest centre owns the point; the corner distance limits it to the
  // cells themselves.
  int best = -1;
  double bestDistance = CellRadius * CellRadius;
  for (size_t index = 0; index < Cells.size(); ++index) {
    const QPointF delta = pos - Cells[index].Centre;
    const double distance = QPointF::dotProduct(delta, delta);
    if (distance <= bestDistance) {
      bestDistance = distance;
      best = int(index);
    }
  }
  return best;
}

void HexagonColorPicker::ChooseCell(int index)
{
  if (index < 0 || index == SelectedIndex)
    return;
  SelectedIndex = index;
  Selected = Cells[size_t(index)].Color;
  update();
  if (QAccessible::isActive()) {
    NotifyAccessibleFocusCell(this, index);
    NotifyAccessibleValue(this, AccessibleCellName(index));
  }
  emit ColorChanged(Selected);
}

int HexagonColorPicker::NeighbourCell(int from, QPointF direction) const
{
  // The nearest cell ahead in that direction; cells off to the side cost more than cells straight ahead.
  int best = -1;
  double bestCost = 0;
  for (size_t index = 0; index < Cells.size(); ++index) {
    const QPointF delta = Cells[index].Centre - Cells[size_t(from)].Centre;
    const double ahead = QPointF::dotProduct(delta, direction);
    if (ahead <= 1.0)
      continue;
    const double aside = std::abs(delta.x() * direction.y() - delta.y() * direction.x());
    const double cost = ahead + 3.0 * aside;
    if (best < 0 || cost < bestCost) {
      best = int(index);
      bestCost = cost;
    }
  }
  return best;
}

void HexagonColorPicker::BrightnessChanged(int value)
{
  CellBrightness = value;
  RecolorCells();
  if (SelectedIndex >= 0 && Cells[size_t(SelectedIndex)].Grey < 0) {
    Selected = Cells[size_t(SelectedIndex)].Color;
    emit ColorChanged(Selected);
  }
  update();
}

void HexagonColorPicker::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor outline = palette().color(QPalette::Mid);
  for (const Cell& cell : Cells) {
    painter.setPen(QPen(outline, 1));
    painter.setBrush(ToQColor(cell.Color));
    painter.drawPolygon(CellOutline(cell.Centre, CellRadius - 0.5));
  }
  if (SelectedIndex >= 0) {
    const Cell& cell = Cells[size_t(SelectedIndex)];
    // A ring that shows on light and dark cells alike: black inside white.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawPolygon(CellOutline(cell.Centre, CellRadius - 0.5));
    painter.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(Qt::black), 1.5));
    painter.drawPolygon(CellOutline(cell.Centre, CellRadius - 0.5));
  }
}

void HexagonColorPicker::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  ChooseCell(CellAt(event->position()));
}

void HexagonColorPicker::mouseMoveEvent(QMouseEvent* event)
{
  if (!(event->buttons() & Qt::LeftButton))
    return QWidget::mouseMoveEvent(event);
  ChooseCell(CellAt(event->position()));
}

void HexagonColorPicker::keyPressEvent(QKeyEvent* event)
{
  QPointF direction;
  switch (event->key()) {
  case Qt::Key_Left:
    direction = QPointF(-1, 0);
    break;
  case Qt::Key_Right:
    direction = QPointF(1, 0);
    break;
  case Qt::Key_Up:
    direction = QPointF(0, -1);
    break;
  case Qt::Key_Down:
    direction = QPointF(0, 1);
    break;
  case Qt::Key_Home:
    ChooseCell(CellAt(HexagonCentre));
    return;
  default:
    return QWidget::keyPressEvent(event);
  }
  // Without a marked cell the keys start from the white centre.
  const int from = SelectedIndex >= 0 ? SelectedIndex : CellAt(HexagonCentre);
  ChooseCell(NeighbourCell(from, direction));
}
