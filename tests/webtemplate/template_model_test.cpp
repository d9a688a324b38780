// The web template model: setters that tell whether anything changed, and its colors in the store.
#include "settings/registry_store.h"
#include "webtemplate/template_model.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(TemplateModel, SettersReportAndAnnounceRealChangesOnly)
{
  TemplateModel model;
  QSignalSpy colorsChanged(&model, &TemplateModel::ColorsChanged);
  QSignalSpy layoutChanged(&model, &TemplateModel::LayoutChanged);
  EXPECT_EQ(model.Colors(), DefaultTemplateColors);

  EXPECT_FALSE(model.SetColors(DefaultTemplateColors));
  EXPECT_FALSE(model.SetRoleColor(THeader, 0xFFFFFF));
  EXPECT_EQ(colorsChanged.count(), 0);
  EXPECT_TRUE(model.SetRoleColor(HoverLink, 0x3C7DD2));
  EXPECT_EQ(model.RoleColor(HoverLink), ColorRef(0x3C7DD2));
  EXPECT_FALSE(model.SetRoleColor(HoverLink, 0x3C7DD2));
  TemplateColors colors = model.Colors();
  colors[TFooter] = 0x102030;
  EXPECT_TRUE(model.SetColors(colors));
  EXPECT_EQ(model.Colors(), colors);
  EXPECT_EQ(colorsChanged.count(), 2);

  // Layout 1 is shown from the start, but choosing it still moves the mock-up out of the arrangement
  // the window was designed with; after that, choosing it again changes nothing.
  EXPECT_EQ(model.Layout(), FirstLayout);
  EXPECT_FALSE(model.LayoutChosen());
  EXPECT_TRUE(model.SetLayout(FirstLayout));
  EXPECT_TRUE(model.LayoutChosen());
  EXPECT_FALSE(model.SetLayout(FirstLayout));
  // A number without a layout (from a file) is kept as it is.
  EXPECT_TRUE(model.SetLayout(9));
  EXPECT_EQ(model.Layout(), 9);
  EXPECT_EQ(layoutChanged.count(), 2);
  EXPECT_EQ(colorsChanged.count(), 2);
}

TEST(TemplateModel, ColorsAreKeptUnderTheTemplateKeyAsBefore)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("Tintwork.ini"));
  TemplateColors colors{};
  for (std::size_t index = 0; index < colors.size(); ++index)
    colors[index] = MakeColorRef(int(index * 20), 0x80, int(255 - index));
  colors[Content] = 0xFFFFFFFFu;
  {
    RegistryStore store(path);
    TemplateModel model;
    model.Load(store);
    EXPECT_EQ(model.Colors(), DefaultTemplateColors) << "nothing stored: the defaults";
    EXPECT_FALSE(model.Unsaved());
    model.SetColors(colors);
    EXPECT_TRUE(model.Unsaved());
    EXPECT_TRUE(model.Save(store));
    EXPECT_FALSE(model.Unsaved());
  }
  QSettings written(path, QSettings::IniFormat);
  EXPECT_EQ(written.value(QStringLiteral("Template/Hover")).toInt(), int(colors[HoverLink]));
  EXPECT_EQ(written.value(QStringLiteral("Template/H")).toInt(), int(colors[THeader]));

  RegistryStore store(path);
  TemplateModel restarted;
  QSignalSpy colorsChanged(&restarted, &TemplateModel::ColorsChanged);
  restarted.Load(store);
  EXPECT_EQ(restarted.Colors(), colors);
  EXPECT_EQ(colorsChanged.count(), 1);
  EXPECT_FALSE(restarted.Unsaved());
  EXPECT_EQ(restarted.Layout(), FirstLayout) << "the layout is not kept between runs";
}

} // namespace
