/*
 * Tests the template window that the fixture builds over a temporary settings file and data
 * folder. Each test makes a window with MakeWindow, acts on it by mouse, keyboard, drops, menus
 * and toolbar buttons, and then checks three things: the window's role colors and layout, the
 * session's main color and pending copy, and the project's Changed flag. Controls are found by
 * object name, so renaming a widget breaks these tests. The last test reads the settings file back
 * after the window is gone, to check what closing writes and what a new project loads.
 */
#include "copyformat/copy_format_ui_helpers.h"
#include "template_window_fixture.h"
#include "webtemplate/template_layout.h"
#include "webtemplate/template_roles.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// A point of the page where each role's control lies on top in the window as created (layout 1 areas).
QPoint PointOn(const TFTemplate& window, TemplateRole role)
{
  // The four area roles get fixed points because in layout 1 text controls lie over parts of the
  // areas, so an area's center could hit a label instead. For example, (280, 130) lies inside the
  // content area (112..288, 48..138) but right of its texts.
  switch (role) {
  case THeader:
    return {280, 20};
  case TMenu:
    return {20, 130};
  case TContent:
    return {280, 130};
  case TFooter:
    return {280, 158};
  // Text roles lie on top of the areas, so their own center is a point where they take the drop.
  default: {
    const QWidget* control = window.RoleControl(role);
    return control->geometry().center();
  }
  }
}

// Collects the caption of every checked entry in the layout menu. The tests expect exactly one
// entry for a known layout and an empty list otherwise.
QStringList CheckedLayouts(const TFTemplate& window)
{
  QStringList checked;
  for (const QAction* action : window.findChild<QMenu*>(QStringLiteral("WebLayoutMenu"))->actions()) {
    if (action->isChecked())
      checked.append(action->text());
  }
  return checked;
}

TEST_F(TemplateWindowTest, ShowsTheMockUpInAFixedTopmostWindow)
{
  const auto window = MakeWindow();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Template"));
  EXPECT_EQ(window->size(), QSize(307, 227));
  // Equal minimum and maximum sizes mean the user cannot resize the window.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(window->isModal());

  const auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("PageControl"));
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 1);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("Web Page"));
  const auto* status = window->findChild<QLabel*>(QStringLiteral("StatusText"));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->text(), QStringLiteral("Drag && Drop color from main window to template"));
  EXPECT_FALSE(window->findChild<QStatusBar*>(QStringLiteral("StatusBar"))->isEnabled());
  // The mock-up's lowest control fits on the page.
  EXPECT_GE(Page(*window)->height(), window->RoleControl(TFooter)->geometry().bottom() + 1);

  // One expected label: its object name, caption and font as set at creation.
  struct Text
  {
    const char* Name;
    const char* Caption;
    int PixelSize;
    bool Bold;
    bool Underline;
  };
  // Header and content title are bold and larger, the four links are underlined, and the footer
  // and body text are plain 11 pixel text.
  const Text texts[] = {
      {"lbHeader", "Header Data", 16, true, false},        {"lbNormal", "Normal Link", 11, false, true},
      {"lbVisited", "Visited Link", 11, false, true},      {"lbActive", "Active Link", 11, false, true},
      {"lbHover", "Hover Link", 11, false, true},          {"lbContent", "Content Data", 13, true, false},
      {"lbContent2", "This is a book.", 11, false, false}, {"lbfooter", "Footer Data", 11, false, false},
  };
  for (const Text& text : texts) {
    const TemplateRoleControl* label = Control(*window, text.Name);
    ASSERT_NE(label, nullptr) << text.Name;
    EXPECT_EQ(label->Caption(), QString::fromLatin1(text.Caption));
    EXPECT_EQ(label->font().pixelSize(), text.PixelSize) << text.Name;
    EXPECT_EQ(label->font().bold(), text.Bold) << text.Name;
    EXPECT_EQ(label->font().underline(), text.Underline) << text.Name;
  }
}

