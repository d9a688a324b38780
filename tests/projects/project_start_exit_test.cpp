// The favorites file and the last project at start and at exit: what is read, what is written, and
// what the user is asked when something cannot be saved.
#include "favorites/stream_bytes.h"
#include "project_fixture.h"
#include "support/named_pipe.h"

namespace {

TEST_F(ProjectTest, StartOpensTheRecordedProjectWithoutItsTemplateColors)
{
  WriteBytes(FavoritesPath(), WriteFavoritesStream({}, {}, DefaultTemplateColors));
  const QString path = WriteSampleProject(QStringLiteral("Recorded.tvpj"), DefaultTemplateColors);
  Commands->OpenAtStart(path);
  EXPECT_EQ(Project.Path(), path);
  EXPECT_EQ(Project.Name(), QStringLiteral("Recorded"));
  EXPECT_FALSE(Project.Changed());
  EXPECT_EQ(Colors.Nodes(), SampleColors());
  EXPECT_EQ(Templates.Nodes(), SampleTemplates());
  EXPECT_TRUE(Applied.empty()) << "the template window restores its own colors at start";
  EXPECT_EQ(Window(), WindowStart);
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
    EXPECT_TRUE(Project.Path().isEmpty()) << name << ": no project is current";
    EXPECT_FALSE(Project.Changed()) << name;
  }
  EXPECT_TRUE(Applied.empty());
  EXPECT_EQ(FileBytes(PathOf(QStringLiteral("damaged.tvpj"))), damaged) << "left as it was";
}

TEST_F(ProjectTest, StartWithoutFilesIsSilentAndEmpty)
{
  Commands->OpenAtStart(QString());
  Commands->OpenAtStart(PathOf(QStringLiteral("gone.tvpj")));
  // An empty favorites file holds nothing to keep or to tell about.
  WriteBytes(FavoritesPath(), QByteArray());
  Commands->OpenAtStart(QString());
  QTest::qWait(50);
  EXPECT_EQ(Colors.Nodes().Count(), 0);
  EXPECT_EQ(Templates.Nodes().Count(), 0);
  EXPECT_TRUE(Boxes.Boxes.empty());
  EXPECT_EQ(ProjectCommands::WindowTitle(Project.Name()), QStringLiteral("Pigmentra v1.5 Pro"));
  EXPECT_EQ(QDir(Folder.filePath(QStringLiteral("data"))).entryList(QDir::Files),
            QStringList{QStringLiteral("FavData.tvd")});
}

// Three colors whose second entry has a bad tag: the start shows the first, and the exit writes it.
QByteArray FavoritesWithABadSecondEntry()
{
  using namespace stream_bytes;
  return ColorList(3, ColorNode(0, "Sky", 0xD27D3C, 0) + Bytes({0x02, 0x00, 0x33}) + Short("Sea") +
                          Int(0x804000) + Int(0) + ColorNode(0, "Leaf", 0x00FF00, 0)) +
         EmptyTemplateList;
}

