// The favorites file and the last project at start and at exit: what is read, what is written, and
// what the user is asked when something cannot be saved.
#include "project_fixture.h"

namespace {

TEST_F(ProjectTest, StartOpensTheRecordedProjectWithoutItsTemplateColors)
{
  WriteBytes(FavoritesPath(), WriteFavoritesStream({}, {}, DefaultTemplateColors));
  const QString path = WriteSampleProject(QStringLiteral("Recorded.tvpj"), DefaultTemplateColors);
  Commands->OpenAtStart(path);
  EXPECT_EQ(Session.ProjectPath(), path);
  EXPECT_EQ(Session.ProjectName(), QStringLiteral("Recorded"));
  EXPECT_FALSE(Session.ProjectChanged());
  EXPECT_EQ(Colors.Nodes(), SampleColors());
  EXPECT_EQ(Templates.Nodes(), SampleTemplates());
  EXPECT_TRUE(Applied.empty()) << "the template window restores its own colors at start";
  EXPECT_EQ(Window, WindowStart);
}

TEST_F(ProjectTest, StartReadsTheFavoritesFileWithoutAUsableProject)
{
  WriteBytes(FavoritesPath(), WriteFavoritesStream(SampleColors(), SampleTemplates(), DefaultTemplateColors));
  QByteArray damaged = WriteFavoritesStream({}, SampleTemplates(), WindowStart);
  damaged.chop(3);
  WriteBytes(PathOf(QStringLiteral("damaged.tvpj")), damaged);
  const char* recorded[] = {"", "gone.tvpj", "damaged.tvpj"};
  for (const char* name : recorded) {
    Colors.Clear();
    Templates.Clear();
    const QString path = *name ? PathOf(QString::fromLatin1(name)) : QString();
    Commands->OpenAtStart(path);
    EXPECT_EQ(Colors.Nodes(), SampleColors()) << name;
    EXPECT_EQ(Templates.Nodes(), SampleTemplates()) << name;
    EXPECT_TRUE(Session.ProjectPath().isEmpty()) << name << ": no project is current";
    EXPECT_FALSE(Session.ProjectChanged()) << name;
  }
  EXPECT_TRUE(Applied.empty());
  EXPECT_EQ(FileBytes(PathOf(QStringLiteral("damaged.tvpj"))), damaged) << "left as it was";
}

TEST_F(ProjectTest, StartWithoutFilesIsSilentAndEmpty)
{
  Commands->OpenAtStart(QString());
  Commands->OpenAtStart(PathOf(QStringLiteral("gone.tvpj")));
  WriteBytes(FavoritesPath(), "not favorites");
  Commands->OpenAtStart(QString());
  EXPECT_EQ(Colors.Nodes().Count(), 0);
  EXPECT_EQ(Templates.Nodes().Count(), 0);
  EXPECT_TRUE(Boxes.Boxes.empty());
  EXPECT_EQ(ProjectCommands::WindowTitle(Session.ProjectName()), QStringLiteral("Pigmentra v1.5 Pro"));
}

TEST_F(ProjectTest, ExitSavesAChangedNamedProjectWithoutAskingAndTheFavoritesFile)
{
  const QString path = WriteSampleProject(QStringLiteral("Named.tvpj"));
  OpenAsUser(path);
  AddColor(0xABCDEF);
  const QByteArray expected = TreeBytes();
  EXPECT_TRUE(Commands->SaveOnExit(true));
  EXPECT_EQ(FileBytes(path), expected);
  EXPECT_EQ(FileBytes(FavoritesPath()), expected);
  EXPECT_FALSE(Session.ProjectChanged());
  EXPECT_EQ(Session.ProjectPath(), path) << "recorded for the next start";
  EXPECT_TRUE(Boxes.Boxes.empty());
  EXPECT_TRUE(QDir(Folder.filePath(QStringLiteral("data"))).entryList(QDir::Files) ==
              QStringList{QStringLiteral("FavData.tvd")})
      << "no temporary file left behind";
}

TEST_F(ProjectTest, ExitWritesOnlyTheFavoritesFileForAnUnchangedOrUnnamedProject)
{
  // Unchanged named project: its file is not touched (here it was replaced from outside).
  const QString path = WriteSampleProject(QStringLiteral("Named.tvpj"));
  OpenAsUser(path);
  WriteBytes(path, "edited elsewhere");
  WriteBytes(FavoritesPath(), "old favorites");
  EXPECT_TRUE(Commands->SaveOnExit(true));
  EXPECT_EQ(FileBytes(path), QByteArray("edited elsewhere"));
  EXPECT_EQ(FileBytes(FavoritesPath()), TreeBytes());

  // Changed unnamed project: only the favorites file has the change.
  Commands = std::make_unique<ProjectCommands>(
      Session, Colors, Templates, [] { return std::optional<TemplateColors>(); },
      [](const TemplateColors&) {}, FavoritesPath(), FavoritesPath(), &Parent);
  Commands->SetSavePathChooser([this](const QString& folder) { return Take(SaveAnswers, folder); });
  Commands->NewProject();
  AddColor(0x123456);
  const qsizetype dialogs = StartFolders.size();
  EXPECT_TRUE(Commands->SaveOnExit(true));
  EXPECT_EQ(StartFolders.size(), dialogs) << "no dialog at exit";
  EXPECT_TRUE(Session.ProjectChanged());
  // Without a template window the defaults are written after the templates.
  EXPECT_EQ(FileBytes(FavoritesPath()),
            WriteFavoritesStream(Colors.Nodes(), Templates.Nodes(), DefaultTemplateColors));
}

TEST_F(ProjectTest, ExitThatCannotSaveAsksAndMayBeCancelled)
{
  const QString path = WriteSampleProject(QStringLiteral("Named.tvpj"));
  OpenAsUser(path);
  AddColor();
  // Both files are blocked by folders of their names.
  QFile::remove(path);
  ASSERT_TRUE(QDir().mkpath(path));
  ASSERT_TRUE(QDir().mkpath(FavoritesPath()));

  Boxes.Answer(QStringLiteral("Cancel"));
  EXPECT_FALSE(Commands->SaveOnExit(true));
  ASSERT_EQ(Boxes.Boxes.size(), 1u);
  const BoxAnswerer::Seen& asked = Boxes.Boxes.front();
  EXPECT_EQ(asked.ObjectName, QStringLiteral("ExitSaveFailed"));
  EXPECT_EQ(asked.Icon, QMessageBox::Warning);
  EXPECT_TRUE(asked.Details.contains(QDir::toNativeSeparators(path))) << asked.Details.toStdString();
  EXPECT_TRUE(asked.Details.contains(QDir::toNativeSeparators(FavoritesPath())));
  EXPECT_EQ(asked.Buttons,
            (QStringList{QStringLiteral("Cancel"), QStringLiteral("Exit Anyway"), QStringLiteral("Retry")}));
  EXPECT_TRUE(Session.ProjectChanged());

  // The user frees the places and tries again: both files are written.
  const QByteArray expected = TreeBytes();
  Boxes.Answer(QStringLiteral("Retry"), [&] {
    QDir(path).removeRecursively();
    QDir(FavoritesPath()).removeRecursively();
  });
  EXPECT_TRUE(Commands->SaveOnExit(true));
  EXPECT_EQ(FileBytes(path), expected);
  EXPECT_EQ(FileBytes(FavoritesPath()), expected);
  EXPECT_FALSE(Session.ProjectChanged());
}

TEST_F(ProjectTest, ExitAnywayEndsAfterAFailure)
{
  ASSERT_TRUE(QDir().mkpath(FavoritesPath()));
  Boxes.Answer(QStringLiteral("Exit Anyway"));
  EXPECT_TRUE(Commands->SaveOnExit(true));
  // The program is ending: commands that arrive now do nothing.
  AddColor();
  Commands->NewProject();
  EXPECT_EQ(Colors.Nodes().Count(), 1);
}

TEST_F(ProjectTest, ExitWithoutQuestionsSavesWhatItCan)
{
  const QString path = WriteSampleProject(QStringLiteral("Named.tvpj"));
  OpenAsUser(path);
  AddColor();
  ASSERT_TRUE(QDir().mkpath(FavoritesPath()));
  EXPECT_TRUE(Commands->SaveOnExit(false));
  EXPECT_EQ(FileBytes(path), TreeBytes()) << "the project is saved though the favorites file is not";
  EXPECT_TRUE(Boxes.Boxes.empty());
}

TEST_F(ProjectTest, CommandsWaitingForTheUserDoNotOverlap)
{
  const QString path = WriteSampleProject(QStringLiteral("Named.tvpj"));
  OpenAsUser(path);
  AddColor();
  // While the prompt is open another command comes (a shortcut in another window): it is ignored.
  Boxes.Answer(QStringLiteral("No"), [&] {
    OpenAnswers.push_back(WriteSampleProject(QStringLiteral("Other.tvpj")));
    Commands->OpenProject();
    Commands->SaveProject();
  });
  Commands->NewProject();
  EXPECT_EQ(StartFolders.size(), 1) << "only the first open dialog was shown";
  EXPECT_EQ(Colors.Nodes().Count(), 0) << "New Project went on after No";
  EXPECT_EQ(Boxes.Boxes.size(), 1u);

  // The program is ended from outside while the prompt is open: everything is saved, and the
  // command stops when the box returns instead of emptying what was just saved.
  OpenAnswers.clear();
  OpenAsUser(path);
  AddColor();
  const QByteArray current = TreeBytes();
  Boxes.Answer(QStringLiteral("No"), [&] { EXPECT_TRUE(Commands->SaveOnExit(false)); });
  Commands->NewProject();
  EXPECT_EQ(TreeBytes(), current);
  EXPECT_EQ(FileBytes(path), current);
  EXPECT_EQ(FileBytes(FavoritesPath()), current);
}

} // namespace