TEST_F(TemplateWindowTest, FirstStartShowsWhiteAreasBlackTextsAndLayoutOne)
{
  const auto window = MakeWindow();
  EXPECT_EQ(window->Colors(), DefaultTemplateColors);
  EXPECT_EQ(window->CurrentLayout(), 1);
  EXPECT_EQ(CheckedLayouts(*window), QStringList{QStringLiteral("Layout 1")});
  // Creation geometry: layout 1's areas, the content texts where the window was designed with them.
  EXPECT_EQ(window->RoleControl(TMenu)->geometry(), QRect(16, 48, 97, 91));
  EXPECT_EQ(window->RoleControl(ContentHeader)->pos(), QPoint(122, 56));
  EXPECT_EQ(window->RoleControl(Content)->pos(), QPoint(142, 72));
  // What the user sees: a white area inside a black outline.
  const QImage header = window->RoleControl(THeader)->grab().toImage();
  // Corner pixel (0, 0) belongs to the outline, and the center pixel to the white fill.
  EXPECT_EQ(header.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(header.pixelColor(header.width() / 2, header.height() / 2), QColor(Qt::white));
}

// Where controls overlap, the one that takes the mouse (and is drawn on top) is the one the layout's
// stacking order puts highest, in every layout, at every point of the mock-up.
TEST_F(TemplateWindowTest, TheControlOnTopAtEveryPointIsTheHighestInTheStackingOrder)
{
  const auto window = MakeWindow();
  QWidget* page = Page(*window);
  // The order runs from lowest to highest. The inner loop keeps the last visible control that
  // contains the point, so expected ends as the highest one there.
  const auto& order = MockupStackingOrder();
  for (int layout = FirstLayout; layout <= LastLayout; ++layout) {
    SCOPED_TRACE(layout);
    window->ApplyLayout(layout);
    int overlaps = 0;
    // Sampling every third pixel keeps the scan short and still hits every overlap of the mock-up.
    for (int y = 0; y < page->height(); y += 3) {
      for (int x = 0; x < page->width(); x += 3) {
        const QPoint point(x, y);
        const TemplateRoleControl* expected = nullptr;
        int covering = 0;
        for (const TemplateRole role : order) {
          TemplateRoleControl* control = window->RoleControl(role);
          if (control->isVisible() && control->geometry().contains(point)) {
            expected = control;
            ++covering;
          }
        }
        // Counts sample points covered by two or more controls, so the EXPECT_GT below proves that
        // overlaps were actually tested.
        overlaps += covering > 1 ? 1 : 0;
        // childAt can return a widget inside a role control, so the walk climbs to the enclosing
        // role control. Bare page gives nullptr, which matches an expected nullptr.
        const QWidget* hit = page->childAt(point);
        while (hit != nullptr && qobject_cast<const TemplateRoleControl*>(hit) == nullptr)
          hit = hit->parentWidget();
        ASSERT_EQ(hit, expected) << x << "," << y;
      }
    }
    // The mock-up's texts lie on its areas, so the rule is put to the test in every layout.
    EXPECT_GT(overlaps, 0);
  }
}

TEST_F(TemplateWindowTest, DropsColorEachRoleAndMarkTheProjectExceptForTheContentTitle)
{
  const auto window = MakeWindow();
  for (const TemplateRoleInfo& info : TemplateRoleTable()) {
    // Red depends on the role, so each role gets a color of its own. The first role, for example,
    // gets (10, 100, 200) if its value is 0.
    const ColorRef color = MakeColorRef(10 + int(info.Role), 100, 200);
    // Clearing the flag before each drop checks every role's marking on its own.
    Project().SetChanged(false);
    const TemplateColors before = window->Colors();
    // The drop must change exactly this role's color and leave every other role as before.
    ASSERT_TRUE(DropColor(*window, PointOn(*window, info.Role), color)) << info.ControlName;
    TemplateColors expected = before;
    expected[info.Role] = color;
    EXPECT_EQ(window->Colors(), expected) << info.ControlName;
    // ContentHeader is the one role whose drop leaves the project unmarked.
    EXPECT_EQ(Project().Changed(), info.Role != ContentHeader) << info.ControlName;
  }
  // The dropped color is what the control shows.
  const QImage menu = window->RoleControl(TMenu)->grab().toImage();
  // A pixel three in from the bottom-right corner lies inside the outline, so it shows the fill.
  EXPECT_EQ(menu.pixelColor(menu.width() - 3, menu.height() - 3), QColor(10 + int(TMenu), 100, 200));
}

TEST_F(TemplateWindowTest, DragsThatCarryNoColorAreRefused)
{
  const auto window = MakeWindow();
  // Plain words that name a color are not accepted as a color drag, and an empty payload is not
  // accepted either.
  QMimeData words;
  words.setText(QStringLiteral("red"));
  QMimeData nothing;
  // Both an area and a label are tried, so both kinds of control are shown to refuse.
  for (const QMimeData* data : {&words, &nothing}) {
    EXPECT_FALSE(Drop(*window, PointOn(*window, TContent), *data));
    EXPECT_FALSE(Drop(*window, PointOn(*window, HoverLink), *data));
  }
  EXPECT_EQ(window->Colors(), DefaultTemplateColors);
  EXPECT_FALSE(Project().Changed());
  // Text that names a color as hexadecimal is a color drag from another program.
  QMimeData hex;
  hex.setText(QStringLiteral("#3C7DD2"));
  EXPECT_TRUE(Drop(*window, PointOn(*window, TContent), hex));
  // Each pair of hex digits becomes one channel: 3C, 7D and D2.
  EXPECT_EQ(window->RoleColor(TContent), MakeColorRef(0x3C, 0x7D, 0xD2));
}

TEST_F(TemplateWindowTest, ClicksMakeTheRoleColorTheMainColor)
{
  const auto window = MakeWindow();
  window->SetRoleColor(NormalLink, MakeColorRef(1, 2, 3));
  window->SetRoleColor(TFooter, MakeColorRef(4, 5, 6));
  // A left click on a label copies that role's color into the session's main color.
  QTest::mouseClick(window->RoleControl(NormalLink), Qt::LeftButton);
  EXPECT_EQ(Session.MainColorRef(), MakeColorRef(1, 2, 3));
  // Any button but the right one on an area.
  QTest::mouseClick(window->RoleControl(TFooter), Qt::MiddleButton, {}, QPoint(200, 10));
  EXPECT_EQ(Session.MainColorRef(), MakeColorRef(4, 5, 6));
  // A middle click on a label does not set the main color.
  Session.SetMainColor(0);
  QTest::mouseClick(window->RoleControl(NormalLink), Qt::MiddleButton);
  EXPECT_EQ(Session.MainColorRef(), ColorRef(0));
  // Setting the main color from the template does not mark the project.
  EXPECT_FALSE(Project().Changed());
}

TEST_F(TemplateWindowTest, RightClickArmsTheRoleColorForCopyAndOffersSetAsMainColor)
{
  const auto window = MakeWindow();
  const ColorRef hover = MakeColorRef(0xD9, 0x48, 0x0F);
  window->SetRoleColor(HoverLink, hover);
  auto* popup = window->findChild<QMenu*>(QStringLiteral("PopupMenu"));
  ASSERT_NE(popup, nullptr);
  QTest::mouseClick(window->RoleControl(HoverLink), Qt::RightButton);
  // The popup opens through the event loop, so the test polls until it shows.
  ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));

  ASSERT_EQ(MenuCaptions(*popup), (QStringList{"Set as Main Color", "Copy to Clipboard"}));
  QAction* setAsMain = popup->actions().at(0);
  // Set as Main Color is the default entry and is drawn bold.
  EXPECT_EQ(popup->defaultAction(), setAsMain);
  EXPECT_TRUE(setAsMain->font().bold());
  const QMenu* copyMenu = popup->actions().at(1)->menu();
  ASSERT_NE(copyMenu, nullptr);
  // The copy submenu lists the session's copy formats in their order.
  EXPECT_EQ(MenuCaptions(*copyMenu), Session.Formats().FormatNames);

  // Opening the popup arms a pending copy: the source is this window and the color is the hover
  // link's.
  EXPECT_EQ(Session.PendingCopySource(), CopySource::TemplateWindow);
  EXPECT_EQ(Session.PendingCopyColor(), hover);
  popup->hide();

  // Copy to Clipboard, HTML Code copies the hover link's color; the next copy copies the main color.
  Session.SetMainColor(MakeColorRef(0x3C, 0x7D, 0xD2));
  QTest::mouseClick(window->RoleControl(HoverLink), Qt::RightButton);
  ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
  auto* copyEntries = popup->actions().at(1)->menu();
  // Making the Copy entry active opens its submenu, which is then polled until visible.
  popup->setActiveAction(popup->actions().at(1));
  ASSERT_TRUE(QTest::qWaitFor([copyEntries] { return copyEntries->isVisible(); }));
  QAction* htmlCode = nullptr;
  for (QAction* entry : copyEntries->actions()) {
    if (entry->text() == QStringLiteral("HTML Code"))
      htmlCode = entry;
  }
  ASSERT_NE(htmlCode, nullptr);
  QTest::mouseClick(copyEntries, Qt::LeftButton, {}, copyEntries->actionGeometry(htmlCode).center());
  // D9 48 0F is the hover color set above, copied because the popup armed it.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#D9480F"));
  // Lets the event loop finish the first copy before the entry is triggered again.
  QTest::qWait(10);
  htmlCode->trigger();
  // Now nothing is armed, so the same entry copies the main color instead.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#3C7DD2"));

  QTest::mouseClick(window->RoleControl(HoverLink), Qt::RightButton);
  ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
  // Choosing Set as Main Color with the mouse closes the popup and makes the hover color the main
  // color.
  QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(setAsMain).center());
  EXPECT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); }));
  EXPECT_EQ(Session.MainColorRef(), hover);
}

