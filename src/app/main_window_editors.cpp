// Handlers of the channel editors and of the status-bar hex field.
#include "app/main_window.h"
#include "color/ui/channel_editor_tab.h"
#include "color/ui/channel_slider.h"

#include <QToolButton>

void TGetcol::ConnectEditors()
{
  for (auto* editor : Editors) {
    connect(editor, &ChannelEditorTab::DecEdited, this, [this, editor] { ApplyDecFields(editor); });
    connect(editor, &ChannelEditorTab::HexEdited, this, [this, editor] { ApplyHexFields(editor); });
    connect(editor, &ChannelEditorTab::SliderMoved, this, &TGetcol::ApplySlider);
    connect(editor, &ChannelEditorTab::StepClicked, this,
            [this, editor](bool up) { StepChannels(editor, up); });
  }
  // Only the user's own edits count (typing, paste, cut); the refresh's writes do not come back here.
  connect(Hex, &QLineEdit::textEdited, this, &TGetcol::ApplyHexField);
}

void TGetcol::ApplyDecFields(ChannelEditorTab* tab)
{
  if (Refreshing)
    return;
  ApplyFieldValues(tab, tab->DecValues(), false);
}

void TGetcol::ApplyHexFields(ChannelEditorTab* tab)
{
  if (Refreshing)
    return;
  ApplyFieldValues(tab, tab->HexValues(), true);
}

// One rule for both columns of every model: an empty field or a value above the model's limit applies
// nothing; RGB and CMY set the color directly, the other models go through the sliders' channel values.
void TGetcol::ApplyFieldValues(ChannelEditorTab* tab, const std::array<std::optional<int>, 3>& values,
                               bool hex)
{
  const ChannelSpace space = tab->Model().Space;
  for (const auto& value : values)
    if (!value)
      return;
  const int row0 = *values[0];
  const int row1 = *values[1];
  const int row2 = *values[2];

  switch (space) {
  case ChannelSpace::Rgb:
  case ChannelSpace::Cmy:
    // Two hex digits never exceed 255, so only the decimal column needs the test.
    if (!hex && (row0 > 255 || row1 > 255 || row2 > 255))
      return;
    SetMainColor(ToColor(space, ChannelColor{{std::uint8_t(row0), std::uint8_t(row1), std::uint8_t(row2)}}));
    return;
  case ChannelSpace::Hsv:
  case ChannelSpace::Hls:
    for (int row = 0; row < 3; ++row)
      if (*values[size_t(row)] > AxisMax(space, tab->Model().RowAxis[size_t(row)]))
        return;
    break;
  case ChannelSpace::Xyz:
    // No range test: three decimal digits are applied by their low 8 bits (300 becomes 44).
    break;
  }

  Refreshing = true;
  ChannelColor channels = tab->Channels();
  for (size_t row = 0; row < 3; ++row)
    channels.Axis[size_t(tab->Model().RowAxis[row])] = std::uint8_t(*values[row] & 0xFF);
  tab->SetSliderChannels(channels);
  MainColor = ColorRefToRgb(ToColor(space, channels));
  RefreshColorViews();
}

void TGetcol::ApplySlider(ChannelSlider* slider)
{
  if (Refreshing)
    return;
  SetMainColor(ToColor(slider->Space(), slider->Channels()));
}

void TGetcol::StepChannels(ChannelEditorTab* tab, bool up)
{
  if (Refreshing)
    return;
  Refreshing = true;
  const ChannelSpace space = tab->Model().Space;
  ChannelColor channels = tab->Channels();
  for (int axis = 0; axis < 3; ++axis) {
    const int value = channels.Axis[size_t(axis)];
    const int stepped =
        up ? std::min(value + 10, AxisMax(space, axis)) : std::max(value - 10, AxisMin(space, axis));
    channels.Axis[size_t(axis)] = std::uint8_t(stepped);
  }
  tab->SetSliderChannels(channels);
  MainColor = ColorRefToRgb(ToColor(space, channels));
  RefreshColorViews();
}

void TGetcol::ApplyHexField()
{
  const QString text = Hex->text();
  if (text.size() != 6 || !Hex->hasFocus())
    return;
  bool valid = false;
  const uint rgb = text.toUInt(&valid, 16);
  if (!valid)
    return;
  SetMainColor(MakeColorRef(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)));
}
