#include "color/channel_fields.h"

#include <gtest/gtest.h>

namespace {

TEST(ChannelFields, RowsShowTheirAxes)
{
  EXPECT_EQ(ChannelRowAxes(ChannelSpace::Hls), (std::array<int, 3>{0, 2, 1}));
  for (ChannelSpace space : {ChannelSpace::Rgb, ChannelSpace::Cmy, ChannelSpace::Hsv, ChannelSpace::Xyz})
    EXPECT_EQ(ChannelRowAxes(space), (std::array<int, 3>{0, 1, 2}));
}

TEST(ChannelFields, EditsApplyOnlyWhatTheModelCanTake)
{
  const ChannelColor hslCurrent = FromColor(ChannelSpace::Hls, MakeColorRef(60, 125, 210));
  struct Case
  {
    const char* What;
    ChannelSpace Space;
    ChannelFieldValues Values;
    bool Hex;
    std::optional<ColorRef> Expected;
  };
  const Case cases[] = {
      {"rgb", ChannelSpace::Rgb, {{60, 125, 210}}, false, MakeColorRef(60, 125, 210)},
      {"rgb empty field", ChannelSpace::Rgb, {{60, std::nullopt, 210}}, false, std::nullopt},
      {"rgb above 255", ChannelSpace::Rgb, {{256, 0, 0}}, false, std::nullopt},
      {"rgb hex", ChannelSpace::Rgb, {{0xFF, 0x80, 0}}, true, MakeColorRef(255, 128, 0)},
      {"cmy", ChannelSpace::Cmy, {{0, 255, 255}}, false, MakeColorRef(255, 0, 0)},
      {"hsv hue above 240", ChannelSpace::Hsv, {{241, 10, 10}}, false, std::nullopt},
      {"hsv at its limits",
       ChannelSpace::Hsv,
       {{240, 240, 240}},
       false,
       ToColor(ChannelSpace::Hsv, ChannelColor{{240, 240, 240}})},
      {"hsl rows are hue, saturation, lightness",
       ChannelSpace::Hls,
       {{100, 12, 61}},
       false,
       ToColor(ChannelSpace::Hls, ChannelColor{{100, 61, 12}})},
      {"hsl above 240", ChannelSpace::Hls, {{100, 241, 61}}, false, std::nullopt},
      {"xyz low eight bits",
       ChannelSpace::Xyz,
       {{300, 1, 2}},
       false,
       ToColor(ChannelSpace::Xyz, ChannelColor{{44, 1, 2}})},
  };
  for (const Case& c : cases) {
    const ChannelColor current = c.Space == ChannelSpace::Hls ? hslCurrent : ChannelColor{};
    EXPECT_EQ(ColorFromChannelFields(c.Space, current, c.Values, c.Hex), c.Expected) << c.What;
  }
}

TEST(ChannelFields, StepsStopAtEachAxisLimit)
{
  struct Case
  {
    ChannelSpace Space;
    ChannelColor From;
    bool Up;
    ChannelColor Expected;
  };
  const Case cases[] = {
      {ChannelSpace::Rgb, {{250, 5, 100}}, true, {{255, 15, 110}}},
      {ChannelSpace::Rgb, {{250, 5, 100}}, false, {{240, 0, 90}}},
      // The hue of HSV and every axis of HSL end at 240, not at 255.
      {ChannelSpace::Hsv, {{235, 250, 100}}, true, {{240, 255, 110}}},
      {ChannelSpace::Hsv, {{5, 0, 9}}, false, {{0, 0, 0}}},
      {ChannelSpace::Hls, {{231, 240, 238}}, true, {{240, 240, 240}}},
      {ChannelSpace::Hls, {{3, 10, 9}}, false, {{0, 0, 0}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SteppedChannels(c.Space, c.From, c.Up), c.Expected);
  }
}

} // namespace
