#include "settings/registry_store.h"
#include "support/settings_file_fixture.h"
#include "webtemplate/template_color_store.h"
#include "webtemplate/template_contrast.h"
#include "webtemplate/template_layout.h"
#include "webtemplate/template_roles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(TemplateRoles, EveryRoleAppearsOnceWithDistinctNames)
{
  std::set<TemplateRole> roles;
  std::set<std::string> controls, settings, placeholders;
  for (const TemplateRoleInfo& info : TemplateRoleTable()) {
    roles.insert(info.Role);
    controls.insert(info.ControlName);
    settings.insert(info.SettingName);
    placeholders.insert(info.Placeholder);
    EXPECT_EQ(RoleInfo(info.Role).ControlName, info.ControlName);
  }
  EXPECT_EQ(roles.size(), TemplateRoleCount);
  EXPECT_EQ(controls.size(), TemplateRoleCount);
  EXPECT_EQ(settings.size(), TemplateRoleCount);
  EXPECT_EQ(placeholders.size(), TemplateRoleCount);
  EXPECT_STREQ(RoleInfo(HoverLink).Placeholder, "<#HoverLink>");
  EXPECT_STREQ(RoleInfo(HoverLink).SettingName, "Hover");
  EXPECT_STREQ(RoleInfo(TxtFooter).ControlName, "lbfooter");
}

TEST(TemplateRoles, WebsafeMovesEveryRoleColor)
{
  TemplateColors colors{};
  colors.fill(MakeColorRef(25, 26, 230));
  colors[TxtFooter] = MakeColorRef(126, 127, 0);
  const TemplateColors websafe = WebsafeTemplateColors(colors);
  for (std::size_t index = 0; index + 1 < websafe.size(); ++index)
    EXPECT_EQ(websafe[index], MakeColorRef(0, 51, 255)) << index;
  EXPECT_EQ(websafe[TxtFooter], MakeColorRef(102, 153, 0));
}

struct LayoutCase
{
  int Layout;
  QRect Menu;
  QRect ContentArea;
  int LinkLeft;
  int TitleLeft;
  int TextLeft;
};

TEST(TemplateLayout, EachLayoutArrangesMenuContentAndLabels)
{
  const LayoutCase cases[] = {
      {1, {16, 48, 97, 91}, {112, 48, 177, 91}, 32, 138, 158},
      {2, {192, 48, 97, 91}, {16, 48, 177, 91}, 208, 26, 46},
      {3, {16, 48, 97, 115}, {112, 48, 177, 115}, 32, 138, 158},
      {4, {192, 48, 97, 115}, {16, 48, 177, 115}, 208, 26, 46},
      {5, {16, 48, 97, 91}, {16, 48, 273, 115}, 32, 26, 46},
      {6, {16, 48, 97, 91}, {16, 48, 273, 91}, 32, 26, 46},
  };
  for (const LayoutCase& testCase : cases) {
    MockupGeometry geometry = CreationGeometry();
    ASSERT_TRUE(ArrangeLayout(geometry, testCase.Layout));
    EXPECT_EQ(geometry.AreaRect(TMenu), testCase.Menu) << testCase.Layout;
    EXPECT_EQ(geometry.AreaRect(TContent), testCase.ContentArea) << testCase.Layout;
    for (const TemplateRole link : {NormalLink, VisitedLink, ActiveLink, HoverLink})
      EXPECT_EQ(geometry.TextPosition(link).x(), testCase.LinkLeft) << testCase.Layout;
    EXPECT_EQ(geometry.TextPosition(ContentHeader), QPoint(testCase.TitleLeft, 56)) << testCase.Layout;
    EXPECT_EQ(geometry.TextPosition(Content), QPoint(testCase.TextLeft, 72)) << testCase.Layout;
    // Header and footer never move.
    EXPECT_EQ(geometry.AreaRect(THeader), QRect(16, 16, 273, 33));
    EXPECT_EQ(geometry.AreaRect(TFooter), QRect(16, 138, 273, 25));
  }
}

TEST(TemplateLayout, BlankCellsKeepWhatTheLayoutBeforeLeft)
{
  MockupGeometry geometry = CreationGeometry();
  ASSERT_TRUE(ArrangeLayout(geometry, 4));
  ASSERT_TRUE(ArrangeLayout(geometry, 5));
  // Layout 5 keeps the menu of layout 4 (right, tall) and its links at 208.
  EXPECT_EQ(geometry.AreaRect(TMenu), QRect(192, 48, 97, 115));
  EXPECT_EQ(geometry.TextPosition(NormalLink).x(), 208);
  ASSERT_TRUE(ArrangeLayout(geometry, 6));
  // Layout 6 keeps the menu's left but sets its height.
  EXPECT_EQ(geometry.AreaRect(TMenu), QRect(192, 48, 97, 91));
}

