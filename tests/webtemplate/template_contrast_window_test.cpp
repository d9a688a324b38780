#include "copyformat/copy_format_ui_helpers.h"
#include "template_window_fixture.h"
#include "webtemplate/ui/contrast_panel.h"

#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace {

class TemplateContrastTest : public TemplateWindowTest
{
protected:
  static QString Shown(const TFTemplate& window, const char* prefix, const char* control)
  {
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(prefix) + QString::fromLatin1(control));
    return label != nullptr ? label->text() : QStringLiteral("<missing>");
  }
  static QString Ratio(const TFTemplate& window, const char* control)
  {
    return Shown(window, "ContrastRatio_", control);
  }
  static bool PassesAA(const TFTemplate& window, const char* control)
  {
    return Shown(window, "ContrastAA_", control).startsWith(QChar(0x2713));
  }
  static bool PassesAAA(const TFTemplate& window, const char* control)
  {
    return Shown(window, "ContrastAAA_", control).startsWith(QChar(0x2713));
  }
  /// The page point where the control of role lies on top in layout 1.
  static QPoint On(const TFTemplate& window, TemplateRole role)
  {
    return window.RoleControl(role)->geometry().center();
  }
};

TEST_F(TemplateContrastTest, TheContrastCommandShowsRatingsBelowTheUnmovedMockUp)
{
  const auto window = MakeWindow();
  QToolButton* button = ButtonFor(*window, "ShowContrast");
  ASSERT_NE(button, nullptr);
  auto* panel = window->findChild<ContrastPanel*>(QStringLiteral("ContrastPanel"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(window->size(), QSize(307, 227));

  const QRect pageBefore(Page(*window)->mapTo(window.get(), QPoint(0, 0)), Page(*window)->size());
  const MockupGeometry mockupBefore = window->Geometry();
  QTest::mouseClick(button, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(window->ContrastShown());
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(window->width(), 307);
  EXPECT_GT(window->height(), 227);
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(QRect(Page(*window)->mapTo(window.get(), QPoint(0, 0)), Page(*window)->size()), pageBefore);
  EXPECT_EQ(window->Geometry(), mockupBefore);
  // The panel lies below the page, not over it.
  EXPECT_GE(panel->mapTo(window.get(), QPoint(0, 0)).y(), pageBefore.bottom());

  // Black on white everywhere at first.
  for (const char* control :
       {"lbHeader", "lbNormal", "lbVisited", "lbActive", "lbHover", "lbContent", "lbContent2", "lbfooter"}) {
    EXPECT_EQ(Ratio(*window, control), QStringLiteral("21.00:1")) << control;
    EXPECT_TRUE(PassesAA(*window, control)) << control;
    EXPECT_TRUE(PassesAAA(*window, control)) << control;
  }
  EXPECT_EQ(Shown(*window, "ContrastText_", "lbNormal"), QStringLiteral("Normal link"));
  EXPECT_EQ(Shown(*window, "ContrastArea_", "lbNormal"), QStringLiteral("menu"));

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(window->size(), QSize(307, 227));
}

TEST_F(TemplateContrastTest, DropsResetsAndLayoutsUpdateTheRatings)
{
  const auto window = MakeWindow();
  window->SetContrastShown(true);

  // A mid grey body text on the white content: 4.478, just below AA. Neither the row nor the tool tips
  // show a figure that would pass.
  ASSERT_TRUE(DropColor(*window, On(*window, Content), MakeColorRef(0x77, 0x77, 0x77)));
  EXPECT_EQ(Ratio(*window, "lbContent2"), QStringLiteral("4.47:1"));
  EXPECT_FALSE(PassesAA(*window, "lbContent2"));
  const auto* ratioLabel = window->findChild<QLabel*>(QStringLiteral("ContrastRatio_lbContent2"));
  ASSERT_NE(ratioLabel, nullptr);
  EXPECT_TRUE(ratioLabel->toolTip().contains(QStringLiteral("Contrast 4.47:1 on the content: AA fails")))
      << ratioLabel->toolTip().toStdString();
  EXPECT_TRUE(window->RoleControl(Content)->toolTip().contains(QStringLiteral("Contrast 4.47:1")))
      << window->RoleControl(Content)->toolTip().toStdString();
  // The same grey as the content title is large text: AA, not AAA.
  ASSERT_TRUE(DropColor(*window, On(*window, ContentHeader), MakeColorRef(0x77, 0x77, 0x77)));
  EXPECT_TRUE(PassesAA(*window, "lbContent"));
  EXPECT_FALSE(PassesAAA(*window, "lbContent"));

  // A dark menu with white links: the links pass on the menu...
  ASSERT_TRUE(DropColor(*window, QPoint(20, 130), MakeColorRef(0x33, 0x33, 0x33)));
  for (const TemplateRole link : {NormalLink, VisitedLink, ActiveLink, HoverLink})
    ASSERT_TRUE(DropColor(*window, On(*window, link), MakeColorRef(0xFF, 0xFF, 0xFF)));
  EXPECT_EQ(Ratio(*window, "lbHover"), QStringLiteral("12.63:1"));
  EXPECT_TRUE(PassesAAA(*window, "lbHover"));

  // ...and fail on the white content area of the full-width layouts, where the menu is gone.
  auto* layoutMenu = window->findChild<QMenu*>(QStringLiteral("WebLayoutMenu"));
  ASSERT_TRUE(ClickMenuEntry(*layoutMenu, QStringLiteral("Layout 5")));
  EXPECT_EQ(Ratio(*window, "lbHover"), QStringLiteral("1.00:1"));
  EXPECT_FALSE(PassesAA(*window, "lbHover"));
  EXPECT_EQ(Shown(*window, "ContrastArea_", "lbHover"), QStringLiteral("content"));
  const QString summary = ButtonFor(*window, "ShowContrast")->toolTip();
  EXPECT_TRUE(summary.contains(QStringLiteral("5 texts below AA"))) << summary.toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("Hover Link"))) << summary.toStdString();
  EXPECT_FALSE(summary.contains(QStringLiteral("Content Data"))) << summary.toStdString();
  // A text's own tool tip tells its rating.
  EXPECT_TRUE(
      window->RoleControl(HoverLink)->toolTip().contains(QStringLiteral("Contrast 1.00:1 on the content")));

  // A layout number without a layout keeps the arrangement, and so the ratings.
  window->ApplyLayout(9);
  EXPECT_EQ(Ratio(*window, "lbHover"), QStringLiteral("1.00:1"));
  ASSERT_TRUE(ClickMenuEntry(*layoutMenu, QStringLiteral("Layout 1")));
  EXPECT_TRUE(PassesAA(*window, "lbHover"));

  AnswerNextMessageBox(QMessageBox::Yes);
  QTest::mouseClick(ButtonFor(*window, "ResetColors"), Qt::LeftButton);
  EXPECT_EQ(Ratio(*window, "lbContent2"), QStringLiteral("21.00:1"));
  EXPECT_EQ(Ratio(*window, "lbHover"), QStringLiteral("21.00:1"));
  EXPECT_EQ(ButtonFor(*window, "ShowContrast")->toolTip(), QStringLiteral("Contrast: All texts reach AA."));
}

TEST_F(TemplateContrastTest, RatingsFollowColorsSetFromAFavoriteAndMakeWebsafe)
{
  const auto window = MakeWindow();
  TemplateColors colors = DefaultTemplateColors;
  colors[TFooter] = MakeColorRef(0x10, 0x10, 0x10);
  colors[TxtFooter] = MakeColorRef(0x20, 0x20, 0x20);
  window->SetColors(colors);
  EXPECT_FALSE(window->ContrastRatings()[7].Rating.PassesAA);
  EXPECT_EQ(window->ContrastRatings()[7].Text, TxtFooter);
  EXPECT_TRUE(ButtonFor(*window, "ShowContrast")->toolTip().contains(QStringLiteral("Footer Data")));
  // Websafe moves the footer to black and the text to #333333: 1.66, still failing, and rated again.
  const double before = window->ContrastRatings()[7].Rating.Ratio;
  QTest::mouseClick(ButtonFor(*window, "MakeWebsafe"), Qt::LeftButton);
  EXPECT_NE(window->ContrastRatings()[7].Rating.Ratio, before);
  EXPECT_NEAR(window->ContrastRatings()[7].Rating.Ratio, 1.66, 0.01);
}

} // namespace

namespace {

TEST_F(TemplateContrastTest, TheWindowRemembersWhetherTheRatingsWereShown)
{
  {
    const auto window = MakeWindow();
    window->SetContrastShown(true);
    window->close();
  }
  {
    // A restart shows them again, with the window grown by them and the mock-up where it was.
    const auto window = MakeWindow();
    EXPECT_TRUE(window->ContrastShown());
    EXPECT_TRUE(window->findChild<ContrastPanel*>(QStringLiteral("ContrastPanel"))->isVisible());
    EXPECT_GT(window->height(), 227);
    EXPECT_EQ(window->RoleControl(THeader)->geometry(), QRect(16, 16, 273, 33));
    QTest::mouseClick(ButtonFor(*window, "ShowContrast"), Qt::LeftButton);
    window->close();
  }
  const auto window = MakeWindow();
  EXPECT_FALSE(window->ContrastShown());
  EXPECT_EQ(window->size(), QSize(307, 227));
}

} // namespace