TEST_F(TemplateWindowTest, RightClickOnAnAreaOpensTheMenuForItsFillColor)
{
  const auto window = MakeWindow();
  window->SetRoleColor(TMenu, MakeColorRef(0x11, 0x22, 0x33));
  Session.SetMainColor(0);
  auto* popup = window->findChild<QMenu*>(QStringLiteral("PopupMenu"));
  // Local (4, 80) is on the menu column's left edge, left of the links that begin 16 pixels in, so
  // the click hits the area.
  QTest::mouseClick(window->RoleControl(TMenu), Qt::RightButton, {}, QPoint(4, 80));
  ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
  EXPECT_EQ(Session.MainColorRef(), ColorRef(0)); // the right button alone does not set it
  EXPECT_EQ(Session.PendingCopyColor(), MakeColorRef(0x11, 0x22, 0x33));
  popup->hide();
  // Closed without copying: nothing stays armed for the main window's next copy.
  EXPECT_TRUE(QTest::qWaitFor([this] { return Session.PendingCopySource() == CopySource::None; }));
  Menus.CopyFormattedColor(0);
  // With nothing armed, the main window's copy uses the main color 0, not the menu column's color.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#000000"));
}

TEST_F(TemplateWindowTest, LayoutEntriesArrangeTheMockUpAndCheckOneEntry)
{
  const auto window = MakeWindow();
  auto* layoutMenu = window->findChild<QMenu*>(QStringLiteral("WebLayoutMenu"));
  ASSERT_NE(layoutMenu, nullptr);
  struct Case
  {
    int Layout;
    QRect Menu;
    QRect ContentArea;
    int LinkLeft;
    int TitleLeft;
    int TextLeft;
  };
  // Each row gives the layout, the menu and content rectangles, and the left edges of the links,
  // the title and the body text. In layout 2 the menu moves to x 192, and the links sit 16 to its
  // right at 208. The content starts at x 16, with the title at 26 and the text 20 further at 46.
  // Layouts 3 and 4 have 115 high columns instead of 91. Layout 2 is repeated so that layout 5
  // follows it.
  const Case cases[] = {
      {2, {192, 48, 97, 91}, {16, 48, 177, 91}, 208, 26, 46},
      {1, {16, 48, 97, 91}, {112, 48, 177, 91}, 32, 138, 158},
      {4, {192, 48, 97, 115}, {16, 48, 177, 115}, 208, 26, 46},
      {3, {16, 48, 97, 115}, {112, 48, 177, 115}, 32, 138, 158},
      {6, {16, 48, 97, 91}, {16, 48, 273, 91}, 32, 26, 46},
      {2, {192, 48, 97, 91}, {16, 48, 177, 91}, 208, 26, 46},
      {5, {192, 48, 97, 91}, {16, 48, 273, 115}, 208, 26, 46},
  };
  for (const Case& testCase : cases) {
    ASSERT_TRUE(ClickMenuEntry(*layoutMenu, QStringLiteral("Layout %1").arg(testCase.Layout)));
    EXPECT_EQ(window->CurrentLayout(), testCase.Layout);
    // Choosing an entry leaves only that entry checked.
    EXPECT_EQ(CheckedLayouts(*window), QStringList{QStringLiteral("Layout %1").arg(testCase.Layout)});
    EXPECT_EQ(window->RoleControl(TMenu)->geometry(), testCase.Menu) << testCase.Layout;
    EXPECT_EQ(window->RoleControl(TContent)->geometry(), testCase.ContentArea) << testCase.Layout;
    for (const TemplateRole link : {NormalLink, VisitedLink, ActiveLink, HoverLink})
      EXPECT_EQ(window->RoleControl(link)->x(), testCase.LinkLeft) << testCase.Layout;
    EXPECT_EQ(window->RoleControl(ContentHeader)->x(), testCase.TitleLeft) << testCase.Layout;
    EXPECT_EQ(window->RoleControl(Content)->x(), testCase.TextLeft) << testCase.Layout;
  }
  // Layout 5 after 2: the menu column keeps its place but lies under the full-width content area, which
  // also hides the links and covers the footer band; the footer shows nowhere.
  const QWidget* page = Page(*window);
  // The content area is on top at the menu column's center, at the link's center and at the footer
  // point.
  EXPECT_EQ(page->childAt(window->RoleControl(TMenu)->geometry().center()), window->RoleControl(TContent));
  EXPECT_EQ(page->childAt(window->RoleControl(NormalLink)->geometry().center()),
            window->RoleControl(TContent));
  EXPECT_EQ(page->childAt(QPoint(280, 158)), window->RoleControl(TContent));
  // Changing the layout does not mark the project.
  EXPECT_FALSE(Project().Changed());
}

