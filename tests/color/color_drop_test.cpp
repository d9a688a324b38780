// Drops from this program and from other programs on the controls that take colors.
#include "color/color_mime.h"
#include "color/ui/color_swatch.h"
#include "color/ui/main_color_panel.h"
#include "support/color_drop.h"
#include "support/color_mime_samples.h"

#include <QApplication>
#include <QColor>
#include <QMimeData>
#include <QSignalSpy>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

bool Drop(QWidget* target, const QMimeData& mimeData)
{
  return TestDrops::DragAndDrop(target, target->rect().center(), mimeData);
}

TEST(ColorDrop, TheMainColorBoxTakesTheStandardColorTypeRawChannelsAndColorText)
{
  MainColorPanel panel;
  panel.show();
  QSignalSpy dropped(&panel, &MainColorPanel::ColorDropped);

  // The standard type as Qt hands it over from another program: a color.
  QMimeData standard;
  standard.setColorData(QColor(0x3C, 0x7D, 0xD2));
  ASSERT_TRUE(Drop(panel.MainColorBox(), standard));
  ASSERT_EQ(dropped.count(), 1);
  EXPECT_EQ(dropped.takeFirst().at(0).value<ColorRef>(), MakeColorRef(0x3C, 0x7D, 0xD2));

  const std::unique_ptr<QMimeData> ours(CreateColorMimeData(MakeColorRef(1, 2, 3)));
  ASSERT_TRUE(Drop(panel.MainColorBox(), *ours));
  EXPECT_EQ(dropped.takeFirst().at(0).value<ColorRef>(), MakeColorRef(1, 2, 3));

  ASSERT_TRUE(Drop(panel.MainColorBox(), *Text("#abc")));
  EXPECT_EQ(dropped.takeFirst().at(0).value<ColorRef>(), MakeColorRef(0xAA, 0xBB, 0xCC));

  // What other toolkits hand over: the standard type's raw channels, and CSS color text.
  ASSERT_TRUE(Drop(panel.MainColorBox(), *RawColor(Channels(0x3C3C, 0x7D7D, 0xD2D2, 0xFFFF))));
  EXPECT_EQ(dropped.takeFirst().at(0).value<ColorRef>(), MakeColorRef(0x3C, 0x7D, 0xD2));
  ASSERT_TRUE(Drop(panel.MainColorBox(), *Text("rgb(60, 125, 210)")));
  EXPECT_EQ(dropped.takeFirst().at(0).value<ColorRef>(), MakeColorRef(60, 125, 210));

  EXPECT_FALSE(Drop(panel.MainColorBox(), *Text("hello")));
  EXPECT_EQ(dropped.count(), 0);
}

} // namespace