TEST_F(ProjectTest, AFavoritesFileReadInPartIsKeptAsideBeforeTheExitWritesAndTheUserIsToldOnce)
{
  const QString aside = FavoritesPath() + QStringLiteral(".damaged");
  const struct
  {
    const char* Case;
    QByteArray Bytes;
    int ColorsShown;
  } cases[] = {
      {"a bad tag byte", FavoritesWithABadSecondEntry(), 1},
      {"no favorites at all", "name,color\nSky,#3C7DD2\n", 0},
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.Case);
    QFile::remove(aside);
    WriteBytes(FavoritesPath(), damaged.Bytes);
    Boxes.Answer(QStringLiteral("OK"));
    Commands->OpenAtStart(QString());
    // Before any write: the file as it was lies under the side name, and nothing took its name.
    EXPECT_EQ(FileBytes(aside), damaged.Bytes);
    EXPECT_FALSE(QFileInfo::exists(FavoritesPath()));
    EXPECT_EQ(Colors.Nodes().Count(), damaged.ColorsShown);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Boxes.Waiting() == 0; }, 5000)) << "no notice came";
    const BoxAnswerer::Seen& told = Boxes.Boxes.back();
    EXPECT_EQ(told.ObjectName, QStringLiteral("StartReadNotice"));
    EXPECT_TRUE(told.Text.contains(QDir::toNativeSeparators(FavoritesPath()))) << told.Text.toStdString();
    EXPECT_TRUE(told.Text.contains(QDir::toNativeSeparators(aside))) << told.Text.toStdString();
    EXPECT_FALSE(told.Details.isEmpty()) << "the fault is given";
    EXPECT_EQ(told.TextFormat, Qt::PlainText);
    EXPECT_EQ(told.DetailsFormat, Qt::PlainText);

    EXPECT_TRUE(Commands->SaveOnExit(true));
    EXPECT_EQ(FileBytes(FavoritesPath()), TreeBytes()) << "the exit writes what was read";
    EXPECT_EQ(FileBytes(aside), damaged.Bytes) << "and the original survives beside it";
  }

  // The next start reads the file the exit wrote: nothing more is said or set aside.
  const std::size_t told = Boxes.Boxes.size();
  Commands->OpenAtStart(QString());
  QTest::qWait(50);
  EXPECT_EQ(Boxes.Boxes.size(), told);
  EXPECT_FALSE(QFileInfo::exists(aside + QStringLiteral("-2")));

  // Another damaged file takes the next free side name; the one kept before stays as it was.
  const QByteArray kept = FileBytes(aside);
  WriteBytes(FavoritesPath(), FavoritesWithABadSecondEntry() + "2");
  Boxes.Answer(QStringLiteral("OK"));
  Commands->OpenAtStart(QString());
  ASSERT_TRUE(QTest::qWaitFor([this] { return Boxes.Waiting() == 0; }, 5000));
  EXPECT_TRUE(Commands->SaveOnExit(true));
  EXPECT_EQ(FileBytes(aside), kept);
  EXPECT_EQ(FileBytes(aside + QStringLiteral("-2")), FavoritesWithABadSecondEntry() + "2");
  EXPECT_TRUE(Boxes.Boxes.back().Text.contains(QDir::toNativeSeparators(aside + QStringLiteral("-2"))));
}

TEST_F(ProjectTest, AFavoritesFileOverTheSizeLimitIsKeptAsideWhole)
{
  // A sparse file: over the limit without filling the disk.
  {
    QDir().mkpath(QFileInfo(FavoritesPath()).absolutePath());
    QFile file(FavoritesPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(MaxFavoritesStreamBytes + 1));
  }
  Boxes.Answer(QStringLiteral("OK"));
  Commands->OpenAtStart(QString());
  ASSERT_TRUE(QTest::qWaitFor([this] { return Boxes.Waiting() == 0; }, 5000));
  EXPECT_TRUE(Boxes.Boxes.back().Details.contains(QStringLiteral("too large")))
      << Boxes.Boxes.back().Details.toStdString();
  EXPECT_TRUE(Commands->SaveOnExit(true));
  EXPECT_EQ(QFileInfo(FavoritesPath() + QStringLiteral(".damaged")).size(), MaxFavoritesStreamBytes + 1);
  EXPECT_EQ(FileBytes(FavoritesPath()), TreeBytes());
}

