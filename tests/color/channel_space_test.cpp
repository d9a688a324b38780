#include "color/channel_space.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

ChannelColor Channels(int axis0, int axis1, int axis2)
{
  return ChannelColor{{std::uint8_t(axis0), std::uint8_t(axis1), std::uint8_t(axis2)}};
}

const char* SpaceName(ChannelSpace space)
{
  switch (space) {
  case ChannelSpace::Rgb:
    return "RGB";
  case ChannelSpace::Cmy:
    return "CMY";
  case ChannelSpace::Hsv:
    return "HSV";
  case ChannelSpace::Hls:
    return "HLS";
  case ChannelSpace::Xyz:
    return "XYZ";
  }
  return "?";
}

struct FromCase
{
  ChannelSpace Space;
  ColorRef Color;
  ChannelColor Expected;
};

TEST(ChannelSpace, FromColorTable)
{
  const FromCase cases[] = {
      {ChannelSpace::Rgb, MakeColorRef(60, 125, 210), Channels(60, 125, 210)},
      {ChannelSpace::Cmy, MakeColorRef(60, 125, 210), Channels(195, 130, 45)},
      {ChannelSpace::Hsv, MakeColorRef(60, 125, 210), Channels(143, 182, 210)},
      {ChannelSpace::Hsv, MakeColorRef(128, 128, 128), Channels(0, 0, 128)}, // greys: hue 0
      {ChannelSpace::Hsv, MakeColorRef(0, 0, 0), Channels(0, 0, 0)},
      {ChannelSpace::Hsv, MakeColorRef(0, 0, 255), Channels(160, 255, 255)},
      {ChannelSpace::Hsv, MakeColorRef(255, 0, 1), Channels(0, 255, 255)},    // -40/255 truncates to 0
      {ChannelSpace::Hsv, MakeColorRef(255, 255, 0), Channels(40, 255, 255)}, // shared maximum
      {ChannelSpace::Hsv, MakeColorRef(255, 0, 255), Channels(200, 255, 255)},
      // 150.5 for the saturation: the tie goes to the even 150.
      {ChannelSpace::Hls, MakeColorRef(60, 125, 210), Channels(143, 128, 150)},
      {ChannelSpace::Hls, MakeColorRef(128, 128, 128), Channels(160, 121, 0)}, // greys: hue 160
      {ChannelSpace::Hls, MakeColorRef(0, 0, 0), Channels(160, 0, 0)},
      {ChannelSpace::Hls, MakeColorRef(255, 255, 255), Channels(160, 240, 0)},
      {ChannelSpace::Hls, MakeColorRef(255, 0, 1), Channels(240, 120, 240)}, // hue can be 240
      {ChannelSpace::Hls, MakeColorRef(255, 0, 0), Channels(0, 120, 240)},
      {ChannelSpace::Xyz, MakeColorRef(255, 128, 0), Channels(180, 151, 7)},
      {ChannelSpace::Xyz, MakeColorRef(255, 255, 255), Channels(255, 255, 255)},
      {ChannelSpace::Xyz, MakeColorRef(60, 125, 210), Channels(102, 115, 205)},
  };
  for (const FromCase& c : cases) {
    const ChannelColor actual = FromColor(c.Space, c.Color);
    EXPECT_EQ(actual, c.Expected) << SpaceName(c.Space) << " " << std::hex << c.Color << std::dec << " gave "
                                  << int(actual.Axis[0]) << "," << int(actual.Axis[1]) << ","
                                  << int(actual.Axis[2]);
  }
}

struct ToCase
{
  ChannelSpace Space;
  ChannelColor Channels;
  ColorRef Expected;
};

TEST(ChannelSpace, ToColorTable)
{
  const ToCase cases[] = {
      {ChannelSpace::Rgb, Channels(60, 125, 210), MakeColorRef(60, 125, 210)},
      {ChannelSpace::Cmy, Channels(195, 130, 45), MakeColorRef(60, 125, 210)},
      {ChannelSpace::Hsv, Channels(240, 255, 255), MakeColorRef(255, 0, 0)}, // 240 is hue 0
      {ChannelSpace::Hsv, Channels(0, 255, 255), MakeColorRef(255, 0, 0)},
      {ChannelSpace::Hsv, Channels(143, 182, 210), MakeColorRef(61, 124, 210)},
      {ChannelSpace::Hsv, Channels(77, 0, 90), MakeColorRef(90, 90, 90)},
      {ChannelSpace::Hsv, Channels(250, 255, 255),
       MakeColorRef(255, 0, 192)}, // past the circle: last sextant
      {ChannelSpace::Hls, Channels(160, 121, 0), MakeColorRef(129, 129, 129)}, // mid grey comes back lighter
      {ChannelSpace::Hls, Channels(240, 120, 240), MakeColorRef(255, 0, 0)},
      {ChannelSpace::Hls, Channels(0, 240, 0), MakeColorRef(255, 255, 255)},
      {ChannelSpace::Hls, Channels(0, 0, 240), MakeColorRef(0, 0, 0)},
      // Beyond the axis limits a channel is held within 0..255 instead of wrapping round.
      {ChannelSpace::Hls, Channels(0, 255, 255), MakeColorRef(254, 255, 255)},
      {ChannelSpace::Hls, Channels(0, 255, 0), MakeColorRef(255, 255, 255)},
      {ChannelSpace::Hls, Channels(0, 1, 255), MakeColorRef(4, 0, 0)},
      {ChannelSpace::Xyz, Channels(180, 151, 7), MakeColorRef(255, 127, 0)},
      {ChannelSpace::Xyz, Channels(255, 0, 0), MakeColorRef(255, 0, 15)}, // clamped
      {ChannelSpace::Xyz, Channels(255, 255, 255), MakeColorRef(255, 255, 255)},
  };
  for (const ToCase& c : cases) {
    const ColorRef actual = ToColor(c.Space, c.Channels);
    EXPECT_EQ(actual, c.Expected) << SpaceName(c.Space) << " " << int(c.Channels.Axis[0]) << ","
                                  << int(c.Channels.Axis[1]) << "," << int(c.Channels.Axis[2]) << " gave "
                                  << std::hex << actual;
  }
}