TEST_F(TemplateWindowTest, ALayoutNumberFromAFileWithoutAnEntryKeepsTheMockUp)
{
  const auto window = MakeWindow();
  window->ApplyLayout(2);
  const MockupGeometry before = window->Geometry();
  // Layout numbers next to the valid range (0 and 7), a negative one and a very large one all lack
  // a menu entry.
  for (const int layout : {0, 7, -1, 1000000}) {
    // The number is stored as given, but the geometry stays as it was and no entry is checked.
    window->SetCurrentLayout(layout);
    EXPECT_EQ(window->CurrentLayout(), layout);
    EXPECT_EQ(window->Geometry(), before);
    EXPECT_TRUE(CheckedLayouts(*window).isEmpty());
  }
  // A real layout checks its entry again after the unknown ones.
  window->ApplyLayout(3);
  EXPECT_EQ(CheckedLayouts(*window), QStringList{QStringLiteral("Layout 3")});
}

TEST_F(TemplateWindowTest, ResetColorsAnsweredNoChangesNothing)
{
  const auto window = MakeWindow();
  TemplateColors colors{};
  colors.fill(MakeColorRef(9, 8, 7));
  window->SetColors(colors);
  QString question;
  // Answers No to the next message box and records its question text.
  AnswerNextMessageBox(QMessageBox::No, [&question](QMessageBox& box) { question = box.text(); });
  // ButtonFor finds the visible toolbar button whose default action is named ResetColors.
  QTest::mouseClick(ButtonFor(*window, "ResetColors"), Qt::LeftButton);
  EXPECT_EQ(question, QStringLiteral("Do you want to reset template color?"));
  EXPECT_EQ(window->Colors(), colors);
  EXPECT_FALSE(Project().Changed());
}

