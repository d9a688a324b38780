// Colors between programs: what a color drag of this program hands to others, and what the controls
// that take colors read from drops of this program and of others.
#include "color/color_mime.h"
#include "color/color_text.h"
#include "support/color_mime_samples.h"

#include <QColor>
#include <QMimeData>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(ColorText, MimeDataCarriesTheColorBothWays)
{
  const std::unique_ptr<QMimeData> mimeData(CreateColorMimeData(MakeColorRef(0x3C, 0x7D, 0xD2)));
  EXPECT_TRUE(mimeData->hasColor());
  EXPECT_EQ(qvariant_cast<QColor>(mimeData->colorData()), QColor(0x3C, 0x7D, 0xD2));
  EXPECT_EQ(mimeData->text(), QStringLiteral("#3C7DD2"));
  EXPECT_EQ(ColorFromMimeData(mimeData.get()), MakeColorRef(0x3C, 0x7D, 0xD2));
  EXPECT_EQ(HashHexColorText(MakeColorRef(0, 10, 255)), QStringLiteral("#000AFF"));
}

TEST(ColorDrop, ADragCarriesTheStandardColorTypeAsOtherProgramsReadIt)
{
  const std::unique_ptr<QMimeData> mimeData(CreateColorMimeData(MakeColorRef(0x3C, 0x7D, 0xD2)));
  EXPECT_TRUE(mimeData->formats().contains(QStringLiteral("application/x-color")));
  EXPECT_TRUE(mimeData->formats().contains(QStringLiteral("text/plain")));
  // Raw, as another program receives it: four 16-bit channels, alpha opaque.
  EXPECT_EQ(mimeData->data(QStringLiteral("application/x-color")), Channels(0x3C3C, 0x7D7D, 0xD2D2, 0xFFFF));
  // A Qt program sees a color, and the text form is there for programs that only take text.
  EXPECT_EQ(qvariant_cast<QColor>(mimeData->colorData()), QColor(0x3C, 0x7D, 0xD2));
  EXPECT_EQ(mimeData->text(), QStringLiteral("#3C7DD2"));
  EXPECT_EQ(ColorFromMimeData(mimeData.get()), MakeColorRef(0x3C, 0x7D, 0xD2));
  EXPECT_EQ(ColorFromMimeData(mimeData.get()), MakeColorRef(0x3C, 0x7D, 0xD2));

  EXPECT_EQ(ColorMimeBytes(MakeColorRef(0, 0xFF, 1)), Channels(0, 0xFFFF, 0x0101, 0xFFFF));
  for (const ColorRef color : {ColorRef(0), ColorRef(0xFFFFFF), MakeColorRef(1, 128, 254)})
    EXPECT_EQ(ColorFromMimeData(RawColor(ColorMimeBytes(color)).get()), color) << color;
}

TEST(ColorDrop, ReadsWhatOtherProgramsDrop)
{
  struct Case
  {
    std::unique_ptr<QMimeData> Data;
    std::optional<ColorRef> Expected;
  };
  Case cases[] = {
      {RawColor(Channels(0x3C3C, 0x7D7D, 0xD2D2, 0xFFFF)), MakeColorRef(0x3C, 0x7D, 0xD2)},
      // Channels that are no exact multiple of 257 round to the nearest 8-bit value.
      {RawColor(Channels(0x3C00, 0x0080, 0xFFFF, 0x0000)), MakeColorRef(0x3C, 0x00, 0xFF)},
      {RawColor(QByteArray(7, '\x10')), std::nullopt},
      {RawColor(QByteArray(9, '\x10')), std::nullopt},
      {RawColor(QByteArray()), std::nullopt},
      {Text("#3c7dd2"), MakeColorRef(0x3C, 0x7D, 0xD2)},
      {Text("3C7DD2"), MakeColorRef(0x3C, 0x7D, 0xD2)},
      {Text("rgb(60, 125, 210)"), MakeColorRef(60, 125, 210)},
      {Text(" RGB(60 125 210); "), MakeColorRef(60, 125, 210)},
      {Text("rgba(60,125,210,0.5)"), MakeColorRef(60, 125, 210)},
      {Text("rgb(60 125 210 / 50%)"), MakeColorRef(60, 125, 210)},
      {Text("rgb(256, 0, 0)"), std::nullopt},
      {Text("rgb(60, 125)"), std::nullopt},
      {Text("rgb(-1, 0, 0)"), std::nullopt},
      {Text("red"), std::nullopt},
      {Text("color: rgb(1, 2, 3) and more"), std::nullopt},
      {std::make_unique<QMimeData>(), std::nullopt},
  };
  for (Case& test : cases)
    EXPECT_EQ(ColorFromMimeData(test.Data.get()), test.Expected) << test.Data->text().toStdString();
  EXPECT_EQ(ColorFromMimeData(nullptr), std::nullopt);
}

} // namespace
