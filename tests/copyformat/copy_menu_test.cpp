/*
 * Tests CopyFormatMenus against real QMenu widgets and a SessionModel whose main color is the
 * sample, reading results from the system clipboard. The fixture adds three plain menus and one
 * arming menu. Plain menus copy the main color. An arming menu sets the session's pending copy
 * color and source while it is open. A copy uses the armed color and clears it. Closing without a
 * copy takes the arming back, but only once the event loop turns, so several tests call
 * processEvents before checking.
 */
#include "copy_format_ui_helpers.h"
#include "copyformat/copy_format_state.h"
#include "copyformat/ui/copy_menu.h"
#include "session/session_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// 60, 125, 210 are 3C, 7D, D2 in hex, so "HTML Code" gives "#3C7DD2", while the C/C++, Delphi and
// VB entries give the bytes in the order D2 7D 3C.
constexpr RgbTriple Sample = MakeRgb(60, 125, 210);
// Copied through "HTML Code" this gives "#123456", which tells a favorite copy apart from a
// main-color copy.
constexpr ColorRef Favorite = MakeColorRef(0x12, 0x34, 0x56);

QString Clipboard()
{
  return QGuiApplication::clipboard()->text();
}

class CopyMenus : public ::testing::Test
{
protected:
  // The separator is set to '.' so fraction templates give texts like "0.49"; one test switches it
  // to ',' later.
  CopyMenus()
  {
    Session.SetMainColor(RgbToColorRef(Sample));
    Menus.SetDecimalSeparator(u'.');
    Menus.AddMenu(&EditMenu);
    Menus.AddMenu(&ToolbarMenu);
    Menus.AddMenu(&WheelMenu);
    // The favorites drop-down arms the selected favorite when it opens, if one is selected.
    Menus.AddArmingMenu(&FavoritesMenu, CopySource::FavoritesToolbar, [this]() -> std::optional<ColorRef> {
      return FavoriteSelected ? std::optional<ColorRef>(Favorite) : std::nullopt;
    });
    // Tests that expect no copy at all check that this text is still there.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
  }

  SessionModel Session;
  CopyFormatMenus Menus{Session};
  QMenu EditMenu;
  QMenu ToolbarMenu;
  QMenu WheelMenu;
  QMenu FavoritesMenu;
  // Read by the arming callback; false makes opening the favorites drop-down arm nothing.
  bool FavoriteSelected = true;
};

// If the platform clipboard does not hold text, every clipboard check below would fail for that
// reason alone; this test shows it up.
TEST_F(CopyMenus, ClipboardWorksOnThisPlatform)
{
  QGuiApplication::clipboard()->setText(QStringLiteral("probe"));
  ASSERT_EQ(Clipboard(), QStringLiteral("probe"));
}

TEST_F(CopyMenus, EveryMenuShowsTheDefaultsInOrderAndCopiesTheMainColor)
{
  const QStringList expected{"HTML Code", "HTML Code (without #)", "C/C++ Code", "Delphi Code",
                             "VB Code",   "CSS oklch()",           "CSS lab()",  "CSS hwb()"};
  for (QMenu* menu : {&EditMenu, &ToolbarMenu, &WheelMenu}) {
    EXPECT_EQ(MenuCaptions(*menu), expected);
  }
  // Rows mix menus and entries to show that each plain menu copies the main color in every format.
  const struct
  {
    QMenu* Menu;
    QString Caption;
    QString Expected;
  } copies[] = {{&EditMenu, "HTML Code", "#3C7DD2"},
                {&ToolbarMenu, "C/C++ Code", "0xD27D3C"},
                {&WheelMenu, "Delphi Code", "$00D27D3C"},
                {&EditMenu, "VB Code", "&HD27D3C"},
                {&ToolbarMenu, "HTML Code (without #)", "3C7DD2"}};
  for (const auto& copy : copies) {
    // Reset before each click so a text left over from an earlier row cannot pass the check.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ASSERT_TRUE(ClickMenuEntry(*copy.Menu, copy.Caption));
    EXPECT_EQ(Clipboard(), copy.Expected) << copy.Caption.toStdString();
  }
}

