#include "color/color_mime.h"
#include "color/color_text.h"

#include <QColor>
#include <QMimeData>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(ColorText, ReadsDropsFromOtherPrograms)
{
  struct Case
  {
    const char* Text;
    std::optional<ColorRef> Expected;
  };
  const Case cases[] = {
      {"#3c7dd2", MakeColorRef(0x3C, 0x7D, 0xD2)},
      {"  3C7DD2\n", MakeColorRef(0x3C, 0x7D, 0xD2)},
      {"#3CD", MakeColorRef(0x33, 0xCC, 0xDD)},
      {"red", std::nullopt},
      {"#GGGGGG", std::nullopt},
      {"#3C7DD", std::nullopt},
      {"#3C7DD2FF", std::nullopt},
      {"", std::nullopt},
      {"#\u0663C7DD2", std::nullopt}, // a non-Latin digit is not a hex digit
  };
  for (const Case& c : cases) {
    QMimeData mimeData;
    mimeData.setText(QString::fromUtf8(c.Text));
    EXPECT_EQ(ColorFromMimeData(&mimeData), c.Expected) << c.Text;
    EXPECT_EQ(ParseHexColorText(QString::fromUtf8(c.Text)), c.Expected) << c.Text;
  }
  QMimeData colorOnly;
  colorOnly.setColorData(QColor(Qt::magenta));
  EXPECT_EQ(ColorFromMimeData(&colorOnly), MakeColorRef(255, 0, 255));
  QMimeData invalidColor;
  invalidColor.setColorData(QColor());
  EXPECT_EQ(ColorFromMimeData(&invalidColor), std::nullopt);
  EXPECT_EQ(ColorFromMimeData(nullptr), std::nullopt);
}

} // namespace