TEST_F(TemplateWindowTest, ResetColorsAnsweredYesGivesTheDefaultsAndMarksTheProject)
{
  const auto window = MakeWindow();
  TemplateColors colors{};
  colors.fill(MakeColorRef(9, 8, 7));
  window->SetColors(colors);
  AnswerNextMessageBox(QMessageBox::Yes);
  QTest::mouseClick(ButtonFor(*window, "ResetColors"), Qt::LeftButton);
  EXPECT_EQ(window->Colors(), DefaultTemplateColors);
  // Resetting to the defaults marks the project, unlike the No answer.
  EXPECT_TRUE(Project().Changed());
}

TEST_F(TemplateWindowTest, ResetQuestionTakesEscapeAsNo)
{
  const auto window = MakeWindow();
  window->SetRoleColor(Content, MakeColorRef(1, 1, 1));
  // ResetColors blocks in the message box's event loop, so a timer is needed to press a key inside
  // it. The window owns the timer, so the timer is deleted with the window.
  auto* poll = new QTimer(window.get());
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      poll->stop();
      // Escape closes the question without a Yes, so the colors must stay.
      QTest::keyClick(box, Qt::Key_Escape);
    }
  });
  poll->start();
  window->ResetColors();
  EXPECT_EQ(window->RoleColor(Content), MakeColorRef(1, 1, 1));
}

