// The channel editors and the status-bar hex field, driven through their controls.
#include "color/channel_space.h"
#include "color/ui/channel_slider.h"
#include "history/ui/history_box.h"
#include "main_window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {
// Opens the window in SetUp, so each test starts from the default main color with its fields
// filled.
class EditorsTest : public MainWindowTest
{
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    Open();
  }

  // Selects a tab by caption. An unknown caption leaves the current tab as it is.
  void ShowTab(const char* caption)
  {
    auto* tabs = Find<QTabWidget>("ChannelTabs");
    for (int index = 0; index < tabs->count(); ++index)
      if (tabs->tabText(index) == QLatin1String(caption))
        tabs->setCurrentIndex(index);
  }

  QString Text(const char* name) const { return Field(name)->text(); }
  HistoryBox* History() const { return Find<HistoryBox>("HisColorBox"); }
  // Returns the first count history captions, or fewer if the history is shorter.
  QStringList Captions(int count) const
  {
    QStringList captions;
    for (int position = 0; position < count && position < History()->count(); ++position)
      captions << History()->itemText(position);
    return captions;
  }
};

TEST_F(EditorsTest, StartShowsTheDefaultColorEverywhere)
{
  // The red channel is the low byte: 0xD27D3C is red 60, green 125, blue 210.
  EXPECT_EQ(Main(), 0xD27D3Cu);
  EXPECT_EQ(Text("rd"), "60");
  EXPECT_EQ(Text("gd"), "125");
  EXPECT_EQ(Text("bd"), "210");
  EXPECT_EQ(Text("rh"), "3C");
  EXPECT_EQ(Text("gh"), "7D");
  EXPECT_EQ(Text("bh"), "D2");
  EXPECT_EQ(Text("Hex"), "3C7DD2");
  EXPECT_EQ(Find<QLabel>("StatusMainColor")->text(), "RGB: 60:125:210");
  // The HLS axes are ordered hue, lightness, saturation, which is why Axis[2] goes to sld and
  // Axis[1] to lld.
  const ChannelColor hls = FromColor(ChannelSpace::Hls, 0xD27D3C);
  EXPECT_EQ(Text("hld"), QString::number(hls.Axis[0]));
  EXPECT_EQ(Text("sld"), QString::number(hls.Axis[2]));
  EXPECT_EQ(Text("lld"), QString::number(hls.Axis[1]));
  EXPECT_EQ(Find<ChannelSlider>("sln")->Channels(), hls);
}

TEST_F(EditorsTest, TypingIntoRedAppliesEveryValidKeystroke)
{
  ShowTab("RGB");
  // Each keystroke applies: "2", then "25", then "255". Each adds a history entry, newest first.
  TypeInto("rd", QStringLiteral("255"));
  EXPECT_EQ(RedOf(Main()), 255);
  EXPECT_EQ(Captions(3), (QStringList{"RGB 255:125:210", "RGB 25:125:210", "RGB 2:125:210"}));
  EXPECT_EQ(Text("rh"), "FF");
  EXPECT_EQ(Find<ChannelSlider>("rn")->Value(), 255);
}

TEST_F(EditorsTest, RedAbove255IsShownButNotApplied)
{
  ShowTab("RGB");
  // "3" and "30" apply. "300" is above 255, so it is only shown: red stays 30 and the hex field
  // shows 1E.
  TypeInto("rd", QStringLiteral("300"));
  EXPECT_EQ(RedOf(Main()), 30);
  EXPECT_EQ(Text("rd"), "300");
  EXPECT_EQ(Text("rh"), "1E");
  // Esc gives back what the last refresh wrote.
  QTest::keyClick(Field("rd"), Qt::Key_Escape);
  EXPECT_EQ(Text("rd"), "30");
  EXPECT_EQ(RedOf(Main()), 30);
}