TEST(ChannelSpace, AxisLimits)
{
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_EQ(AxisMax(ChannelSpace::Rgb, axis), 255);
    EXPECT_EQ(AxisMax(ChannelSpace::Cmy, axis), 255);
    EXPECT_EQ(AxisMax(ChannelSpace::Xyz, axis), 255);
    EXPECT_EQ(AxisMax(ChannelSpace::Hls, axis), 240);
    for (ChannelSpace space :
         {ChannelSpace::Rgb, ChannelSpace::Cmy, ChannelSpace::Hsv, ChannelSpace::Hls, ChannelSpace::Xyz}) {
      EXPECT_EQ(AxisMin(space, axis), 0);
    }
  }
  EXPECT_EQ(AxisMax(ChannelSpace::Hsv, 0), 240);
  EXPECT_EQ(AxisMax(ChannelSpace::Hsv, 1), 255);
  EXPECT_EQ(AxisMax(ChannelSpace::Hsv, 2), 255);
}

int ChannelDistance(ColorRef first, ColorRef second)
{
  return std::max({std::abs(RedOf(first) - RedOf(second)), std::abs(GreenOf(first) - GreenOf(second)),
                   std::abs(BlueOf(first) - BlueOf(second))});
}

// Sanitizer builds are unoptimised and many times slower: there a stride coprime to 256 still visits
// every value of every channel, and about one color in thirteen.
#if defined(__SANITIZE_ADDRESS__)
constexpr ColorRef kColorStride = 13;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr ColorRef kColorStride = 13;
#else
constexpr ColorRef kColorStride = 1;
#endif
#else
constexpr ColorRef kColorStride = 1;
#endif

// Every color through every space in one pass: axes within their limits, RGB and CMY exact, the lossy
// spaces close (integer HSV and HLS lose a few units at sextant edges, XYZ at most 2 by its matrices),
// and the HSV value axis and its round trip keep the brightest channel exactly.
TEST(ChannelSpace, EveryColorInEverySpace)
{
  constexpr ChannelSpace spaces[] = {ChannelSpace::Rgb, ChannelSpace::Cmy, ChannelSpace::Hsv,
                                     ChannelSpace::Hls, ChannelSpace::Xyz};
  constexpr int allowedError[] = {0, 0, 6, 7, 2};
  int limits[5][3][2];
  for (int index = 0; index < 5; ++index) {
    for (int axis = 0; axis < 3; ++axis) {
      limits[index][axis][0] = AxisMin(spaces[index], axis);
      limits[index][axis][1] = AxisMax(spaces[index], axis);
    }
  }
  int failures = 0;
  for (ColorRef color = 0; color < 0x1000000 && failures < 20; color += kColorStride) {
    for (int index = 0; index < 5; ++index) {
      const ChannelSpace space = spaces[index];
      const ChannelColor channels = FromColor(space, color);
      bool good = true;
      for (int axis = 0; axis < 3; ++axis) {
        good = good && channels.Axis[axis] >= limits[index][axis][0] &&
               channels.Axis[axis] <= limits[index][axis][1];
      }
      const ColorRef back = ToColor(space, channels);
      good = good && (back >> 24) == 0 && ChannelDistance(back, color) <= allowedError[index];
      if (space == ChannelSpace::Hsv) {
        const int brightest = std::max({RedOf(color), GreenOf(color), BlueOf(color)});
        good = good && channels.Axis[2] == brightest &&
               std::max({RedOf(back), GreenOf(back), BlueOf(back)}) == brightest;
      }
      if (!good) {
        ++failures;
        ADD_FAILURE() << SpaceName(space) << " color " << std::hex << color << " channels " << std::dec
                      << int(channels.Axis[0]) << "," << int(channels.Axis[1]) << "," << int(channels.Axis[2])
                      << " back " << std::hex << back;
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

} // namespace
