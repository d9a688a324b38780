// The status bar's panels.
#include "app/status_panels.h"

#include "color/color_names.h"
#include "color/color_text.h"
#include "color/ui/channel_editor_tab.h"

#include <QLabel>
#include <QStatusBar>
#include <algorithm>

namespace {
QLabel* MakeStatusPanel(const QString& name, Qt::Alignment alignment, int width, QWidget* parent)
{
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(alignment);
  if (width > 0)
    label->setFixedWidth(width);
  return label;
}
} // namespace

StatusPanels::StatusPanels(QStatusBar* bar) : QObject(bar)
{

  StatusMainColor = MakeStatusPanel(QStringLiteral("StatusMainColor"), Qt::AlignCenter, 100, bar);
  StatusMainColor->setFrameShape(QFrame::Panel);
  StatusMainColor->setFrameShadow(QFrame::Sunken);
  auto* statusHash =
      MakeStatusPanel(QStringLiteral("StatusHash"), Qt::AlignRight | Qt::AlignVCenter, 10, bar);
  statusHash->setText(QStringLiteral("#"));

  Hex = new RefreshedLineEdit(QStringLiteral("Hex"), bar);
  Hex->setAccessibleName(tr("Hex"));
  Hex->setFixedSize(50, 20);
  Hex->setAlignment(Qt::AlignCenter);
  Hex->setMaxLength(6);
  Hex->setValidator(new UpperHexValidator(6, Hex));
  Hex->setTextMargins(0, 0, 0, 0);
  QPalette hexPalette = Hex->palette();
  hexPalette.setColor(QPalette::Base, QColor(0xF0, 0xEF, 0xEC));
  Hex->setPalette(hexPalette);

  StatusPointerColor = MakeStatusPanel(QStringLiteral("StatusPointerColor"), Qt::AlignCenter, 100, bar);
  StatusPointerColor->setFrameShape(QFrame::Panel);
  StatusPointerColor->setFrameShadow(QFrame::Sunken);
  StatusRest = MakeStatusPanel(QStringLiteral("StatusRest"), Qt::AlignLeft | Qt::AlignVCenter, 0, bar);
  StatusRest->setFrameShape(QFrame::Panel);
  StatusRest->setFrameShadow(QFrame::Sunken);
  StatusRest->setAccessibleName(tr("Color name"));

  bar->addWidget(StatusMainColor);
  bar->addWidget(statusHash);
  bar->addWidget(Hex);
  bar->addWidget(StatusPointerColor);
  bar->addWidget(StatusRest, 1);

  FitHexField();
  // Only the user's own edits count (typing, paste, cut); the refresh's writes do not come back here.
  connect(Hex, &QLineEdit::textEdited, this, [this] {
    const QString text = Hex->text();
    if (text.size() != 6 || !Hex->hasFocus())
      return;
    if (const auto color = ParseHexColorText(text))
      emit HexColorEntered(*color);
  });
}

void StatusPanels::ShowHexText(const QString& hexText, ColorRef color)
{
  Hex->ShowRefreshed(hexText);
  // The name is made again only when the color changes.
  if (NamedColor == color)
    return;
  NamedColor = color;
  const RgbTriple rgb = ColorRefToRgb(color);
  StatusRest->setText(tr("%1 (%2)").arg(ColorNamePhrase(rgb), DescribeColor(rgb)));
}

void StatusPanels::ShowStatusText(const QString& statusText)
{
  if (StatusMainColor->text() != statusText)
    StatusMainColor->setText(statusText);
}

void StatusPanels::ShowPointerColor(const QString& text)
{
  StatusPointerColor->setText(text);
}

// The status bar's hex field is 50 pixels wide: the frame of the style and the line edit's own side
// margins leave too little of it for six digits of the window's font, and the field would scroll its
// first digit out of sight. It gets a one-pixel border and no inner margin (the glyphs' own side
// bearings keep the digits off the border); should six of the widest digit still not fit, the digits
// move closer together and then the font shrinks, until they do.
void StatusPanels::FitHexField()
{
  Hex->setStyleSheet(
      QStringLiteral("QLineEdit { border: 1px solid #9A9A9A; padding: 0px; background: #F0EFEC; }"));
  constexpr int BorderWidth = 1;
  constexpr int LineEditSideMargin = 2; // QLineEdit's fixed margin inside its contents
  Hex->setTextMargins(-LineEditSideMargin, 0, -LineEditSideMargin, 0);
  const qreal room = Hex->width() - 2 * BorderWidth;

  const QString digits = QStringLiteral("0123456789ABCDEF");
  const auto widestSix = [&digits](const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QChar digit : digits)
      widest = std::max(widest, metrics.horizontalAdvance(QString(6, digit)));
    return widest;
  };
  QFont font = Hex->font();
  for (int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : 11; pixelSize >= 8; --pixelSize) {
    font.setPixelSize(pixelSize);
    for (const qreal spacing : {0.0, -0.5, -1.0}) {
      font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
      if (widestSix(font) <= room) {
        Hex->setFont(font);
        return;
      }
    }
  }
  Hex->setFont(font);
}