TEST_F(CopyMenus, ToolbarButtonCopiesHexWithoutPrefixWhileItsDropDownCopiesTheFormat)
{
  QToolButton button;
  button.setPopupMode(QToolButton::MenuButtonPopup);
  button.setMenu(&ToolbarMenu);
  QObject::connect(&button, &QToolButton::clicked, &Menus, &CopyFormatMenus::CopyHexColor);
  button.resize(60, 24);
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
  // The click at (5, 12) lands near the left edge of the 60-pixel button, away from the drop-down
  // arrow, so it emits clicked and calls CopyHexColor rather than opening the menu.
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 12));
  EXPECT_EQ(Clipboard(), QStringLiteral("3C7DD2"));
  ASSERT_TRUE(ClickMenuEntry(ToolbarMenu, QStringLiteral("HTML Code")));
  EXPECT_EQ(Clipboard(), QStringLiteral("#3C7DD2"));
}

// The Edit menu copies that follow each step show whether the arming is still in force: they give
// "#3C7DD2" only when nothing is armed.
TEST_F(CopyMenus, AnArmingMenuArmsWhileOpenAndTakesItBackWhenClosedWithoutACopy)
{
  // The favorites drop-down arms the favorite while it is open...
  FavoritesMenu.popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FavoritesMenu));
  EXPECT_EQ(Session.PendingCopySource(), CopySource::FavoritesToolbar);
  EXPECT_EQ(Session.PendingCopyColor(), Favorite);
  // ...and closed with Esc, without a choice, it takes the arming back: the Edit menu copies the main
  // color.
  QTest::keyClick(&FavoritesMenu, Qt::Key_Escape);
  ASSERT_FALSE(FavoritesMenu.isVisible());
  // The take-back after closing runs through the event loop, so the check waits until events are
  // processed.
  QApplication::processEvents();
  EXPECT_EQ(Session.PendingCopySource(), CopySource::None);
  ASSERT_TRUE(ClickMenuEntry(EditMenu, QStringLiteral("HTML Code")));
  EXPECT_EQ(Clipboard(), QStringLiteral("#3C7DD2"));

  // A format chosen in it copies the favorite, once.
  ASSERT_TRUE(ClickMenuEntry(FavoritesMenu, QStringLiteral("HTML Code")));
  EXPECT_EQ(Clipboard(), QStringLiteral("#123456"));
  // The copy has cleared the arming at once, without waiting for the event loop.
  EXPECT_EQ(Session.PendingCopySource(), CopySource::None);
  ASSERT_TRUE(ClickMenuEntry(EditMenu, QStringLiteral("HTML Code")));
  EXPECT_EQ(Clipboard(), QStringLiteral("#3C7DD2"));

  // Without a selected favorite, opening the drop-down arms nothing.
  FavoriteSelected = false;
  // The drop-down's own entry now copies the main color, because nothing is armed when it opens.
  ASSERT_TRUE(ClickMenuEntry(FavoritesMenu, QStringLiteral("HTML Code")));
  EXPECT_EQ(Clipboard(), QStringLiteral("#3C7DD2"));
}

// The AddArmingMenu overload used here arms on the outer menu and puts the format entries into the
// given submenu.
TEST_F(CopyMenus, AContextMenuArmsForItsCopySubmenu)
{
  // A context menu that holds the entries in its submenu, as the wheel's and the favorites' do.
  QMenu context;
  context.addAction(QStringLiteral("Set as Main Color"));
  QMenu* copy = context.addMenu(QStringLiteral("Copy to Clipboard"));
  ColorRef shown = MakeColorRef(255, 0, 1);
  Menus.AddArmingMenu(&context, copy, CopySource::ColorContextMenu,
                      [&shown] { return std::optional<ColorRef>(shown); });
  // The format entries go into the submenu only; the context menu keeps its own action followed by
  // the submenu's entry.
  EXPECT_EQ(MenuCaptions(*copy), MenuCaptions(EditMenu));
  EXPECT_EQ(MenuCaptions(context), (QStringList{"Set as Main Color", "Copy to Clipboard"}));

  const auto open = [&context] {
    context.popup(QPoint(10, 10));
    return QTest::qWaitForWindowExposed(&context);
  };
  // Closed without a copy: nothing stays armed.
  ASSERT_TRUE(open());
  EXPECT_EQ(Session.PendingCopySource(), CopySource::ColorContextMenu);
  EXPECT_EQ(Session.PendingCopyColor(), shown);
  context.hide();
  QApplication::processEvents();
  // The toolbar menu is not an arming menu, so it shows plainly whether any arming is left.
  ASSERT_TRUE(ClickMenuEntry(ToolbarMenu, QStringLiteral("HTML Code")));
  EXPECT_EQ(Clipboard(), QStringLiteral("#3C7DD2"));

  // A format chosen with the mouse in the submenu: both menus close before the entry runs, and the
  // entry still copies the menu's color.
  shown = MakeColorRef(0x0A, 0x0B, 0x0C);
  ASSERT_TRUE(open());
  // Making the submenu's action active opens the submenu, the way hovering does; qWaitFor waits
  // until it is visible.
  context.setActiveAction(copy->menuAction());
  ASSERT_TRUE(QTest::qWaitFor([copy] { return copy->isVisible(); }));
  QAction* htmlCode = copy->actions().at(0);
  QTest::mouseClick(copy, Qt::LeftButton, {}, copy->actionGeometry(htmlCode).center());
  // Both menus are already hidden when the click returns, yet the copy used the armed color: the
  // take-back from closing has not run yet.
  EXPECT_FALSE(context.isVisible());
  EXPECT_EQ(Clipboard(), QStringLiteral("#0A0B0C"));
  // The take-back now runs and finds nothing armed, so the Edit menu gives the main color again.
  QApplication::processEvents();
  ASSERT_TRUE(ClickMenuEntry(EditMenu, QStringLiteral("HTML Code")));
  EXPECT_EQ(Clipboard(), QStringLiteral("#3C7DD2"));
}