TEST_F(ProjectTest, AFavoritesFileThatCannotBeKeptAsideIsNotWrittenOver)
{
  // Every side name is taken, so the file cannot be kept: the exit leaves it alone.
  const QByteArray damaged = FavoritesWithABadSecondEntry();
  WriteBytes(FavoritesPath(), damaged);
  WriteBytes(FavoritesPath() + QStringLiteral(".damaged"), "earlier");
  for (int number = 2; number <= 1000; ++number)
    WriteBytes(FavoritesPath() + QStringLiteral(".damaged-%1").arg(number), "earlier");
  Boxes.Answer(QStringLiteral("OK"));
  Commands->OpenAtStart(QString());
  ASSERT_TRUE(QTest::qWaitFor([this] { return Boxes.Waiting() == 0; }, 5000));
  EXPECT_TRUE(Boxes.Boxes.back().Text.contains(QStringLiteral("not saved into it")))
      << Boxes.Boxes.back().Text.toStdString();
  AddColor();
  EXPECT_TRUE(Commands->SaveOnExit(true));
  EXPECT_EQ(FileBytes(FavoritesPath()), damaged);
  EXPECT_EQ(FileBytes(FavoritesPath() + QStringLiteral(".damaged-1000")), QByteArray("earlier"));
}

TEST_F(ProjectTest, ARecordedProjectReadInPartIsNamedAndLeftAsItIs)
{
  QByteArray cut = WriteFavoritesStream(SampleColors(), SampleTemplates(), WindowStart);
  cut.chop(3);
  // A name that looks like markup is shown as it is.
  const QString path = PathOf(QStringLiteral("<a href=\"https:x\">Spring.tvpj"));
  WriteBytes(path, cut);
  NamedPipe pipe(PathOf(QStringLiteral("pipe.tvpj")));
  ASSERT_TRUE(pipe.IsMade());
  for (const QString& recorded : {path, pipe.Path()}) {
    SCOPED_TRACE(recorded.toStdString());
    WriteBytes(FavoritesPath(),
               WriteFavoritesStream(SampleColors(), SampleTemplates(), DefaultTemplateColors));
    Boxes.Answer(QStringLiteral("OK"));
    Commands->OpenAtStart(recorded);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Boxes.Waiting() == 0; }, 5000));
    const BoxAnswerer::Seen& told = Boxes.Boxes.back();
    EXPECT_EQ(told.ObjectName, QStringLiteral("StartReadNotice"));
    EXPECT_TRUE(told.Text.contains(QDir::toNativeSeparators(recorded))) << told.Text.toStdString();
    EXPECT_EQ(told.TextFormat, Qt::PlainText);
    EXPECT_EQ(told.DetailsFormat, Qt::PlainText);
    EXPECT_EQ(Colors.Nodes(), SampleColors()) << "the favorites of the last exit are shown";
    EXPECT_TRUE(Project.Path().isEmpty());
    AddColor();
    EXPECT_TRUE(Commands->SaveOnExit(true));
  }
  EXPECT_FALSE(pipe.Unblocked()) << "the start waited on a pipe";
  EXPECT_EQ(FileBytes(path), cut) << "the exit did not write over the project";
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
  EXPECT_FALSE(Project.Changed());
  EXPECT_EQ(Project.Path(), path) << "recorded for the next start";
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
  Commands = std::make_unique<ProjectCommands>(Project, FavoritesPath(), FavoritesPath(), &Parent);
  Commands->SetSavePathChooser([this](const QString& folder) { return Take(SaveAnswers, folder); });
  Commands->NewProject();
  AddColor(0x123456);
  const qsizetype dialogs = StartFolders.size();
  EXPECT_TRUE(Commands->SaveOnExit(true));
  EXPECT_EQ(StartFolders.size(), dialogs) << "no dialog at exit";
  EXPECT_TRUE(Project.Changed());
  // The web template's colors are written after the templates, whether or not its window was made.
  SetWindowColors(DefaultTemplateColors);
  EXPECT_TRUE(Commands->SaveOnExit(true));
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
  EXPECT_TRUE(Project.Changed());

  // The user frees the places and tries again: both files are written.
  const QByteArray expected = TreeBytes();
  Boxes.Answer(QStringLiteral("Retry"), [&] {
    QDir(path).removeRecursively();
    QDir(FavoritesPath()).removeRecursively();
  });
  EXPECT_TRUE(Commands->SaveOnExit(true));
  EXPECT_EQ(FileBytes(path), expected);
  EXPECT_EQ(FileBytes(FavoritesPath()), expected);
  EXPECT_FALSE(Project.Changed());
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
