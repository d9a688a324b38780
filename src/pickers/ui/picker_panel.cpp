#include "pickers/ui/picker_panel.h"

#include "pickers/magnifier.h"
#include "pickers/ui/color_box.h"
#include "pickers/ui/picture_view.h"

#include <QLabel>

namespace {

const QColor PanelGrey(0x80, 0x80, 0x80);
/// What the magnifier shows for pixels beyond the photograph's edge.
constexpr QRgb BeyondTheEdge = 0xFF000000;

} // namespace

PickerPanel::PickerPanel(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("HColor"));
  setFixedSize(PanelWidth, PanelHeight);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAutoFillBackground(true);
  QPalette colors = palette();
  colors.setColor(QPalette::Window, PanelGrey);
  colors.setColor(QPalette::WindowText, Qt::white);
  setPalette(colors);

  SView = new PictureView(QStringLiteral("SView"), QSize(MagnifierWidth, MagnifierHeight), this);
  SView->move(0, 0);
  QImage magnified(MagnifierWidth, MagnifierHeight, QImage::Format_RGB32);
  magnified.fill(PanelGrey);
  SView->SetPicture(magnified);
  cc = new ColorBox(QStringLiteral("cc"), this);
  cc->setGeometry(76, 1, 36, 28);
  oc = new ColorBox(QStringLiteral("oc"), this);
  oc->setGeometry(76, 28, 36, 28);

  PanelLabel = new QLabel(this);
  PanelLabel->setObjectName(QStringLiteral("PanelLabel"));
  PanelLabel->setGeometry(0, 56, PanelWidth, 20);
  PanelLabel->setAlignment(Qt::AlignCenter);
  PanelLabel->setFrameShape(QFrame::Box);
  PanelLabel->setLineWidth(1);
  QFont font = PanelLabel->font();
  font.setPixelSize(9);
  PanelLabel->setFont(font);

  for (QWidget* child : findChildren<QWidget*>())
    child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PickerPanel::ShowPixel(const QImage& picture, QPoint pixel)
{
  DrawMagnifier(SView->EditPicture(), picture, pixel, BeyondTheEdge);
  const std::optional<ColorRef> color = PictureColorAt(picture, pixel);
  const ColorRef shown = color.value_or(0);
  cc->SetColor(shown);
  PanelLabel->setText(PixelLabelText(shown));
}

void PickerPanel::SetOldColor(ColorRef color)
{
  oc->SetColor(color);
}

const QImage& PickerPanel::Magnified() const
{
  return SView->Picture();
}

ColorRef PickerPanel::CurrentColor() const
{
  return cc->Color();
}

ColorRef PickerPanel::OldColor() const
{
  return oc->Color();
}

QString PickerPanel::LabelText() const
{
  return PanelLabel->text();
}
