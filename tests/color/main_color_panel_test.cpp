// The corners of the main color box name the colors they preview.
#include "color/color_names.h"
#include "color/color_views.h"
#include "color/ui/color_swatch.h"
#include "color/ui/main_color_panel.h"

#include <gtest/gtest.h>

namespace {

TEST(MainColorPanel, EachCornerToolTipGivesItsAdjustmentAndTheNameOfItsColor)
{
  MainColorPanel panel;
  panel.show();
  const char* const hints[] = {"Lighten", "Darken", "Saturate", "Desaturate"};
  // Swatches() lists the box, then cB, cD, cE, cF.
  const auto corners = panel.Swatches();

  panel.ShowSwatches(ComputeColorViews(MakeColorRef(0x46, 0x82, 0xB4)));
  // Steelblue's lightened and darkened previews are colors of their own; each corner names its own.
  for (std::size_t index = 0; index < 4; ++index) {
    ColorSwatch* corner = corners[index + 1];
    const QStringList lines = corner->toolTip().split(u'\n');
    ASSERT_EQ(lines.size(), 2) << hints[index];
    EXPECT_EQ(lines[0], QLatin1String(hints[index]));
    EXPECT_EQ(lines[1], ColorNameText(ColorRefToRgb(corner->Color()))) << hints[index];
    EXPECT_NE(corner->Color(), MakeColorRef(0x46, 0x82, 0xB4)) << hints[index];
  }

  // A grey cannot be desaturated: that corner holds the grey itself, and a named grey names itself.
  panel.ShowSwatches(ComputeColorViews(MakeColorRef(0x80, 0x80, 0x80)));
  ColorSwatch* desaturate = corners[4];
  ASSERT_EQ(desaturate->Color(), MakeColorRef(0x80, 0x80, 0x80));
  EXPECT_EQ(desaturate->toolTip(), QStringLiteral("Desaturate\ngray, #808080"));

  // White cannot get lighter; black cannot get darker.
  panel.ShowSwatches(ComputeColorViews(MakeColorRef(0xFF, 0xFF, 0xFF)));
  ASSERT_EQ(corners[1]->Color(), MakeColorRef(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(corners[1]->toolTip(), QStringLiteral("Lighten\nwhite, #FFFFFF"));
  panel.ShowSwatches(ComputeColorViews(MakeColorRef(0, 0, 0)));
  ASSERT_EQ(corners[2]->Color(), MakeColorRef(0, 0, 0));
  EXPECT_EQ(corners[2]->toolTip(), QStringLiteral("Darken\nblack, #000000"));
}

} // namespace
