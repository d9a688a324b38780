#include "webtemplate/template_contrast.h"
#include "webtemplate/template_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(TemplateContrast, EachTextIsReadOverItsAreaInEveryLayout)
{
  struct Case
  {
    TemplateRole Text;
    TemplateRole Backgrounds[6]; // layouts 1..6
  };
  const Case cases[] = {
      {TxtHeader, {THeader, THeader, THeader, THeader, THeader, THeader}},
      {NormalLink, {TMenu, TMenu, TMenu, TMenu, TContent, TContent}},
      {VisitedLink, {TMenu, TMenu, TMenu, TMenu, TContent, TContent}},
      {ActiveLink, {TMenu, TMenu, TMenu, TMenu, TContent, TContent}},
      {HoverLink, {TMenu, TMenu, TMenu, TMenu, TContent, TContent}},
      {ContentHeader, {TContent, TContent, TContent, TContent, TContent, TContent}},
      {Content, {TContent, TContent, TContent, TContent, TContent, TContent}},
      {TxtFooter, {TFooter, TFooter, TFooter, TFooter, TFooter, TFooter}},
  };
  for (const Case& test : cases) {
    for (int layout = FirstLayout; layout <= LastLayout; ++layout)
      EXPECT_EQ(TextBackgroundRole(test.Text, layout), test.Backgrounds[layout - 1])
          << "role " << test.Text << " layout " << layout;
    // A number no layout has keeps the first layout's arrangement.
    EXPECT_EQ(TextBackgroundRole(test.Text, 0), test.Backgrounds[0]);
    EXPECT_EQ(TextBackgroundRole(test.Text, 9), test.Backgrounds[0]);
  }
}

TEST(TemplateContrast, WhereTheMockUpShowsTheTextItLiesOnItsArea)
{
  // In the layouts that show every text (1 and 2) the text's corner lies inside the area it is rated on.
  for (const int layout : {1, 2}) {
    MockupGeometry geometry = CreationGeometry();
    ASSERT_TRUE(ArrangeLayout(geometry, layout));
    for (const TemplateContrastRow& row : RateTemplateContrast(DefaultTemplateColors, layout))
      EXPECT_TRUE(geometry.AreaRect(row.Background).contains(geometry.TextPosition(row.Text)))
          << "role " << row.Text << " layout " << layout;
  }
}

TEST(TemplateContrast, OnlyTheContentTitleCountsAsLargeText)
{
  for (const TemplateContrastRow& row : RateTemplateContrast(DefaultTemplateColors, 1))
    EXPECT_EQ(row.Size, row.Text == ContentHeader ? TextSize::Large : TextSize::Normal) << row.Text;
}

TEST(TemplateContrast, RatesTheShownColorsInTheWindowsOrder)
{
  TemplateColors colors = DefaultTemplateColors;
  colors[THeader] = MakeColorRef(0x00, 0x00, 0x80);   // navy header
  colors[TxtHeader] = MakeColorRef(0xFF, 0xFF, 0xFF); // white on navy: 16.0
  colors[TMenu] = MakeColorRef(0x33, 0x33, 0x33);
  colors[NormalLink] = MakeColorRef(0x59, 0x59, 0x59); // dark grey on darker grey: fails
  colors[HoverLink] = MakeColorRef(0xFF, 0xFF, 0xFF);
  colors[VisitedLink] = MakeColorRef(0xFF, 0xFF, 0xFF);
  colors[ActiveLink] = MakeColorRef(0xFF, 0xFF, 0xFF);
  colors[ContentHeader] = MakeColorRef(0x77, 0x77, 0x77); // 4.48 on white: large text passes AA only
  colors[Content] = MakeColorRef(0x76, 0x76, 0x76);       // 4.54 on white: AA
  colors[TxtFooter] = MakeColorRef(0xFF, 0xFF, 0xFF);     // white on white: 1

  const TemplateContrastRows rows = RateTemplateContrast(colors, 1);
  const TemplateRole order[] = {TxtHeader, NormalLink,    VisitedLink, ActiveLink,
                                HoverLink, ContentHeader, Content,     TxtFooter};
  struct Expected
  {
    double Ratio;
    bool AA;
    bool AAA;
  };
  const Expected expected[] = {{16.0, true, true},  {1.80, false, false}, {12.63, true, true},
                               {12.63, true, true}, {12.63, true, true},  {4.48, true, false},
                               {4.54, true, false}, {1.0, false, false}};
  for (std::size_t index = 0; index < rows.size(); ++index) {
    EXPECT_EQ(rows[index].Text, order[index]);
    EXPECT_NEAR(rows[index].Rating.Ratio, expected[index].Ratio, 0.01) << index;
    EXPECT_EQ(rows[index].Rating.PassesAA, expected[index].AA) << index;
    EXPECT_EQ(rows[index].Rating.PassesAAA, expected[index].AAA) << index;
  }
  EXPECT_EQ(CountBelowAA(rows), 2);

  // In layout 5 the links are read over the content area (white): the grey link now reaches AA (7.0) and the
  // white ones fail.
  const TemplateContrastRows full = RateTemplateContrast(colors, 5);
  EXPECT_TRUE(full[1].Rating.PassesAA);
  EXPECT_FALSE(full[2].Rating.PassesAA);
  EXPECT_EQ(CountBelowAA(full), 4);
}

} // namespace
