#include "color/color_text.h"
#include "color/color_views.h"

#include <gtest/gtest.h>

namespace {

ChannelColor Channels(int axis0, int axis1, int axis2)
{
  return ChannelColor{{std::uint8_t(axis0), std::uint8_t(axis1), std::uint8_t(axis2)}};
}

TEST(ColorViews, DefaultMainColor)
{
  const ColorRef color = 0xD27D3C; // red 60, green 125, blue 210
  const ColorViewValues values = ComputeColorViews(color);
  EXPECT_EQ(values.Color, color);
  EXPECT_EQ(values.Rgb(), Channels(60, 125, 210));
  EXPECT_EQ(values.Hsv(), Channels(143, 182, 210));
  EXPECT_EQ(values.Hls(), Channels(143, 128, 150));
  EXPECT_EQ(values.Cmy(), Channels(195, 130, 45));
  EXPECT_EQ(values.Xyz(), Channels(102, 115, 205));
  EXPECT_EQ(values.Lighten, MakeColorRef(81, 139, 215));
  EXPECT_EQ(values.Darken, MakeColorRef(46, 111, 198));
  EXPECT_EQ(values.Saturate, MakeColorRef(54, 124, 216));
  EXPECT_EQ(values.Desaturate, MakeColorRef(66, 125, 204));
  EXPECT_EQ(values.HexText.toStdString(), "3C7DD2");
  EXPECT_EQ(values.StatusText.toStdString(), "RGB: 60:125:210");
  EXPECT_EQ(HistoryCaption(color).toStdString(), "RGB 60:125:210");
  EXPECT_EQ(values.Lighter[0], color);
  EXPECT_EQ(values.Darker[0], color);
  EXPECT_EQ(values.Lighter[1], MakeColorRef(81, 139, 215)); // L + 13 equals the Lighten preview here
  EXPECT_EQ(values.Darker[1], MakeColorRef(46, 111, 198));
}

TEST(ColorViews, TextsWithoutLeadingZerosAndTopByteIgnored)
{
  const ColorViewValues values =
      ComputeColorViews(0x7F000A05); // red 5, green 10, blue 0, junk in the top byte
  EXPECT_EQ(values.Color, 0x00000A05u);
  EXPECT_EQ(values.HexText.toStdString(), "050A00");
  EXPECT_EQ(values.StatusText.toStdString(), "RGB: 5:10:0");
  EXPECT_EQ(HistoryCaption(0x7F000A05).toStdString(), "RGB 5:10:0");
  EXPECT_EQ(HistoryCaption(0xFFFFFF).toStdString(), "RGB 255:255:255");
  EXPECT_EQ(HexColorText(0xFFFFFF).toStdString(), "FFFFFF");
}

TEST(ColorViews, MonochromeRowsMatchTheSingleSteps)
{
  for (ColorRef color : {ColorRef(0), ColorRef(0xFFFFFF), MakeColorRef(255, 0, 0), ColorRef(0xD27D3C)}) {
    const ColorViewValues values = ComputeColorViews(color);
    for (int step = 0; step < MonochromeSteps; ++step) {
      EXPECT_EQ(values.Lighter[step], MonochromeLighter(color, step)) << std::hex << color << " " << step;
      EXPECT_EQ(values.Darker[step], MonochromeDarker(color, step)) << std::hex << color << " " << step;
    }
  }
  // Pure red: the darken preview is HSL (0, 255, 115), and L1 shows red itself.
  const ColorViewValues red = ComputeColorViews(MakeColorRef(255, 0, 0));
  EXPECT_EQ(red.Darken, MakeColorRef(230, 0, 0));
  EXPECT_EQ(red.Lighter[0], MakeColorRef(255, 0, 0));
  // White: every lighter swatch and the lighten preview stay white; the darker row ends at 138.
  const ColorViewValues white = ComputeColorViews(0xFFFFFF);
  EXPECT_EQ(white.Lighten, 0xFFFFFFu);
  EXPECT_EQ(white.Lighter[9], 0xFFFFFFu);
  EXPECT_EQ(white.Darker[9], MakeColorRef(138, 138, 138));
}

} // namespace
