// The status bar's panels: the main color's name beside its hex field.
#include "app/status_panels.h"
#include "color/color_text.h"
#include "color/ui/channel_editor_tab.h"

#include <QLabel>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

QLabel* NamePanel(QStatusBar& bar)
{
  return bar.findChild<QLabel*>(QStringLiteral("StatusRest"));
}

TEST(StatusPanels, TheRestPanelNamesAndDescribesTheMainColor)
{
  QStatusBar bar;
  StatusPanels panels(&bar);
  bar.show();
  QLabel* name = NamePanel(bar);
  ASSERT_NE(name, nullptr);
  EXPECT_FALSE(name->accessibleName().isEmpty());

  // What the refresh writes for each main color: its hex digits, then its status text.
  struct Case
  {
    ColorRef Color;
    const char* Text;
  };
  const Case cases[] = {
      {MakeColorRef(0x46, 0x82, 0xB4), "steelblue (medium muted blue)"},
      {MakeColorRef(0x4A, 0x80, 0xB0), "close to steelblue (medium muted blue)"},
      {MakeColorRef(0xFF, 0x00, 0x00), "red (medium vivid red)"},
      {MakeColorRef(0x80, 0x80, 0x80), "gray (grey)"},
      {MakeColorRef(0x01, 0x01, 0x01), "close to black (black)"},
      {MakeColorRef(0x46, 0x82, 0xB4), "steelblue (medium muted blue)"},
  };
  for (const Case& c : cases) {
    panels.ShowHexText(HexColorText(c.Color), c.Color);
    panels.ShowStatusText(ColorStatusText(c.Color));
    EXPECT_EQ(name->text(), QLatin1String(c.Text)) << HexColorText(c.Color).toStdString();
  }
  // The other panels keep what they showed before.
  EXPECT_EQ(panels.HexField()->text(), QStringLiteral("4682B4"));
  EXPECT_EQ(bar.findChild<QLabel*>(QStringLiteral("StatusMainColor"))->text(),
            QStringLiteral("RGB: 70:130:180"));
}

} // namespace
