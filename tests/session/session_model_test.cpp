/*
 * Checks how SessionModel ties the main color, the color history and a one-shot copy together.
 * Setting the main color drops the top byte, emits MainColorChanged before HistoryChanged and adds
 * the color to the history. History commands move a selected position and set the main color from
 * it without adding entries. ArmCopy makes the next TakeCopyText copy the armed color once, after
 * which copies fall back to the main color, and TakeBackCopy withdraws an arming only by the token
 * it returned.
 */
#include "session/session_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(SessionModel, SetMainColorAnnouncesItThenEntersTheHistory)
{
  SessionModel session;
  std::vector<std::string> order;
  // The Find check fails if the history records the color before views are told, so this handler
  // pins the signal order, not only the final state.
  QObject::connect(&session, &SessionModel::MainColorChanged, [&](ColorRef color) {
    // Every view follows before the history does: the history does not hold the color yet.
    EXPECT_EQ(session.History().Find(color), -1);
    order.push_back("color");
  });
  QObject::connect(&session, &SessionModel::HistoryChanged, [&](HistoryList::AddResult added) {
    EXPECT_TRUE(added.Inserted);
    order.push_back("history");
  });
  session.SetMainColor(0xFF123456); // the top byte is not part of the color
  EXPECT_EQ(session.MainColorRef(), 0x123456u);
  EXPECT_EQ(order, (std::vector<std::string>{"color", "history"}));
  ASSERT_EQ(session.History().Count(), 1);
  EXPECT_EQ(session.History().At(0).Color, 0x123456u);
}

TEST(SessionModel, HistoryCommandsWalkTheListAndSetTheMainColor)
{
  SessionModel session;
  for (ColorRef color : {0x000001u, 0x000002u, 0x000003u})
    session.SetMainColor(color);
  // Newest first: 3, 2, 1.
  struct Step
  {
    const char* Command;
    int Selected;
    ColorRef Main;
  };
  // Traced from the newest-first list 3, 2, 1: each back moves one older and copies that entry to
  // the main color, until it runs past the oldest to -1, which keeps the last main color; forward
  // from -1 and forward from position 0 both leave -1. The count stays 3, so walking never
  // re-enters a color.
  const Step steps[] = {
      {"back", 1, 0x000002},     {"back", 2, 0x000001},     {"back", -1, 0x000001}, // past the oldest: none
      {"forward", -1, 0x000001},                                                    // from none: stays none
      {"select0", 0, 0x000003},  {"forward", -1, 0x000003},
  };
  for (const Step& step : steps) {
    const std::string command = step.Command;
    if (command == "back")
      session.HistoryBack();
    else if (command == "forward")
      session.HistoryForward();
    else
      session.SelectHistoryPosition(0);
    EXPECT_EQ(session.History().SelectedPosition(), step.Selected) << command;
    EXPECT_EQ(session.MainColorRef(), step.Main) << command;
    EXPECT_EQ(session.History().Count(), 3) << command;
  }
  // The spy is made after the walk so it counts only the clear; clearing keeps the main color,
  // here 3.
  QSignalSpy changed(&session, &SessionModel::HistoryChanged);
  session.ClearHistory();
  EXPECT_EQ(session.History().Count(), 0);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(session.MainColorRef(), 0x000003u);
}

TEST(SessionModel, ArmedCopyIsTakenOnceThenTheMainColorAgain)
{
  SessionModel session;
  session.SetFormats(CopyFormatList{{"Hex"}, {"{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}"}});
  session.SetMainColor(MakeColorRef(0x3C, 0x7D, 0xD2));
  // The armed red wins over the main color 3C7DD2 for exactly one take.
  session.ArmCopy(MakeColorRef(0xFF, 0, 0), CopySource::Wheel);
  EXPECT_EQ(session.PendingCopySource(), CopySource::Wheel);
  EXPECT_EQ(session.TakeCopyText(0, u'.'), QStringLiteral("FF0000"));
  EXPECT_EQ(session.PendingCopySource(), CopySource::None);
  EXPECT_EQ(session.TakeCopyText(0, u'.'), QStringLiteral("3C7DD2"));
  // A bad index copies nothing but still disarms.
  session.ArmCopy(0, CopySource::ColorContextMenu);
  // Only format index 0 exists, so index 5 gives nullopt.
  EXPECT_EQ(session.TakeCopyText(5, u'.'), std::nullopt);
  EXPECT_EQ(session.PendingCopySource(), CopySource::None);
}

TEST(SessionModel, AnArmingIsTakenBackOnlyWhileItIsStillInForce)
{
  // A menu takes its arming back when it closes without a copy; a copy or a later arming came first, so
  // the take-back must leave those alone.
  const ColorRef favorite = MakeColorRef(0x12, 0x34, 0x56);
  const ColorRef segment = MakeColorRef(0xAB, 0xCD, 0xEF);
  struct Case
  {
    const char* What;
    bool CopyBetween;
    bool ArmAgainBetween;
    QString Copied;
  };
  const Case cases[] = {
      {"closed without a copy", false, false, "3C7DD2"},
      {"a copy first", true, false, "3C7DD2"},
      {"armed again first", false, true, "ABCDEF"},
      {"a copy, then armed again", true, true, "ABCDEF"},
  };
  for (const Case& test : cases) {
    SessionModel session;
    session.SetFormats(CopyFormatList{{"Hex"}, {"{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}"}});
    session.SetMainColor(MakeColorRef(0x3C, 0x7D, 0xD2));
    // ArmCopy hands back a nonzero token, and TakeBackCopy below is keyed by it.
    const std::uint64_t arming = session.ArmCopy(favorite, CopySource::FavoritesContextMenu);
    EXPECT_NE(arming, 0u);
    if (test.CopyBetween) {
      EXPECT_EQ(session.TakeCopyText(0, u'.'), QStringLiteral("123456")) << test.What;
    }
    if (test.ArmAgainBetween) {
      EXPECT_NE(session.ArmCopy(segment, CopySource::Wheel), arming) << test.What;
    }
    // Taking back twice checks that a second take-back of the same token changes nothing more.
    session.TakeBackCopy(arming);
    session.TakeBackCopy(arming);
    EXPECT_EQ(session.TakeCopyText(0, u'.'), test.Copied) << test.What;
  }
  // The same color from the same menu, armed again: the first opening's take-back leaves the second.
  SessionModel session;
  const std::uint64_t first = session.ArmCopy(favorite, CopySource::FavoritesToolbar);
  session.ArmCopy(favorite, CopySource::FavoritesToolbar);
  // Same color and same source both times, yet the first token no longer matches the arming in
  // force, so the second arming stays.
  session.TakeBackCopy(first);
  EXPECT_EQ(session.PendingCopySource(), CopySource::FavoritesToolbar);
}

TEST(SessionModel, DragColorIsKept)
{
  SessionModel session;
  session.SetDragColor(0x445566);
  EXPECT_EQ(session.DragColor(), 0x445566u);
}

} // namespace
