#include "app/themes.h"
#include "color/contrast.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every test leaves the application as it found it: the default look.
class ThemeTest : public ::testing::Test
{
protected:
  void TearDown() override { ApplyTheme(*qApp, QStringLiteral("Default")); }
};

QPalette FusionStandardPalette()
{
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  return fusion->standardPalette();
}

// Collects the warnings Qt prints, so a style sheet it cannot parse is caught.
QStringList* CapturedMessages = nullptr;
void CaptureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
  if (CapturedMessages) {
    CapturedMessages->append(message);
  }
}

QColor CenterPixel(QWidget& widget)
{
  const QImage image = widget.grab().toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The channel editors' tab control as the main window has it: 146 x 175, five tabs at the bottom.
std::unique_ptr<QTabWidget> MakeChannelTabs()
{
  auto tabs = std::make_unique<QTabWidget>();
  tabs->setTabPosition(QTabWidget::South);
  for (const char* name : {"RGB", "CMY", "HSV", "HSL", "XYZ"}) {
    tabs->addTab(new QWidget, QString::fromLatin1(name));
  }
  tabs->resize(146, 175);
  return tabs;
}

} // namespace

TEST_F(ThemeTest, DefaultComesFirstAndTheThemesFollowByName)
{
  const QStringList names = ThemeNames();
  ASSERT_GT(names.size(), 1);
  EXPECT_EQ(names.first(), QStringLiteral("Default"));
  QStringList themes = names.mid(1);
  std::sort(themes.begin(), themes.end());
  EXPECT_EQ(names.mid(1), themes);
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "a name twice";
  for (const QString& name : names)
    EXPECT_TRUE(IsKnownTheme(name)) << name.toStdString();
}

TEST_F(ThemeTest, OnlyExactNamesAreKnown)
{
  const struct
  {
    const char* Stored;
    const char* Canonical;
  } cases[] = {
      {"Default", "Default"}, {"Aluminum", "Aluminum"}, {"Whidbey", "Whidbey"}, {"dream", "Default"},
      {"", "Default"},        {"Stripes ", "Default"},  {"Classic", "Default"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.Stored);
    EXPECT_EQ(CanonicalThemeName(QString::fromLatin1(testCase.Stored)),
              QString::fromLatin1(testCase.Canonical));
    EXPECT_EQ(IsKnownTheme(QString::fromLatin1(testCase.Stored)),
              QString::fromLatin1(testCase.Stored) == QString::fromLatin1(testCase.Canonical));
  }
}

TEST_F(ThemeTest, EachThemeSetsFusionItsPaletteAndAParsableSheet)
{
  QStringList messages;
  CapturedMessages = &messages;
  const QtMessageHandler previous = qInstallMessageHandler(CaptureMessage);
  for (const QString& name : ThemeNames()) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(ApplyTheme(*qApp, name), name);
    EXPECT_EQ(qApp->palette().color(QPalette::Window), ThemePalette(name).color(QPalette::Window));
    EXPECT_EQ(qApp->palette().color(QPalette::Highlight), ThemePalette(name).color(QPalette::Highlight));
    EXPECT_EQ(qApp->styleSheet().isEmpty(), name == QLatin1String("Default"));
    // Polishing real widgets makes Qt parse the sheet; a broken rule would be reported then.
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Exit"));
    QStatusBar status;
    status.addWidget(new QLabel(QStringLiteral("RGB: 60:125:210")));
    bar.grab();
    status.grab();
  }
  qInstallMessageHandler(previous);
  CapturedMessages = nullptr;
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ThemeTest, DefaultAndUnknownNamesRestoreThePlainFusionLook)
{
  ApplyTheme(*qApp, QStringLiteral("Dream"));
  EXPECT_EQ(ApplyTheme(*qApp, QStringLiteral("NoSuchTheme")), QStringLiteral("Default"));
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
  EXPECT_STREQ(qApp->style()->metaObject()->className(), "QFusionStyle");
  const QPalette expected = FusionStandardPalette();
  for (const QPalette::ColorRole role :
       {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::Text, QPalette::Highlight}) {
    EXPECT_EQ(qApp->palette().color(role), expected.color(role)) << int(role);
  }
}