TEST_F(EditorsTest, ClearingAFieldChangesNothingUntilADigitIsTyped)
{
  ShowTab("RGB");
  // The history count before editing shows that the empty field added no entry.
  const int entries = History()->count();
  QLineEdit* green = Field("gd");
  green->setFocus();
  green->selectAll();
  QTest::keyClick(green, Qt::Key_Backspace);
  EXPECT_EQ(Text("gd"), "");
  EXPECT_EQ(Main(), 0xD27D3Cu);
  EXPECT_EQ(History()->count(), entries);
  QTest::keyClicks(green, QStringLiteral("7"));
  EXPECT_EQ(GreenOf(Main()), 7);
}

TEST_F(EditorsTest, HueAbove240IsIgnoredInHsv)
{
  ShowTab("HSV");
  // Full saturation and value keep every typed hue as it is, so the keystrokes add up to 300.
  Context->Session().SetMainColor(MakeColorRef(255, 0, 0));
  TypeInto("hvd", QStringLiteral("30"));
  const ColorRef afterThirty = Main();
  EXPECT_EQ(Text("hvd"), "30");
  EXPECT_EQ(afterThirty, ToColor(ChannelSpace::Hsv, ChannelColor{{30, 255, 255}}));
  // Appending 0 makes the hue 300, which is above the HSV hue limit of 240.
  QTest::keyClicks(Field("hvd"), QStringLiteral("0"));
  EXPECT_EQ(Text("hvd"), "300");
  EXPECT_EQ(Main(), afterThirty);
}

TEST_F(EditorsTest, XyzAppliesTheLowEightBits)
{
  ShowTab("XYZ");
  {
    // The refresh rewrites X after every keystroke (the space does not round-trip), so 30 is put in
    // place as the field would hold it and only the last digit is typed.
    const QSignalBlocker blocker(Field("xd"));
    // The blocker keeps setText from triggering an apply, so only the typed keystroke applies.
    Field("xd")->setText(QStringLiteral("30"));
  }
  // Y and Z are taken as the fields show them, since they are applied together with X.
  const int y = Text("yd").toInt();
  const int z = Text("zd").toInt();
  Field("xd")->setFocus();
  // Moves the cursor to the end without selecting, so the typed 0 is appended to make 300.
  Field("xd")->end(false);
  QTest::keyClicks(Field("xd"), QStringLiteral("0"));
  // Only the low eight bits of 300 are applied: 300 - 256 = 44.
  const ChannelColor expected{{44, std::uint8_t(y), std::uint8_t(z)}};
  EXPECT_EQ(Main(), ToColor(ChannelSpace::Xyz, expected));
}

TEST_F(EditorsTest, HslFieldsChangeUnderTheCursor)
{
  ShowTab("HSL");
  {
    // Two fields already hold their values; the third one's last keystroke applies all three.
    const QSignalBlocker hue(Field("hld"));
    const QSignalBlocker lightness(Field("lld"));
    const QSignalBlocker saturation(Field("sld"));
    // Hue 100, lightness 60 and saturation 1. Typing 0 makes saturation 10 and applies all three.
    Field("hld")->setText(QStringLiteral("100"));
    Field("lld")->setText(QStringLiteral("60"));
    Field("sld")->setText(QStringLiteral("1"));
  }
  Field("sld")->setFocus();
  Field("sld")->end(false);
  QTest::keyClicks(Field("sld"), QStringLiteral("0"));
  // The resulting color maps back to saturation 12 and lightness 61, and the refresh writes those
  // into the fields. The field being typed in changes too.
  EXPECT_EQ(Main(), MakeColorRef(61, 67, 64));
  EXPECT_EQ(Text("hld"), "100");
  EXPECT_EQ(Text("sld"), "12");
  EXPECT_EQ(Text("lld"), "61");
}

TEST_F(EditorsTest, HexFieldsReadSingleDigitsAndUpperCase)
{
  ShowTab("RGB");
  // A single hex digit is read on its own: "f" means 15, shown in upper case and as decimal 15.
  TypeInto("gh", QStringLiteral("f"));
  EXPECT_EQ(GreenOf(Main()), 15);
  EXPECT_EQ(Text("gh"), "F");
  EXPECT_EQ(Text("gd"), "15");
  // "a" applies 10 first, then "a0" applies 160.
  TypeInto("bh", QStringLiteral("a0"));
  EXPECT_EQ(BlueOf(Main()), 0xA0);
  EXPECT_EQ(Text("bh"), "A0");
}