TEST(TemplateLayout, UnknownNumbersChangeNothing)
{
  for (const int layout : {0, -1, 7, 1000}) {
    MockupGeometry geometry = CreationGeometry();
    ASSERT_TRUE(ArrangeLayout(geometry, 2));
    const MockupGeometry before = geometry;
    EXPECT_FALSE(ArrangeLayout(geometry, layout));
    EXPECT_EQ(geometry, before) << layout;
  }
}

TEST(TemplateLayout, StackingOrderHoldsEveryRoleOnce)
{
  const auto& order = MockupStackingOrder();
  EXPECT_EQ(std::set<TemplateRole>(order.begin(), order.end()).size(), TemplateRoleCount);
  EXPECT_EQ(order.front(), TMenu);
  EXPECT_EQ(order.back(), Content);
}

// Every text is drawn over the area it belongs to, the one it lies on in the first layout where every
// text shows; the menu column's links stay under the content area, which hides them where it spreads
// over the menu column.
TEST(TemplateLayout, EveryTextIsStackedOverItsAreaAndTheLinksUnderTheContent)
{
  const auto& order = MockupStackingOrder();
  const auto height = [&order](TemplateRole role) {
    return std::find(order.begin(), order.end(), role) - order.begin();
  };
  int links = 0;
  for (const TemplateRoleInfo& info : TemplateRoleTable()) {
    if (IsAreaRole(info.Role))
      continue;
    const TemplateRole area = TextBackgroundRole(info.Role, FirstLayout);
    ASSERT_TRUE(IsAreaRole(area)) << info.ControlName;
    EXPECT_GT(height(info.Role), height(area)) << info.ControlName;
    if (area == TMenu) {
      ++links;
      EXPECT_LT(height(info.Role), height(TContent)) << info.ControlName;
    }
  }
  EXPECT_GT(links, 0);
}

class TemplateColorStoreTest : public SettingsFileTest
{
protected:
  QByteArray FullKey(const char* skip = nullptr) const
  {
    QByteArray content = "[Template]\n";
    int number = 1;
    for (const TemplateRoleInfo& info : TemplateRoleTable()) {
      if (skip == nullptr || std::string(skip) != info.SettingName)
        content += QByteArray(info.SettingName) + "=" + QByteArray::number(number) + "\n";
      ++number;
    }
    return content;
  }
};

TEST_F(TemplateColorStoreTest, ReadsTheTwelveValuesByName)
{
  WriteSettingsFile(FullKey());
  RegistryStore store(SettingsPath());
  const TemplateColors colors = LoadTemplateColors(store);
  int number = 1;
  for (const TemplateRoleInfo& info : TemplateRoleTable())
    EXPECT_EQ(colors[info.Role], ColorRef(number++)) << info.SettingName;
}

TEST_F(TemplateColorStoreTest, AnyMissingOrBadValueGivesAllDefaults)
{
  for (const TemplateRoleInfo& info : TemplateRoleTable()) {
    WriteSettingsFile(FullKey(info.SettingName));
    RegistryStore store(SettingsPath());
    EXPECT_EQ(LoadTemplateColors(store), DefaultTemplateColors) << "missing " << info.SettingName;
  }
  WriteSettingsFile(FullKey() + "Footer=black\n");
  RegistryStore badStore(SettingsPath());
  EXPECT_EQ(LoadTemplateColors(badStore), DefaultTemplateColors);

  WriteSettingsFile("[General]\nMainColor=5\n");
  RegistryStore noKey(SettingsPath());
  EXPECT_EQ(LoadTemplateColors(noKey), DefaultTemplateColors);
  EXPECT_EQ(noKey.CurrentKey(), QString());
}

TEST_F(TemplateColorStoreTest, WrittenColorsReadBackWithAllTheirBits)
{
  TemplateColors colors{};
  for (std::size_t index = 0; index < colors.size(); ++index)
    colors[index] = MakeColorRef(int(index * 20), 0x80, int(255 - index));
  colors[Content] = 0xFFFFFFFFu; // all 32 bits survive, as a file may give them
  {
    RegistryStore store(SettingsPath());
    EXPECT_TRUE(SaveTemplateColors(store, colors));
  }
  RegistryStore store(SettingsPath());
  EXPECT_EQ(LoadTemplateColors(store), colors);
  ASSERT_TRUE(store.OpenKey(QStringLiteral("Template"), false));
  EXPECT_EQ(store.ReadInteger(QStringLiteral("Hover")), std::int32_t(colors[HoverLink]));
}

} // namespace