TEST_F(ThemeTest, ThemesDifferFromEachOther)
{
  QStringList sheets;
  for (const QString& name : ThemeNames()) {
    EXPECT_FALSE(sheets.contains(ThemeStyleSheet(name))) << name.toStdString();
    sheets << ThemeStyleSheet(name);
  }
}

TEST_F(ThemeTest, ChannelTabsTakeTheButtonFaceInTheDefaultLook)
{
  // Button face and window color told apart, so the test sees which one is taken.
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(0x11, 0x22, 0x33));
  palette.setColor(QPalette::Window, QColor(0x44, 0x55, 0x66));
  for (const char* name : {"Default", "Unknown", ""})
    EXPECT_EQ(ChannelTabBackground(QString::fromLatin1(name), palette), QColor(0x11, 0x22, 0x33)) << name;
}

// Every theme keeps its text readable: each text color of its palette against the background it is
// drawn on, and the channel editors' labels against the channel tabs' background, reach the ratio that
// normal-size text needs (WCAG AA). The selection is marked by its color as much as by its text, so its
// text needs the ratio of large text and of a control's state (3:1); the plain Fusion look itself has
// white on its blue there.
TEST_F(ThemeTest, EveryThemeKeepsItsTextReadable)
{
  const auto colorRef = [](const QColor& color) {
    return MakeColorRef(color.red(), color.green(), color.blue());
  };
  const double normal = MinimumRatioAA(TextSize::Normal);
  const double selection = MinimumRatioAA(TextSize::Large);
  const struct
  {
    QPalette::ColorRole Text;
    QPalette::ColorRole Background;
    double Needed;
  } pairs[] = {
      {QPalette::WindowText, QPalette::Window, normal},
      {QPalette::Text, QPalette::Base, normal},
      {QPalette::ButtonText, QPalette::Button, normal},
      {QPalette::ToolTipText, QPalette::ToolTipBase, normal},
      {QPalette::HighlightedText, QPalette::Highlight, selection},
  };
  for (const QString& name : ThemeNames()) {
    SCOPED_TRACE(name.toStdString());
    ApplyTheme(*qApp, name);
    const QPalette palette = qApp->palette();
    for (const auto& pair : pairs) {
      EXPECT_GE(ContrastRatio(colorRef(palette.color(QPalette::Active, pair.Text)),
                              colorRef(palette.color(QPalette::Active, pair.Background))),
                pair.Needed)
          << "text role " << int(pair.Text) << " on " << int(pair.Background);
    }
    EXPECT_GE(ContrastRatio(colorRef(palette.color(QPalette::Active, QPalette::WindowText)),
                            colorRef(ChannelTabBackground(name, palette))),
              normal)
        << "channel tabs";
  }
}

TEST_F(ThemeTest, ChannelTabPagesShowTheThemesBackground)
{
  for (const QString& name : ThemeNames()) {
    SCOPED_TRACE(name.toStdString());
    ApplyTheme(*qApp, name);
    auto tabs = MakeChannelTabs();
    const QColor expected = ChannelTabBackground(name, qApp->palette());
    ApplyChannelTabBackground(tabs.get(), expected);
    tabs->show();
    EXPECT_EQ(CenterPixel(*tabs->currentWidget()).rgb(), expected.rgb());
    // Every page has it, not only the first.
    tabs->setCurrentIndex(3);
    EXPECT_EQ(CenterPixel(*tabs->currentWidget()).rgb(), expected.rgb());
  }
}

TEST_F(ThemeTest, AWidgetsOwnPaletteColorSurvivesEveryTheme)
{
  // The status-bar hex field keeps its own background whatever the theme.
  const QColor fieldColor(0xF0, 0xEF, 0xEC);
  for (const QString& name : ThemeNames()) {
    SCOPED_TRACE(name.toStdString());
    ApplyTheme(*qApp, name);
    QLineEdit field;
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, fieldColor);
    field.setPalette(palette);
    field.resize(50, 20);
    field.show();
    EXPECT_EQ(CenterPixel(field).rgb(), fieldColor.rgb());
  }
}

