/*
 * Tests ColorSchemesMenu. It holds one checkable action per scheme kind in tag order, puts a
 * separator right after None, and hides kinds 1 and 4. SchemeChosen is emitted only when an action
 * is triggered, never when the kind is set from code.
 */
#include "wheel/ui/scheme_menu.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(ColorSchemesMenu, RadioItemsInTagOrderWithTheHiddenOnes)
{
  ColorSchemesMenu menu;
  EXPECT_EQ(menu.objectName(), QStringLiteral("mnColorSchemes"));
  EXPECT_EQ(menu.title(), QStringLiteral("Color Schemes"));
  const QList<QAction*> actions = menu.actions();
  // Ten actions means the nine schemes plus a single separator, which sits at index 1, right after
  // None.
  ASSERT_EQ(actions.size(), 10); // nine schemes and one separator
  EXPECT_EQ(actions[0]->text(), QStringLiteral("None"));
  EXPECT_TRUE(actions[1]->isSeparator());
  const char* captions[] = {
      "None",          "Alternate complement ", "Analogous", "Complementary", "Double complement ",
      "Monochromatic", "Split complementary",   "Tetrad",    "Triadic"};
  // kind counts only the non-separator actions, so each action's data tag has to match its
  // position in the scheme table.
  int kind = 0;
  for (QAction* action : actions) {
    if (action->isSeparator())
      continue;
    EXPECT_EQ(action->text(), QString::fromLatin1(captions[kind]));
    EXPECT_EQ(action->data().toInt(), kind);
    EXPECT_TRUE(action->isCheckable());
    EXPECT_EQ(action->isVisible(), kind != 1 && kind != 4);
    EXPECT_EQ(menu.SchemeAction(kind), action);
    ++kind;
  }
  EXPECT_EQ(kind, 9);
  EXPECT_EQ(menu.SchemeKind(), 0);
  EXPECT_TRUE(menu.SchemeAction(0)->isChecked());
  // Tags past the last kind have no action and give nullptr.
  EXPECT_EQ(menu.SchemeAction(9), nullptr);
}

TEST(ColorSchemesMenu, ChoosingAnItemChecksItAloneAndReportsItsTag)
{
  ColorSchemesMenu menu;
  QSignalSpy chosen(&menu, &ColorSchemesMenu::SchemeChosen);
  menu.SchemeAction(7)->trigger();
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).toInt(), 7);
  EXPECT_EQ(menu.SchemeKind(), 7);
  EXPECT_FALSE(menu.SchemeAction(0)->isChecked());

  menu.SetSchemeKind(5);
  EXPECT_EQ(menu.SchemeKind(), 5);
  EXPECT_EQ(chosen.count(), 1); // setting from code does not report a choice
  // An unknown tag such as 77 checks None (tag 0), the same fallback ValidSchemeKind uses.
  menu.SetSchemeKind(77);
  EXPECT_EQ(menu.SchemeKind(), 0);
}

} // namespace
