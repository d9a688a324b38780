#include "session/session_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(SessionModel, SetMainColorAnnouncesItThenEntersTheHistory)
{
  SessionModel session;
  std::vector<std::string> order;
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
  session.ArmCopy(MakeColorRef(0xFF, 0, 0), WheelCopySource);
  EXPECT_EQ(session.PendingCopySource(), WheelCopySource);
  EXPECT_EQ(session.TakeCopyText(0, u'.'), QStringLiteral("FF0000"));
  EXPECT_EQ(session.PendingCopySource(), NotArmed);
  EXPECT_EQ(session.TakeCopyText(0, u'.'), QStringLiteral("3C7DD2"));
  // A bad index copies nothing but still disarms.
  session.ArmCopy(0, ColorContextMenuCopySource);
  EXPECT_EQ(session.TakeCopyText(5, u'.'), std::nullopt);
  EXPECT_EQ(session.PendingCopySource(), NotArmed);
}

TEST(SessionModel, ProjectStateAnnouncesRealChangesOnly)
{
  SessionModel session;
  QSignalSpy changed(&session, &SessionModel::ProjectStateChanged);
  EXPECT_FALSE(session.ProjectChanged());
  session.MarkProjectChanged();
  session.MarkProjectChanged();
  EXPECT_TRUE(session.ProjectChanged());
  EXPECT_EQ(changed.count(), 1);
  session.SetProjectPath(QStringLiteral("/home/ann/work/Spring colors.tvpj"));
  EXPECT_EQ(session.ProjectName(), QStringLiteral("Spring colors"));
  session.SetProjectPath(QString());
  EXPECT_TRUE(session.ProjectName().isEmpty());
  EXPECT_EQ(changed.count(), 3);
  session.SetDragColor(0x445566);
  EXPECT_EQ(session.DragColor(), 0x445566u);
}

} // namespace
