#include "color/ui/channel_editor_tab.h"

#include "color/channel_fields.h"
#include "color/ui/channel_slider.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

QValidator::State UpperHexValidator::validate(QString& input, int&) const
{
  if (input.size() > MaxLength)
    return Invalid;
  for (const QChar character : input) {
    const char16_t code = character.unicode();
    if (!((code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'f') || (code >= u'A' && code <= u'F')))
      return Invalid;
  }
  input = input.toUpper();
  return Acceptable;
}

QValidator::State DigitsValidator::validate(QString& input, int&) const
{
  if (input.size() > MaxLength)
    return Invalid;
  for (const QChar character : input)
    if (character < u'0' || character > u'9')
      return Invalid;
  return Acceptable;
}

RefreshedLineEdit::RefreshedLineEdit(const QString& name, QWidget* parent) : QLineEdit(parent)
{
  setObjectName(name);
}

void RefreshedLineEdit::ShowRefreshed(const QString& text)
{
  LastRefreshed = text;
  if (this->text() != text)
    setText(text);
}

void RefreshedLineEdit::keyPressEvent(QKeyEvent* event)
{
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Giving back the refreshed text must not apply it again: it already is the main color.
    const QSignalBlocker blocker(this);
    setText(LastRefreshed);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

const std::array<ChannelEditorModel, 5>& ChannelEditorModels()
{
  static const std::array<ChannelEditorModel, 5> models{{
      {ChannelSpace::Rgb,
       "RGB",
       {"R:", "G:", "B:"},
       {"rn", "gn", "bn"},
       {"rd", "gd", "bd"},
       {"rh", "gh", "bh"},
       "JvXPButton2",
       "JvXPButton3",
       {QT_TRANSLATE_NOOP("ChannelEditorTab", "Red"), QT_TRANSLATE_NOOP("ChannelEditorTab", "Green"),
        QT_TRANSLATE_NOOP("ChannelEditorTab", "Blue")}},
      {ChannelSpace::Cmy,
       "CMY",
       {"C:", "M:", "Y:"},
       {"cn", "mn", "yn"},
       {"ccd", "mmd", "yyd"},
       {"cch", "mmh", "yyh"},
       "JvXPButton7",
       "JvXPButton8",
       {QT_TRANSLATE_NOOP("ChannelEditorTab", "Cyan"), QT_TRANSLATE_NOOP("ChannelEditorTab", "Magenta"),
        QT_TRANSLATE_NOOP("ChannelEditorTab", "Yellow")}},
      {ChannelSpace::Hsv,
       "HSV",
       {"H:", "S:", "V:"},
       {"hvn", "svn", "vvn"},
       {"hvd", "svd", "vvd"},
       {"hvh", "svh", "vvh"},
       "JvXPButton1",
       "JvXPButton4",
       {QT_TRANSLATE_NOOP("ChannelEditorTab", "Hue"), QT_TRANSLATE_NOOP("ChannelEditorTab", "Saturation"),
        QT_TRANSLATE_NOOP("ChannelEditorTab", "Value")}},
      {ChannelSpace::Hls,
       "HSL",
       {"H:", "S:", "L:"},
       {"hln", "sln", "lln"},
       {"hld", "sld", "lld"},
       {"hlh", "slh", "llh"},
       "JvXPButton5",
       "JvXPButton6",
       {QT_TRANSLATE_NOOP("ChannelEditorTab", "Hue"), QT_TRANSLATE_NOOP("ChannelEditorTab", "Saturation"),
        QT_TRANSLATE_NOOP("ChannelEditorTab", "Lightness")}},
      {ChannelSpace::Xyz,
       "XYZ",
       {"X:", "Y:", "Z:"},
       {"xxx", "yyy", "zzz"},
       {"xd", "yd", "zd"},
       {"xh", "yh", "zh"},
       "JvXPButton101",
       "JvXPButton100",
       {QT_TRANSLATE_NOOP("ChannelEditorTab", "X"), QT_TRANSLATE_NOOP("ChannelEditorTab", "Y"),
        QT_TRANSLATE_NOOP("ChannelEditorTab", "Z")}},
  }};
  return models;
}

namespace {
constexpr int SliderX = 16;
constexpr int SliderY[3] = {8, 29, 50};
constexpr int LabelX = 20;
constexpr int LabelY[3] = {90, 109, 128};
constexpr int FieldY[3] = {88, 106, 125};
constexpr int DecX = 37;
constexpr int HexX = 76;
constexpr int FieldWidth = 33;
constexpr int FieldHeight = 18;
constexpr int HeadingY = 72;

RefreshedLineEdit* MakeField(const QString& name, QValidator* validator, int maxLength, QWidget* parent)
{
  auto* field = new RefreshedLineEdit(name, parent);
  field->setValidator(validator);
  field->setMaxLength(maxLength);
  field->setFixedSize(FieldWidth, FieldHeight);
  field->setTextMargins(0, 0, 0, 0);
  field->setText(QStringLiteral("0"));
  return field;
}

QToolButton* MakeStepButton(const QString& name, const QString& caption, int x, QWidget* parent)
{
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setAutoRaise(true);
  // Tab reaches it after the fields; a click leaves the focus where it was.
  button->setFocusPolicy(Qt::TabFocus);
  button->setGeometry(x, 4, 10, 65);
  return button;
}
} // namespace

ChannelEditorTab::ChannelEditorTab(const ChannelEditorModel& model, QWidget* parent)
    : QWidget(parent), EditorModel(model)
{
  setObjectName(QStringLiteral("Tab") + QLatin1String(model.Caption));
  auto* decValidator = new DigitsValidator(3, this);
  auto* hexValidator = new UpperHexValidator(2, this);
  QFont bold = font();
  bold.setBold(true);

  for (const auto& [caption, x] : {std::pair{"DEC", DecX}, std::pair{"HEX", HexX}}) {
    auto* heading = new QLabel(QLatin1String(caption), this);
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(x, HeadingY, FieldWidth, 14);
  }

  // Tab follows the order the controls are made in: down the sliders, then across each row of fields,
  // then to the step buttons.
  for (int row = 0; row < 3; ++row) {
    auto* slider = new ChannelSlider(QLatin1String(model.SliderNames[size_t(row)]), model.Space,
                                     ChannelRowAxes(model.Space)[size_t(row)], this);
    slider->setAccessibleName(ChannelName(row));
    slider->move(SliderX, SliderY[row]);
    connect(slider, &ChannelSlider::ValueChanged, this, [this, slider] { emit SliderMoved(slider); });
    Sliders[size_t(row)] = slider;
  }

  for (int row = 0; row < 3; ++row) {
    auto* label = new QLabel(QLatin1String(model.RowLabels[size_t(row)]), this);
    label->setFont(bold);
    label->move(LabelX, LabelY[row] - 2);
    label->setFixedSize(label->sizeHint());

    auto* dec = MakeField(QLatin1String(model.DecNames[size_t(row)]), decValidator, 3, this);
    dec->move(DecX, FieldY[row]);
    dec->setAccessibleName(ChannelName(row));
    dec->setAccessibleDescription(tr("%1 in decimal").arg(ChannelName(row)));
    connect(dec, &QLineEdit::textEdited, this, &ChannelEditorTab::DecEdited);
    DecFields[size_t(row)] = dec;

    auto* hex = MakeField(QLatin1String(model.HexNames[size_t(row)]), hexValidator, 2, this);
    hex->setAlignment(Qt::AlignCenter);
    hex->move(HexX, FieldY[row]);
    hex->setAccessibleName(ChannelName(row));
    hex->setAccessibleDescription(tr("%1 in hexadecimal").arg(ChannelName(row)));
    connect(hex, &QLineEdit::textEdited, this, &ChannelEditorTab::HexEdited);
    HexFields[size_t(row)] = hex;
  }

  StepDown = MakeStepButton(QLatin1String(model.StepDownName), QStringLiteral("<"), 6, this);
  StepUp = MakeStepButton(QLatin1String(model.StepUpName), QStringLiteral(">"), 130, this);
  connect(StepDown, &QToolButton::clicked, this, [this] { emit StepClicked(false); });
  connect(StepUp, &QToolButton::clicked, this, [this] { emit StepClicked(true); });
  // The buttons step all three channels at once, so their action names all three.
  const QString step = QString::number(ChannelStep);
  const QString down =
      tr("Decrease %1, %2 and %3 by %4").arg(ChannelName(0), ChannelName(1), ChannelName(2), step);
  const QString up =
      tr("Increase %1, %2 and %3 by %4").arg(ChannelName(0), ChannelName(1), ChannelName(2), step);
  StepDown->setAccessibleName(down);
  StepDown->setToolTip(down);
  StepUp->setAccessibleName(up);
  StepUp->setToolTip(up);
}

QString ChannelEditorTab::ChannelName(int row) const
{
  return QCoreApplication::translate("ChannelEditorTab", EditorModel.ChannelNames[size_t(row)]);
}

ChannelColor ChannelEditorTab::Channels() const
{
  return Sliders[0]->Channels();
}

void ChannelEditorTab::SetSliderChannels(ChannelColor channels)
{
  for (auto* slider : Sliders)
    slider->SetChannels(channels);
}

void ChannelEditorTab::ShowValues(const std::array<int, 3>& rowValues)
{
  for (size_t row = 0; row < 3; ++row) {
    DecFields[row]->ShowRefreshed(QString::number(rowValues[row]));
    HexFields[row]->ShowRefreshed(QString::number(rowValues[row], 16).toUpper());
  }
}

namespace {
std::array<std::optional<int>, 3> ReadValues(const std::array<RefreshedLineEdit*, 3>& fields, int base)
{
  std::array<std::optional<int>, 3> values;
  for (size_t row = 0; row < 3; ++row) {
    bool valid = false;
    const int value = fields[row]->text().toInt(&valid, base);
    if (valid)
      values[row] = value;
  }
  return values;
}
} // namespace

std::array<std::optional<int>, 3> ChannelEditorTab::DecValues() const
{
  return ReadValues(DecFields, 10);
}

std::array<std::optional<int>, 3> ChannelEditorTab::HexValues() const
{
  return ReadValues(HexFields, 16);
}