TEST_F(EditorsTest, HsvHexHueAboveTheLimitIsIgnored)
{
  ShowTab("HSV");
  // Hue F is 15, which is within the limit.
  TypeInto("hvh", QStringLiteral("F"));
  const ColorRef afterF = Main();
  EXPECT_EQ(FromColor(ChannelSpace::Hsv, afterF).Axis[0], 15);
  QTest::keyClicks(Field("hvh"), QStringLiteral("5")); // 245 is above the HSV hue limit of 240
  EXPECT_EQ(Text("hvh"), "F5");
  EXPECT_EQ(Main(), afterF);
}

TEST_F(EditorsTest, StepButtonsMoveAllThreeChannels)
{
  ShowTab("RGB");
  Context->Session().SetMainColor(MakeColorRef(250, 100, 0));
  // The RGB step buttons move each channel by 10 and clamp to 0..255: 250 becomes 255, 100 becomes
  // 110, 0 becomes 10. On the way down, 5 becomes 0.
  QTest::mouseClick(Find<QToolButton>("JvXPButton3"), Qt::LeftButton);
  EXPECT_EQ(Main(), MakeColorRef(255, 110, 10));
  Context->Session().SetMainColor(MakeColorRef(5, 100, 0));
  QTest::mouseClick(Find<QToolButton>("JvXPButton2"), Qt::LeftButton);
  EXPECT_EQ(Main(), MakeColorRef(0, 90, 0));
  // CMY ">" darkens.
  ShowTab("CMY");
  Context->Session().SetMainColor(MakeColorRef(100, 100, 100));
  QTest::mouseClick(Find<QToolButton>("JvXPButton8"), Qt::LeftButton);
  // Each RGB channel drops by 10 here.
  EXPECT_EQ(Main(), MakeColorRef(90, 90, 90));
}

// At the ends of their ranges the HSV and HSL steps stop at the axis limits (240 for the HSV hue and every
// HSL axis, 255 for HSV saturation and value): no field ever shows a value the model cannot take.
TEST_F(EditorsTest, HsvAndHslStepsStopAtTheirLimits)
{
  struct Case
  {
    const char* Tab;
    const char* Button;
    ColorRef From;
    ColorRef Expected;
    std::array<const char*, 3> Fields;
    std::array<int, 3> Limits;
  };
  const Case cases[] = {
      // White in HSV is hue 0, saturation 0, value 255: value cannot rise, the other two can.
      {"HSV",
       "JvXPButton4",
       0xFFFFFF,
       ToColor(ChannelSpace::Hsv, ChannelColor{{10, 10, 255}}),
       {"hvd", "svd", "vvd"},
       {240, 255, 255}},
      {"HSV", "JvXPButton1", 0x000000, 0x000000, {"hvd", "svd", "vvd"}, {240, 255, 255}},
      // White in HSL has lightness 240, the top of its scale: stepping up keeps it white.
      {"HSL", "JvXPButton6", 0xFFFFFF, 0xFFFFFF, {"hld", "sld", "lld"}, {240, 240, 240}},
      {"HSL", "JvXPButton5", 0x000000, 0x000000, {"hld", "sld", "lld"}, {240, 240, 240}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Tab) + " " + c.Button);
    ShowTab(c.Tab);
    Context->Session().SetMainColor(c.From);
    QTest::mouseClick(Find<QToolButton>(c.Button), Qt::LeftButton);
    EXPECT_EQ(Main(), c.Expected);
    for (size_t row = 0; row < 3; ++row) {
      bool number = false;
      // toInt's flag fails on an empty or non-numeric field, so such a field fails the range check
      // as well.
      const int shown = Text(c.Fields[row]).toInt(&number);
      EXPECT_TRUE(number && shown >= 0 && shown <= c.Limits[row]) << c.Fields[row] << " shows " << shown;
    }
  }
}