TEST_F(TemplateWindowTest, MakeWebsafeConvertsEveryRoleWithoutMarkingTheProject)
{
  const auto window = MakeWindow();
  TemplateColors colors{};
  // Red steps by 21 per index, so index 11 gets red 231.
  for (std::size_t index = 0; index < colors.size(); ++index)
    colors[index] = MakeColorRef(int(index * 21), 130, 250);
  window->SetColors(colors);
  QTest::mouseClick(ButtonFor(*window, "MakeWebsafe"), Qt::LeftButton);
  EXPECT_EQ(window->Colors(), WebsafeTemplateColors(colors));
  // Each channel goes to the nearest multiple of 51. For example, 130 lies 23 from 153 and 28 from
  // 102, so it becomes 153, while 231 and 250 both become 255.
  EXPECT_EQ(window->RoleColor(TxtFooter), MakeColorRef(255, 153, 255)); // from 231, 130, 250
  EXPECT_FALSE(Project().Changed());
}

TEST_F(TemplateWindowTest, AddToFavoriteAddsTheColorsAndLayoutAsANewFavoriteTemplate)
{
  const auto window = MakeWindow();
  TemplateColors colors{};
  for (std::size_t index = 0; index < colors.size(); ++index)
    colors[index] = MakeColorRef(int(index * 9), 40, 200);
  window->SetColors(colors);
  window->ApplyLayout(5);
  // The spy counts the project's signal for a newly added favorite template.
  QSignalSpy added(&Project(), &ProjectModel::TemplateFavoriteAdded);
  QTest::mouseClick(ButtonFor(*window, "AddToFavorite"), Qt::LeftButton);
  ASSERT_EQ(added.count(), 1);
  const FavoriteTemplatesModel& templates = Project().Templates();
  ASSERT_EQ(templates.rowCount(), 1);
  const TWRec* record = templates.RecordAt(templates.index(0, 0));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Name, FavoriteTemplatesModel::NewTemplateName());
  EXPECT_EQ(record->Colors, colors);
  EXPECT_EQ(record->Layout, 5);
  // Adding a favorite marks the project, unlike Make Websafe.
  EXPECT_TRUE(Project().Changed());
}