// The take-back queued when a menu closes must not undo an arming made after that close.
TEST_F(CopyMenus, AClosedMenuNeverTakesBackALaterArming)
{
  FavoritesMenu.popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FavoritesMenu));
  FavoritesMenu.hide();
  // Armed again before the event loop turns: a middle click on the wheel, say. It stays armed.
  Menus.Arm(MakeColorRef(0x77, 0x88, 0x99), CopySource::Wheel);
  QApplication::processEvents();
  EXPECT_EQ(Session.PendingCopySource(), CopySource::Wheel);
  ASSERT_TRUE(ClickMenuEntry(EditMenu, QStringLiteral("HTML Code")));
  EXPECT_EQ(Clipboard(), QStringLiteral("#778899"));
  // The same favorite armed twice: only the opening that is still in force counts.
  FavoritesMenu.popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FavoritesMenu));
  FavoritesMenu.hide();
  FavoritesMenu.popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FavoritesMenu));
  EXPECT_EQ(Session.PendingCopySource(), CopySource::FavoritesToolbar);
  QAction* htmlCode = FavoritesMenu.actions().at(0);
  QTest::mouseClick(&FavoritesMenu, Qt::LeftButton, {}, FavoritesMenu.actionGeometry(htmlCode).center());
  EXPECT_EQ(Clipboard(), QStringLiteral("#123456"));
}

TEST_F(CopyMenus, ContextMenuArmCopiesThatColorFromItsOwnEntry)
{
  // WheelMenu was added as a plain menu, so this test arms it from its own aboutToShow.
  QObject::connect(&WheelMenu, &QMenu::aboutToShow, &Menus,
                   [this] { Menus.Arm(MakeColorRef(255, 0, 1), CopySource::Wheel); });
  ASSERT_TRUE(ClickMenuEntry(WheelMenu, QStringLiteral("HTML Code")));
  EXPECT_EQ(Clipboard(), QStringLiteral("#FF0001"));
  // The wheel copy cleared the arming, so the toolbar gives the main color.
  ASSERT_TRUE(ClickMenuEntry(ToolbarMenu, QStringLiteral("HTML Code")));
  EXPECT_EQ(Clipboard(), QStringLiteral("#3C7DD2"));
}

TEST_F(CopyMenus, HexCopyUsesTheMainColorAndLeavesTheArmedColor)
{
  // The main color stays 3C7DD2; only the pending copy holds Favorite.
  Menus.Arm(Favorite, CopySource::ColorContextMenu);
  Menus.CopyHexColor();
  EXPECT_EQ(Clipboard(), QStringLiteral("3C7DD2"));
  EXPECT_EQ(Session.PendingCopySource(), CopySource::ColorContextMenu);
  // Index 1 is "HTML Code (without #)", so the still-armed Favorite gives "123456" with no '#'.
  Menus.CopyFormattedColor(1);
  EXPECT_EQ(Clipboard(), QStringLiteral("123456"));
}