TEST_F(ThemeTest, ThemesKeepTheFixedLayoutsSizes)
{
  // The main window has a fixed size: no theme may make the bars or the editor tabs much larger than
  // the default look does.
  const auto measure = [] {
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&File"));
    bar.addMenu(QStringLiteral("&Edit"));
    QToolBar toolbar;
    toolbar.setIconSize(QSize(24, 24));
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::red);
    toolbar.addAction(QIcon(pixmap), QStringLiteral("Random Color"));
    QStatusBar status;
    status.addWidget(new QLabel(QStringLiteral("RGB: 60:125:210")));
    QLineEdit hex;
    auto tabs = MakeChannelTabs();
    return std::array<int, 5>{bar.sizeHint().height(), toolbar.sizeHint().height(),
                              status.sizeHint().height(), tabs->tabBar()->sizeHint().width(),
                              hex.sizeHint().height()};
  };
  ApplyTheme(*qApp, QStringLiteral("Default"));
  const auto reference = measure();
  for (const QString& name : ThemeNames()) {
    SCOPED_TRACE(name.toStdString());
    ApplyTheme(*qApp, name);
    const auto sizes = measure();
    const char* what[] = {"menu bar height", "toolbar height", "status bar height", "editor tabs width",
                          "edit height"};
    for (size_t index = 0; index < sizes.size(); ++index) {
      EXPECT_LE(sizes[index], reference[index] + 4) << what[index];
    }
  }
}

TEST_F(ThemeTest, ThemeMenuIsARadioGroupInMenuOrder)
{
  QMenu menu;
  QStringList chosen;
  QActionGroup* group =
      BuildThemeMenu(&menu, QStringLiteral("Monai"), [&chosen](const QString& name) { chosen << name; });
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->isExclusive());
  QStringList names;
  QStringList objectNames;
  for (QAction* action : menu.actions()) {
    EXPECT_TRUE(action->isCheckable());
    names << action->text();
    objectNames << action->objectName();
  }
  EXPECT_EQ(names, ThemeNames());
  EXPECT_EQ(objectNames, (QStringList{"mnThemeDefault", "mnThemeAluminum", "mnThemeDream", "mnThemeMonai",
                                      "mnThemeRelifer", "mnThemeStripes", "mnThemeWhidbey"}));
  EXPECT_EQ(group->checkedAction()->objectName(), QStringLiteral("mnThemeMonai"));

  menu.findChild<QAction*>(QStringLiteral("mnThemeDream"))->trigger();
  EXPECT_EQ(chosen, QStringList{"Dream"});
  EXPECT_EQ(group->checkedAction()->objectName(), QStringLiteral("mnThemeDream"));

  // Restoring a theme from the settings checks its entry without running the command again.
  CheckThemeEntry(group, QStringLiteral("Whidbey"));
  EXPECT_EQ(group->checkedAction()->objectName(), QStringLiteral("mnThemeWhidbey"));
  CheckThemeEntry(group, QStringLiteral("Nonsense"));
  EXPECT_EQ(group->checkedAction()->objectName(), QStringLiteral("mnThemeDefault"));
  EXPECT_EQ(chosen, QStringList{"Dream"});
}

TEST_F(ThemeTest, ThemeMenuChecksDefaultForAnUnknownCurrentName)
{
  QMenu menu;
  QActionGroup* group = BuildThemeMenu(&menu, QStringLiteral("Bogus"), nullptr);
  EXPECT_EQ(group->checkedAction()->objectName(), QStringLiteral("mnThemeDefault"));
  // A menu without a callback still checks what the user picks.
  menu.findChild<QAction*>(QStringLiteral("mnThemeStripes"))->trigger();
  EXPECT_EQ(group->checkedAction()->objectName(), QStringLiteral("mnThemeStripes"));
}
