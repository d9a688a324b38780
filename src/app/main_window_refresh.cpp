// The one refresh that keeps every view in step with the session's main color.
#include "app/main_window.h"
#include "app/status_panels.h"
#include "color/color_scale.h"
#include "color/ui/main_color_panel.h"
#include "wheel/ui/select_color_panel.h"
#include "wheel/ui/wheel_widget.h"

// Writes every view in a fixed order. What the views report while they are written is not the user's
// doing: Refreshing keeps it from starting another refresh. The history follows in the session, after
// this.
void TGetcol::RefreshColorViews()
{
  Refreshing = true;
  Shown = ComputeColorViews(SharedState.MainColorRef());
  ColorPanel->ShowSliders(Shown);
  if (SelectColorTabs)
    SelectColorTabs->ShowMonochrome(Shown.Lighter, Shown.Darker);
  ColorPanel->ShowFields(Shown);
  Status->ShowHexText(Shown.HexText, Shown.Color);
  ColorPanel->ShowSwatches(Shown);
  if (SelectColorTabs) {
    SelectColorTabs->ShowCurrentColor(Shown.Color);
    SelectColorTabs->ShowScale(MakeColorScale(Shown.Color));
  }
  Status->ShowStatusText(Shown.StatusText);
  PaintBox->DrawWheel(Shown.Color);
  Refreshing = false;
}