TEST_F(CopyMenus, NameWithoutTemplateCopiesNothingButDisarms)
{
  // Three names but two templates: "Two" has an empty template and "Three" has none.
  Session.SetFormats(CopyFormatList{{"One", "Two", "Three"}, {"{RGB.D.255.R}", ""}});
  Menus.RebuildCopyMenu();
  EXPECT_EQ(MenuCaptions(EditMenu), (QStringList{"One", "Two", "Three"}));
  Menus.Arm(Favorite, CopySource::FavoritesContextMenu);
  // An entry without a template leaves the clipboard alone but still clears the arming.
  ASSERT_TRUE(ClickMenuEntry(EditMenu, QStringLiteral("Three")));
  EXPECT_EQ(Clipboard(), QStringLiteral("untouched"));
  EXPECT_EQ(Session.PendingCopySource(), CopySource::None);
  // An empty template renders nothing: the clipboard keeps its text.
  ASSERT_TRUE(ClickMenuEntry(EditMenu, QStringLiteral("Two")));
  EXPECT_EQ(Clipboard(), QStringLiteral("untouched"));
  // Indexes outside the list, negative or past the end, copy nothing.
  Menus.CopyFormattedColor(-1);
  Menus.CopyFormattedColor(99);
  EXPECT_EQ(Clipboard(), QStringLiteral("untouched"));
  ASSERT_TRUE(ClickMenuEntry(EditMenu, QStringLiteral("One")));
  // Nothing is armed now, so "{RGB.D.255.R}" gives the main color's red, 60.
  EXPECT_EQ(Clipboard(), QStringLiteral("60"));
}

TEST_F(CopyMenus, RebuildShowsEverywhereAndKeepsOtherEntries)
{
  QAction* other = WheelMenu.addAction(QStringLiteral("Set as Main Color"));
  // The names are "R&D" and an empty name; the templates give green as a fraction of 1 and blue on
  // the 0 to 255 scale.
  Session.SetFormats(CopyFormatList{{"R&D", ""}, {"{RGB.D.1.G}", "{RGB.D.255.B}"}});
  Menus.RebuildCopyMenu();
  for (QMenu* menu : {&EditMenu, &ToolbarMenu, &FavoritesMenu}) {
    // Each '&' in a name is doubled in the caption so Qt shows it instead of using it as an
    // accelerator.
    EXPECT_EQ(MenuCaptions(*menu), (QStringList{"R&&D", ""}));
  }
  // A rebuild replaces only its own entries; an action added to the menu before them stays in
  // first place.
  EXPECT_EQ(MenuCaptions(WheelMenu), (QStringList{"Set as Main Color", "R&&D", ""}));
  EXPECT_TRUE(WheelMenu.actions().contains(other));
  // "&" is part of the name, not an accelerator; an empty name is still an entry.
  ASSERT_TRUE(ClickMenuEntry(ToolbarMenu, QStringLiteral("R&&D")));
  // 125 / 255 = 0.4902, written with two decimals as "0.49".
  EXPECT_EQ(Clipboard(), QStringLiteral("0.49"));
  // The empty caption finds the entry with the empty name; it gives blue, 210.
  ASSERT_TRUE(ClickMenuEntry(ToolbarMenu, QString()));
  EXPECT_EQ(Clipboard(), QStringLiteral("210"));
}

TEST_F(CopyMenus, DecimalSeparatorReachesTheClipboard)
{
  Session.SetFormats(CopyFormatList{{"Fraction"}, {"{RGB.D.1.G}"}});
  Menus.RebuildCopyMenu();
  // The separator is set after the rebuild and still reaches the text, so it is used when the copy
  // happens.
  Menus.SetDecimalSeparator(u',');
  Menus.CopyFormattedColor(0);
  EXPECT_EQ(Clipboard(), QStringLiteral("0,49"));
}

TEST_F(CopyMenus, DestroyedMenuDropsOut)
{
  {
    // The menu is destroyed at the end of this block while it is still registered; the rebuild
    // below must skip it.
    QMenu temporary;
    Menus.AddMenu(&temporary);
    EXPECT_EQ(temporary.actions().size(), 8);
  }
  Menus.RebuildCopyMenu();
  // RemoveMenu takes the format entries out of that menu, while the other menus keep all eight
  // defaults.
  Menus.RemoveMenu(&ToolbarMenu);
  EXPECT_TRUE(ToolbarMenu.actions().isEmpty());
  EXPECT_EQ(EditMenu.actions().size(), 8);
}

} // namespace