TEST_F(TemplateWindowTest, ColorsAreKeptOnCloseAndRestoredWithLayoutOne)
{
  TemplateColors colors{};
  for (std::size_t index = 0; index < colors.size(); ++index)
    colors[index] = MakeColorRef(int(index), int(index * 2), int(index * 3));
  {
    const auto window = MakeWindow();
    window->SetColors(colors);
    window->ApplyLayout(4);
    // close is checked to hide the window without destroying it.
    window->close();
    EXPECT_FALSE(window->isVisible());
    // Closing only hides: the window still holds its state when shown again.
    window->show();
    EXPECT_EQ(window->CurrentLayout(), 4);
    EXPECT_EQ(window->Colors(), colors);
  }
  // The window is gone by now, so the file holds what the store wrote, keyed by each role's
  // setting name.
  QSettings written(SettingsPath(), QSettings::IniFormat);
  EXPECT_EQ(written.value(QStringLiteral("Template/Hover")).toInt(), int(colors[HoverLink]));
  EXPECT_EQ(written.value(QStringLiteral("Template/ContentHeader")).toInt(), int(colors[ContentHeader]));

  // A new project loads its template from the store. The window is not shown because only its
  // state is checked.
  const auto restarted = MakeWindow(false);
  EXPECT_EQ(restarted->Colors(), colors);
  // The layout is not restored: a new window starts at layout 1.
  EXPECT_EQ(restarted->CurrentLayout(), 1);
}

TEST_F(TemplateWindowTest, AMissingSettingGivesDefaultsForEveryRole)
{
  {
    // The inner scope ends the QSettings object, so its values are written before the window reads
    // the file.
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    for (const TemplateRoleInfo& info : TemplateRoleTable()) {
      // Every role's key is written except VisitedLink's.
      if (info.Role != VisitedLink)
        settings.setValue(QStringLiteral("Template/") + QLatin1String(info.SettingName), 0x123456);
    }
  }
  const auto window = MakeWindow(false);
  // One missing key gives the defaults for all roles, not only for VisitedLink.
  EXPECT_EQ(window->Colors(), DefaultTemplateColors);
}

TEST_F(TemplateWindowTest, TheKeyboardReachesEveryRoleAndActsLikeTheMouse)
{
  const auto window = MakeWindow();
  // Activating the window lets focus and key events reach its controls.
  window->activateWindow();
  window->SetRoleColor(THeader, MakeColorRef(7, 7, 7));
  window->SetRoleColor(TMenu, MakeColorRef(8, 8, 8));
  window->RoleControl(THeader)->setFocus();
  // Space on a focused role control acts like a left click.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Session.MainColorRef(), MakeColorRef(7, 7, 7));
  // Tab goes on in the order of the roles: header, then the menu column.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window->RoleControl(TMenu));
  // Return does the same as Space.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Session.MainColorRef(), MakeColorRef(8, 8, 8));

  auto* popup = window->findChild<QMenu*>(QStringLiteral("PopupMenu"));
  QWidget* menuColumn = window->RoleControl(TMenu);
  // A keyboard context-menu request at the column's center opens the popup and arms the copy, like
  // a right click.
  QContextMenuEvent request(QContextMenuEvent::Keyboard, menuColumn->rect().center(),
                            menuColumn->mapToGlobal(menuColumn->rect().center()));
  QApplication::sendEvent(menuColumn, &request);
  ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
  EXPECT_EQ(Session.PendingCopyColor(), MakeColorRef(8, 8, 8));
  popup->hide();
}

} // namespace