// Esc in a field gives back what the refresh wrote last, in the HEX column and in the status bar's field.
TEST_F(EditorsTest, EscRestoresHexFieldsAndTheStatusHexField)
{
  ShowTab("RGB");
  Context->Session().SetMainColor(MakeColorRef(0x3C, 0x7D, 0xD2));
  QLineEdit* green = Field("gh");
  green->setFocus();
  green->selectAll();
  // Typing "F" applies green 0x0F and leaves the text as typed.
  QTest::keyClicks(green, QStringLiteral("F"));
  EXPECT_EQ(green->text(), "F");
  EXPECT_EQ(Main(), MakeColorRef(0x3C, 0x0F, 0xD2));
  green->selectAll();
  green->del();
  EXPECT_EQ(green->text(), "");
  // Esc gives back "F", the last text the refresh wrote; the empty field was never applied.
  QTest::keyClick(green, Qt::Key_Escape);
  EXPECT_EQ(green->text(), "F");
  EXPECT_EQ(Main(), MakeColorRef(0x3C, 0x0F, 0xD2));

  QLineEdit* hex = Field("Hex");
  hex->setFocus();
  hex->selectAll();
  // Two digits are too few to apply. Esc then restores the full hex of the current color.
  QTest::keyClicks(hex, QStringLiteral("12"));
  EXPECT_EQ(hex->text(), "12");
  QTest::keyClick(hex, Qt::Key_Escape);
  EXPECT_EQ(hex->text(), "3C0FD2");
  EXPECT_EQ(Main(), MakeColorRef(0x3C, 0x0F, 0xD2));
}

TEST_F(EditorsTest, SliderFollowsPressDragAndKeys)
{
  ShowTab("RGB");
  auto* red = Find<ChannelSlider>("rn");
  // The slider's columns seem to start at x 4 and span 105 pixels, so x 109 gives the maximum.
  // Later, x 56 is column 52, giving red 52*255/105 = 126.
  QTest::mouseClick(red, Qt::LeftButton, {}, QPoint(4 + 105, 6));
  EXPECT_EQ(RedOf(Main()), 255);
  QTest::mousePress(red, Qt::LeftButton, {}, QPoint(0, 6));
  EXPECT_EQ(RedOf(Main()), 0);
  QTest::mouseMove(red, QPoint(56, 6));
  QTest::mouseRelease(red, Qt::LeftButton, {}, QPoint(56, 6));
  EXPECT_EQ(RedOf(Main()), 52 * 255 / 105);
  EXPECT_EQ(Text("rd"), QString::number(52 * 255 / 105));

  auto* green = Find<ChannelSlider>("gn");
  green->setFocus();
  QTest::keyClick(green, Qt::Key_Right);
  // Each arrow key moves the value by 1: 125 becomes 126, then 124 after two Left presses.
  EXPECT_EQ(GreenOf(Main()), 126);
  QTest::keyClick(green, Qt::Key_Left);
  QTest::keyClick(green, Qt::Key_Left);
  EXPECT_EQ(GreenOf(Main()), 124);
  // Every slider of the tab shows the same channel values.
  EXPECT_EQ(Find<ChannelSlider>("bn")->Channels(), FromColor(ChannelSpace::Rgb, Main()));
}

TEST_F(EditorsTest, HueSliderOfAGreySnapsBack)
{
  ShowTab("HSV");
  Context->Session().SetMainColor(MakeColorRef(128, 128, 128));
  auto* hue = Find<ChannelSlider>("hvn");
  // A grey has no hue, so the click leaves the color unchanged and the slider goes back to 0.
  QTest::mouseClick(hue, Qt::LeftButton, {}, QPoint(60, 6));
  EXPECT_EQ(Main(), MakeColorRef(128, 128, 128));
  EXPECT_EQ(hue->Value(), 0);
}

