// The main color and the one refresh that keeps every view in step with it.
#include "app/main_window.h"
#include "color/ui/channel_editor_tab.h"
#include "color/ui/color_swatch.h"
#include "history/ui/history_box.h"
#include "wheel/ui/select_color_panel.h"
#include "wheel/ui/wheel_widget.h"

#include <QLabel>
#include <algorithm>

void TGetcol::SetMainColor(ColorRef color)
{
  MainColor = ColorRefToRgb(color);
  RefreshColorViews();
}

ChannelEditorTab* TGetcol::EditorOf(ChannelSpace space) const
{
  for (auto* editor : Editors)
    if (editor->Model().Space == space)
      return editor;
  return nullptr;
}

namespace {
/// The values of rows 0, 1, 2 of an editor: the axes of its channel space in the rows' order.
std::array<int, 3> RowValues(const ChannelEditorTab* editor, const ChannelColor& channels)
{
  const auto& axis = editor->Model().RowAxis;
  return {channels.Axis[size_t(axis[0])], channels.Axis[size_t(axis[1])], channels.Axis[size_t(axis[2])]};
}
} // namespace

// Writes every view in a fixed order. The writes fire the controls' change signals synchronously;
// Refreshing makes those handlers return, so a refresh never starts another one.
void TGetcol::RefreshColorViews()
{
  Refreshing = true;
  Shown = ComputeColorViews(MainColorRef());
  const ColorRef color = Shown.Color;

  // Sliders, space by space: RGB, HSV, HLS, CMY, XYZ.
  for (size_t index = 0; index < RefreshSpaceOrder.size(); ++index)
    EditorOf(RefreshSpaceOrder[index])->SetSliderChannels(Shown.Channels[index]);

  // The Monochrome swatches, lighter and darker rows.
  if (SelectColorTabs)
    SelectColorTabs->ShowMonochrome(Shown.Lighter, Shown.Darker);

  // DEC and HEX fields: RGB, HSV, CMY, HSL (hue, saturation, lightness), XYZ.
  for (const ChannelSpace space :
       {ChannelSpace::Rgb, ChannelSpace::Hsv, ChannelSpace::Cmy, ChannelSpace::Hls, ChannelSpace::Xyz}) {
    ChannelEditorTab* editor = EditorOf(space);
    const auto position = std::find(RefreshSpaceOrder.begin(), RefreshSpaceOrder.end(), space);
    editor->ShowValues(RowValues(editor, Shown.Channels[size_t(position - RefreshSpaceOrder.begin())]));
  }

  Hex->ShowRefreshed(Shown.HexText);
  icShow->SetColor(color);

  // Previews of the four one-step adjustments.
  cB->SetColor(Shown.Lighten);
  cD->SetColor(Shown.Darken);
  cE->SetColor(Shown.Saturate);
  cF->SetColor(Shown.Desaturate);

  if (SelectColorTabs)
    SelectColorTabs->ShowCurrentColor(color);
  if (StatusMainColor->text() != Shown.StatusText)
    StatusMainColor->setText(Shown.StatusText);
  PaintBox->DrawWheel(color);
  HisColorBox->AddToHistory(color);
  Refreshing = false;
}
