#include "template_window_fixture.h"
#include "webtemplate/template_vision.h"
#include "webtemplate/ui/contrast_panel.h"

#include <QAccessible>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>

namespace {

const ColorRef Red = MakeColorRef(0xCC, 0x00, 0x00);
const ColorRef Green = MakeColorRef(0x00, 0x80, 0x00);
const ColorRef Blue = MakeColorRef(0x00, 0x00, 0xCC);

class TemplateVisionTest : public TemplateWindowTest
{
protected:
  static QAction* VisionEntry(const TFTemplate& window, const char* name)
  {
    return window.findChild<QAction*>(QString::fromLatin1(name));
  }

  static QString WarningText(const TFTemplate& window)
  {
    const auto* label = window.findChild<QLabel*>(QStringLiteral("VisionWarnings"));
    return label != nullptr ? label->text() : QStringLiteral("<missing>");
  }

  void WriteLayout(const QByteArray& content) const
  {
    ASSERT_TRUE(QDir().mkpath(Folder.filePath(QStringLiteral("data/template"))));
    QFile file(Folder.filePath(QStringLiteral("data/template/layout1.htm")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  QByteArray Export(TFTemplate& window, const QString& name) const
  {
    const QString target = Folder.filePath(name);
    window.SetSavePathAsker([target](QWidget*, const QString&) { return target; });
    window.ExportWebPage(false);
    QFile file(target);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
};

TEST_F(TemplateVisionTest, TheMenuOffersEveryVisionAsOneRadioGroupFromAnAccessibleButton)
{
  const auto window = MakeWindow();
  auto* button = window->findChild<QToolButton*>(QStringLiteral("VisionButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible());
  // It fits beside the other commands in the fixed-width window.
  const QRect inWindow(button->mapTo(window.get(), QPoint(0, 0)), button->size());
  EXPECT_TRUE(window->rect().contains(inWindow)) << inWindow.x() << "+" << inWindow.width();
  for (const QToolButton* other : window->findChildren<QToolButton*>()) {
    if (other != button && other->isVisible() && other->parentWidget() == button->parentWidget()) {
      EXPECT_FALSE(other->geometry().intersects(button->geometry())) << other->objectName().toStdString();
    }
  }
  EXPECT_EQ(button->accessibleName(), QStringLiteral("Vision"));
  EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
  ASSERT_NE(button->menu(), nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::ButtonMenu);

  const QList<QAction*> entries = button->menu()->actions();
  ASSERT_EQ(entries.size(), 5);
  for (QAction* entry : entries) {
    EXPECT_TRUE(entry->isCheckable());
    ASSERT_NE(entry->actionGroup(), nullptr);
    EXPECT_TRUE(entry->actionGroup()->isExclusive());
    // Each entry has its own mnemonic, so the open menu is driven by letters too.
    EXPECT_EQ(entry->text().count(u'&'), 1) << entry->text().toStdString();
  }
  EXPECT_EQ(window->Vision(), VisionDeficiency::Normal);
  EXPECT_TRUE(VisionEntry(*window, "VisionNormal")->isChecked());

  VisionEntry(*window, "VisionTritanopia")->trigger();
  EXPECT_EQ(window->Vision(), VisionDeficiency::Tritanopia);
  EXPECT_TRUE(VisionEntry(*window, "VisionTritanopia")->isChecked());
  EXPECT_FALSE(VisionEntry(*window, "VisionNormal")->isChecked());
  EXPECT_TRUE(button->toolTip().contains(QStringLiteral("Tritanopia")));
}

TEST_F(TemplateVisionTest, TheMockUpIsDrawnAsSeenWhileTheTemplateAndItsExportStayAsTheyAre)
{
  WriteLayout(
      "<body style=\"background: <#THeader>; color: <#TxtHeader>\"><a style=\"color: <#NormalLink>\">");
  const auto window = MakeWindow();
  TemplateColors colors = DefaultTemplateColors;
  colors[THeader] = Red;
  colors[TxtHeader] = Green;
  colors[NormalLink] = Blue;
  window->SetColors(colors);
  const QByteArray normalPage = Export(*window, QStringLiteral("normal.htm"));
  ASSERT_TRUE(normalPage.contains("#CC0000"));

  for (const VisionDeficiency vision : {VisionDeficiency::Protanopia, VisionDeficiency::Deuteranopia,
                                        VisionDeficiency::Tritanopia, VisionDeficiency::Achromatopsia}) {
    window->SetVision(vision);
    for (const TemplateRole role : {THeader, TxtHeader, NormalLink, TContent}) {
      const TemplateRoleControl* control = window->RoleControl(role);
      EXPECT_EQ(control->ShownColor(), SimulateVision(colors[role], vision))
          << int(vision) << " role " << role;
      EXPECT_EQ(control->Color(), colors[role]);
    }
    EXPECT_NE(window->RoleControl(THeader)->ShownColor(), Red) << int(vision);
    // What the drawing shows: the header band's pixels are the simulated red.
    const QImage picture = window->RoleControl(THeader)->grab().toImage();
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() - 3).rgb() & 0xFFFFFF,
              QColor(RedOf(SimulateVision(Red, vision)), GreenOf(SimulateVision(Red, vision)),
                     BlueOf(SimulateVision(Red, vision)))
                      .rgb() &
                  0xFFFFFF);
    EXPECT_EQ(window->Colors(), colors);
    EXPECT_EQ(Project().Template().Colors(), colors);
    EXPECT_FALSE(Project().Changed());
    EXPECT_EQ(Export(*window, QStringLiteral("seen%1.htm").arg(int(vision))), normalPage) << int(vision);
    // A click takes the template's own color, not the one drawn.
    QTest::mouseClick(window->RoleControl(TxtHeader), Qt::LeftButton);
    EXPECT_EQ(Session.MainColorRef(), Green);
  }
  // A color dropped while a vision is chosen is drawn as seen too.
  window->SetVision(VisionDeficiency::Deuteranopia);
  window->SetRoleColor(TContent, Red);
  EXPECT_EQ(window->RoleControl(TContent)->ShownColor(), SimulateVision(Red, VisionDeficiency::Deuteranopia));
  window->SetVision(VisionDeficiency::Normal);
  EXPECT_EQ(window->RoleControl(TContent)->ShownColor(), Red);
  EXPECT_EQ(window->RoleControl(THeader)->ShownColor(), Red);
}

TEST_F(TemplateVisionTest, TheContrastPanelNamesThePairsThatMergeAndTheDeficiencies)
{
  const auto window = MakeWindow();
  window->SetContrastShown(true);
  EXPECT_EQ(WarningText(*window), QStringLiteral("Color vision: every text and link state stays distinct."));
  const int quietHeight = window->height();

  // Red and green link states merge for deuteranopes and achromats; red and blue stay apart for all.
  TemplateColors colors = DefaultTemplateColors;
  colors[NormalLink] = Red;
  colors[VisitedLink] = Green;
  colors[ActiveLink] = Blue;
  window->SetColors(colors);
  EXPECT_EQ(WarningText(*window),
            QStringLiteral(
                "Color vision:\nNormal link and visited link look alike with deuteranopia, achromatopsia."));
  // The window grows by the lines, so none is cut off.
  EXPECT_GT(window->height(), quietHeight);
  auto* panel = window->findChild<ContrastPanel*>(QStringLiteral("ContrastPanel"));
  ASSERT_NE(panel, nullptr);
  EXPECT_GE(window->height() - panel->mapTo(window.get(), QPoint(0, 0)).y(),
            panel->minimumSizeHint().height());

  // A text that fades into its area.
  colors[TContent] = Green;
  colors[Content] = Red;
  colors[ContentHeader] = 0xFFFFFF;
  window->SetColors(colors);
  EXPECT_EQ(
      WarningText(*window),
      // Texts over their areas come before the link states.
      QStringLiteral("Color vision:\n"
                     "Content text fades into the content background with deuteranopia, achromatopsia.\n"
                     "Normal link and visited link look alike with deuteranopia, achromatopsia."));
  // The warnings do not depend on the vision the mock-up is drawn with.
  window->SetVision(VisionDeficiency::Tritanopia);
  EXPECT_EQ(panel->VisionWarnings(), TemplateVisionWarnings(colors, 1));

  window->SetColors(DefaultTemplateColors);
  EXPECT_EQ(WarningText(*window), QStringLiteral("Color vision: every text and link state stays distinct."));
  EXPECT_EQ(window->height(), quietHeight);
}

} // namespace