TEST_F(EditorsTest, SliderMapsColumnsAndPointer)
{
  auto* hue = Find<ChannelSlider>("hvn");
  EXPECT_EQ(hue->Maximum(), 240);
  EXPECT_EQ(hue->ColumnValue(105), 240);
  // 52 * 240 / 105 = 118 in integer division. Positions outside the track clamp to 0 and the
  // maximum.
  EXPECT_EQ(hue->ColumnValue(52), 52 * 240 / 105);
  EXPECT_EQ(hue->ValueAtX(-20), 0);
  EXPECT_EQ(hue->ValueAtX(500), 240);
  EXPECT_EQ(hue->size(), QSize(114, 13));
}

TEST_F(EditorsTest, StatusHexFieldAppliesSixDigitsWhileFocused)
{
  QLineEdit* hex = Field("Hex");
  hex->setFocus();
  ASSERT_TRUE(hex->hasFocus());
  hex->selectAll();
  // Three digits do not apply. The color changes only once all six digits are present.
  QTest::keyClicks(hex, QStringLiteral("112"));
  EXPECT_EQ(Main(), 0xD27D3Cu);
  QTest::keyClicks(hex, QStringLiteral("23f"));
  EXPECT_EQ(Main(), MakeColorRef(0x11, 0x22, 0x3F));
  EXPECT_EQ(hex->text(), "11223F");
  EXPECT_EQ(Find<QLabel>("StatusMainColor")->text(), "RGB: 17:34:63");
  EXPECT_EQ(Text("rd"), "17");

  // Seven characters never fit; non-hex characters are refused.
  QTest::keyClicks(hex, QStringLiteral("9z"));
  // "9" would be a seventh character and "z" is not hex, so the text stays "11223F".
  EXPECT_EQ(hex->text(), "11223F");
}

TEST_F(EditorsTest, StatusHexFieldTakesAPaste)
{
  QLineEdit* hex = Field("Hex");
  hex->setFocus();
  hex->selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("3c7dd2"));
  // The test is skipped where the clipboard cannot hold text, for example on a platform without
  // one.
  if (QGuiApplication::clipboard()->text() != QLatin1String("3c7dd2"))
    GTEST_SKIP() << "no clipboard on this platform";
  // The main color is set to black first, so the paste visibly changes it.
  Context->Session().SetMainColor(0);
  hex->setFocus();
  hex->selectAll();
  QTest::keyClick(hex, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Main(), 0xD27D3Cu);
  // Lower-case pasted digits are applied and shown in upper case.
  EXPECT_EQ(hex->text(), "3C7DD2");
}

TEST_F(EditorsTest, EveryEditorControlCarriesItsName)
{
  for (const char* name :
       {"rn", "gn", "bn", "hvn", "svn", "vvn", "hln", "sln", "lln", "cn", "mn", "yn", "xxx", "yyy", "zzz"})
    EXPECT_NE(Window->findChild<ChannelSlider*>(QLatin1String(name)), nullptr) << name;
  for (const char* name :
       {"rd", "gd", "bd", "ccd", "mmd", "yyd", "hvd", "svd", "vvd", "hld", "sld", "lld", "xd", "yd", "zd",
        "rh", "gh", "bh", "cch", "mmh", "yyh", "hvh", "svh", "vvh", "hlh", "slh", "llh", "xh", "yh", "zh"}) {
    auto* field = Window->findChild<QLineEdit*>(QLatin1String(name));
    ASSERT_NE(field, nullptr) << name;
    // Fields whose names end in h take two characters; the decimal fields take three.
    EXPECT_EQ(field->maxLength(), QString(QLatin1String(name)).endsWith(u'h') ? 2 : 3) << name;
    EXPECT_EQ(field->size(), QSize(33, 18)) << name;
  }
  for (const char* name : {"JvXPButton2", "JvXPButton3", "JvXPButton7", "JvXPButton8", "JvXPButton1",
                           "JvXPButton4", "JvXPButton5", "JvXPButton6", "JvXPButton101", "JvXPButton100"})
    EXPECT_NE(Window->findChild<QToolButton*>(QLatin1String(name)), nullptr) << name;
}
} // namespace
