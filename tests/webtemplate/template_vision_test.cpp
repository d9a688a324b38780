#include "webtemplate/template_vision.h"

#include <gtest/gtest.h>

namespace {

// Distances worked out apart from the program (python3: the published simulation matrices in linear
// sRGB, Ottosson's OKLab matrices): red #CC0000 and green #008000 are 0.331 apart to normal vision,
// 0.0326 to deuteranopes, 0.0315 without color, 0.145 to protanopes and 0.325 to tritanopes. Blue
// #0000CC and black stay far from both and from white under every deficiency.
const ColorRef Red = MakeColorRef(0xCC, 0x00, 0x00);
const ColorRef Green = MakeColorRef(0x00, 0x80, 0x00);
const ColorRef Blue = MakeColorRef(0x00, 0x00, 0xCC);

TEST(TemplateVision, TheDefaultTemplateHasNothingToWarn)
{
  for (int layout = 1; layout <= 6; ++layout)
    EXPECT_TRUE(TemplateVisionWarnings(DefaultTemplateColors, layout).empty()) << layout;
}

TEST(TemplateVision, LinkStatesThatMergeAreWarnedPerDeficiency)
{
  TemplateColors colors = DefaultTemplateColors;
  colors[NormalLink] = Red;
  colors[VisitedLink] = Green;
  colors[ActiveLink] = Blue;
  colors[HoverLink] = 0x000000;
  const auto warnings = TemplateVisionWarnings(colors, 1);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].Vision, VisionDeficiency::Deuteranopia);
  EXPECT_EQ(warnings[0].First, NormalLink);
  EXPECT_EQ(warnings[0].Second, VisitedLink);
  EXPECT_NEAR(warnings[0].Distance, 0.0326, 0.001);
  EXPECT_EQ(warnings[1].Vision, VisionDeficiency::Achromatopsia);
  EXPECT_EQ(warnings[1].First, NormalLink);
  EXPECT_EQ(warnings[1].Second, VisitedLink);
  EXPECT_NEAR(warnings[1].Distance, 0.0315, 0.001);
}

TEST(TemplateVision, ATextThatFadesIntoItsAreaIsWarned)
{
  TemplateColors colors = DefaultTemplateColors;
  colors[TContent] = Green;
  colors[Content] = Red;
  colors[ContentHeader] = 0xFFFFFF; // white on green stays readable to everyone
  for (const int layout : {1, 5}) {
    const auto warnings = TemplateVisionWarnings(colors, layout);
    ASSERT_EQ(warnings.size(), 2u) << layout;
    EXPECT_EQ(warnings[0],
              (VisionWarning{VisionDeficiency::Deuteranopia, Content, TContent, warnings[0].Distance}));
    EXPECT_EQ(warnings[1],
              (VisionWarning{VisionDeficiency::Achromatopsia, Content, TContent, warnings[1].Distance}));
  }
  // In layouts 5 and 6 the links lie on the content area: red links there are warned too.
  colors[NormalLink] = Red;
  EXPECT_EQ(TemplateVisionWarnings(colors, 1).size(), 2u);
  const auto onContent = TemplateVisionWarnings(colors, 5);
  ASSERT_EQ(onContent.size(), 4u);
  EXPECT_EQ(onContent[0].First, NormalLink);
  EXPECT_EQ(onContent[0].Second, TContent);
}

TEST(TemplateVision, PairsAlikeToNormalVisionAreNotTheDeficiencysDoing)
{
  TemplateColors colors = DefaultTemplateColors;
  for (const TemplateRole link : {NormalLink, VisitedLink, ActiveLink, HoverLink})
    colors[link] = Red;
  EXPECT_TRUE(TemplateVisionWarnings(colors, 1).empty());
}

TEST(TemplateVision, SimulationIsForDrawingOnly)
{
  TemplateColors colors = DefaultTemplateColors;
  colors[THeader] = Red;
  colors[TxtHeader] = Green;
  const TemplateColors kept = colors;
  const TemplateColors seen = SimulateTemplateColors(colors, VisionDeficiency::Deuteranopia);
  EXPECT_EQ(colors, kept);
  EXPECT_EQ(seen[THeader], SimulateVision(Red, VisionDeficiency::Deuteranopia));
  EXPECT_EQ(seen[TxtHeader], SimulateVision(Green, VisionDeficiency::Deuteranopia));
  EXPECT_EQ(seen[TContent], 0xFFFFFFu);
  EXPECT_EQ(SimulateTemplateColors(colors, VisionDeficiency::Normal), colors);
}

} // namespace
