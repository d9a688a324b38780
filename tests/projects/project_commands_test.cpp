// New, Open and Save Project: the save prompt, the title, files written and read, and what the user
// is told when a file cannot be written or read.
#include "project_fixture.h"
#include "support/named_pipe.h"

#include <QDir>

namespace {

TEST_F(ProjectTest, TitleNamesTheProject)
{
  // An empty name gives the bare program title; a name is appended after " - ".
  EXPECT_EQ(ProjectCommands::WindowTitle(QString()), QStringLiteral("Pigmentra v1.5 Pro"));
  EXPECT_EQ(ProjectCommands::WindowTitle(QStringLiteral("Spring")),
            QStringLiteral("Pigmentra v1.5 Pro - Spring"));

  // The title follows the session's project name through opening, a first save and New Project.
  const QString path = WriteSampleProject(QStringLiteral("Spring 2027.v2.tvpj"));
  // Only the final .tvpj is dropped from the file name, so the inner dot and the text after it
  // stay in the project's name.
  OpenAsUser(path);
  EXPECT_EQ(ProjectCommands::WindowTitle(Project.Name()),
            QStringLiteral("Pigmentra v1.5 Pro - Spring 2027.v2"));
  Commands->NewProject();
  EXPECT_EQ(ProjectCommands::WindowTitle(Project.Name()), QStringLiteral("Pigmentra v1.5 Pro"));
  // The path pushed here is what the save dialog is expected to return. It has no extension, and
  // the title shows the name without one.
  SaveAnswers.push_back(PathOf(QStringLiteral("Autumn")));
  Commands->SaveProject();
  EXPECT_EQ(ProjectCommands::WindowTitle(Project.Name()), QStringLiteral("Pigmentra v1.5 Pro - Autumn"));
}

TEST_F(ProjectTest, EveryTreeEditMarksTheProjectChanged)
{
  Colors.ReplaceTree(SampleColors());
  Templates.ReplaceTree(SampleTemplates());
  // Row 0 of each tree is the target set. The edits run in order on one shared state, so later
  // edits act on trees already changed by earlier ones.
  const QModelIndex blues = Colors.index(0, 0);
  const QModelIndex sites = Templates.index(0, 0);
  const struct
  {
    const char* Edit;
    std::function<void()> Run;
  } edits[] = {
      {"color dropped", [&] { Colors.AddColor(0x123456, blues); }},
      {"color set created", [&] { Colors.CreateSet(QModelIndex()); }},
      {"color renamed", [&] { Colors.setData(blues, QStringLiteral("Sea")); }},
      {"color moved", [&] { Colors.MoveNode(Colors.index(1, 0), blues); }},
      {"colors made websafe", [&] { Colors.MakeWebsafe(blues); }},
      {"color deleted", [&] { Colors.RemoveNode(Colors.index(1, 0)); }},
      {"colors cleared", [&] { Colors.Clear(); }},
      {"template added", [&] { Templates.AddTemplate(WindowStart, 2, sites); }},
      {"template set created", [&] { Templates.CreateSet(QModelIndex()); }},
      {"template renamed", [&] { Templates.Rename(sites, QStringLiteral("Pages")); }},
      {"template moved", [&] { Templates.MoveNode(Templates.index(1, 0), sites); }},
      {"templates made websafe", [&] { Templates.MakeWebsafe(sites); }},
      {"template deleted", [&] { Templates.RemoveNode(Templates.index(0, 0)); }},
  };
  for (const auto& edit : edits) {
    // The flag is cleared before each edit, so every edit is checked on its own.
    Project.SetChanged(false);
    edit.Run();
    EXPECT_TRUE(Project.Changed()) << edit.Edit;
  }
}

TEST_F(ProjectTest, SavedProjectOpensWithBothTreesAndTemplateColorsByteForByte)
{
  Colors.ReplaceTree(SampleColors());
  Templates.ReplaceTree(SampleTemplates());
  Project.SetChanged(true);
  SaveAnswers.push_back(PathOf(QStringLiteral("work/Brand"))); // the extension is added
  Commands->SaveProject();
  const QString path = PathOf(QStringLiteral("work/Brand.tvpj"));
  ASSERT_EQ(Project.Path(), path);
  EXPECT_FALSE(Project.Changed());
  const QByteArray saved = FileBytes(path);
  // The saved bytes must equal a fresh serialization of the same trees and the window's starting
  // colors.
  ASSERT_EQ(saved, WriteFavoritesStream(SampleColors(), SampleTemplates(), WindowStart));

  // Another state everywhere, then the project back.
  Commands->NewProject();
  EXPECT_EQ(Colors.Nodes().Count(), 0);
  EXPECT_EQ(Templates.Nodes().Count(), 0);
  // The window's colors are changed before opening, so applying the project's colors again shows
  // up as a second entry's worth of work in Applied, and as a changed window.
  SetWindowColors(DefaultTemplateColors);
  OpenAsUser(path);
  EXPECT_EQ(Colors.Nodes(), SampleColors());
  EXPECT_EQ(Templates.Nodes(), SampleTemplates());
  // Opening applies the project's window colors exactly once.
  ASSERT_EQ(Applied.size(), 1u);
  EXPECT_EQ(Applied.back(), WindowStart);

  // Saving the opened project writes the very same bytes, without a dialog.
  const qsizetype dialogs = StartFolders.size();
  // The file is overwritten first, so identical bytes afterwards show the save really wrote.
  WriteBytes(path, QByteArray("overwritten"));
  Commands->SaveProject();
  // StartFolders grows by one per file dialog, so an unchanged size means no dialog was shown.
  EXPECT_EQ(StartFolders.size(), dialogs);
  EXPECT_EQ(FileBytes(path), saved);
}

TEST_F(ProjectTest, NoPromptWhileNothingChanged)
{
  OpenAsUser(WriteSampleProject(QStringLiteral("a.tvpj")));
  OpenAsUser(WriteSampleProject(QStringLiteral("b.tvpj")));
  // No edit happened between the opens and New, so no save prompt may appear.
  Commands->NewProject();
  EXPECT_TRUE(Boxes.Boxes.empty());
  EXPECT_EQ(Colors.Nodes().Count(), 0);
}

TEST_F(ProjectTest, PromptCancelStopsNewAndOpen)
{
  const QString path = WriteSampleProject(QStringLiteral("Kept.tvpj"));
  OpenAsUser(path);
  AddColor();
  const QByteArray before = TreeBytes();
  // Both commands face the same changed project. Cancel on the prompt must leave the trees, the
  // flag and the path as they were, and show no file dialog.
  for (const char* command : {"new", "open"}) {
    Boxes.Answer(QStringLiteral("Cancel"));
    // An open answer is queued in case a dialog appears anyway, and cleared after each round.
    OpenAnswers.push_back(WriteSampleProject(QStringLiteral("Other.tvpj")));
    const qsizetype dialogs = StartFolders.size();
    if (QByteArray(command) == "new")
      Commands->NewProject();
    else
      Commands->OpenProject();
    EXPECT_EQ(StartFolders.size(), dialogs) << command << ": no dialog after Cancel";
    EXPECT_EQ(TreeBytes(), before) << command;
    EXPECT_TRUE(Project.Changed()) << command;
    EXPECT_EQ(Project.Path(), path) << command;
    OpenAnswers.clear();
  }
  // The file on disk still holds the project as it was opened, since Cancel saved nothing.
  EXPECT_EQ(FileBytes(path), WriteFavoritesStream(SampleColors(), SampleTemplates(), WindowStart));
  // One prompt per command, and the first one is checked for its name, title, text, icon and
  // buttons.
  ASSERT_EQ(Boxes.Boxes.size(), 2u);
  const BoxAnswerer::Seen& prompt = Boxes.Boxes.front();
  EXPECT_EQ(prompt.ObjectName, QStringLiteral("ProjectAlert"));
  EXPECT_EQ(prompt.Title, QStringLiteral("Project Alert"));
  EXPECT_EQ(prompt.Text, QStringLiteral("Current project has changed. Do you want to save data?"));
  EXPECT_EQ(prompt.Icon, QMessageBox::Warning);
  EXPECT_EQ(prompt.Buttons,
            (QStringList{QStringLiteral("Cancel"), QStringLiteral("No"), QStringLiteral("Yes")}));
}

TEST_F(ProjectTest, PromptNoGoesOnWithoutSaving)
{
  const QString path = WriteSampleProject(QStringLiteral("Kept.tvpj"));
  OpenAsUser(path);
  AddColor();
  Boxes.Answer(QStringLiteral("No"));
  Commands->NewProject();
  EXPECT_EQ(Colors.Nodes().Count(), 0);
  EXPECT_EQ(Templates.Nodes().Count(), 0);
  EXPECT_TRUE(Project.Path().isEmpty());
  EXPECT_FALSE(Project.Changed());
  // New clears both trees but leaves the template window's colors alone.
  EXPECT_EQ(Window(), WindowStart) << "the template window keeps its colors";
  EXPECT_EQ(FileBytes(path), WriteFavoritesStream(SampleColors(), SampleTemplates(), WindowStart));

  // Open after No: the other project replaces the changed trees.
  AddColor();
  Boxes.Answer(QStringLiteral("No"));
  const QString other = WriteSampleProject(QStringLiteral("Other.tvpj"));
  OpenAnswers.push_back(other);
  Commands->OpenProject();
  EXPECT_EQ(Project.Path(), other);
  EXPECT_EQ(Colors.Nodes(), SampleColors());
  // One prompt per command: two in all.
  EXPECT_EQ(Boxes.Boxes.size(), 2u);
}

TEST_F(ProjectTest, PromptYesSavesTheNamedProjectThenGoesOn)
{
  const QString path = WriteSampleProject(QStringLiteral("Kept.tvpj"));
  OpenAsUser(path);
  AddColor(0x00FF00);
  const QByteArray changed = TreeBytes();
  Boxes.Answer(QStringLiteral("Yes"));
  // The other project carries DefaultTemplateColors, so Window changing to them shows that opening
  // applied its colors.
  const QString other = WriteSampleProject(QStringLiteral("Other.tvpj"), DefaultTemplateColors);
  OpenAnswers.push_back(other);
  Commands->OpenProject();
  EXPECT_EQ(FileBytes(path), changed) << "the change was saved before the other project came";
  EXPECT_EQ(StartFolders.size(), 2) << "a named project is saved without a dialog: two open dialogs only";
  EXPECT_EQ(Project.Path(), other);
  EXPECT_FALSE(Project.Changed());
  EXPECT_EQ(Window(), DefaultTemplateColors);
}

TEST_F(ProjectTest, PromptYesOnAnUnnamedProjectAsksForAFile)
{
  AddColor(0x0000FF);
  const QByteArray changed = TreeBytes();
  Boxes.Answer(QStringLiteral("Yes"));
  SaveAnswers.push_back(PathOf(QStringLiteral("Named.tvpj")));
  Commands->NewProject();
  EXPECT_EQ(FileBytes(PathOf(QStringLiteral("Named.tvpj"))), changed);
  EXPECT_EQ(Colors.Nodes().Count(), 0);
  EXPECT_TRUE(Project.Path().isEmpty());

  // The user cancels the save dialog: that is their choice, the command goes on.
  AddColor(0x0000FF);
  Boxes.Answer(QStringLiteral("Yes"));
  const QString other = WriteSampleProject(QStringLiteral("Other.tvpj"));
  OpenAnswers.push_back(other);
  // An empty path is what the save dialog returns when the user cancels it.
  SaveAnswers.push_back(QString());
  Commands->OpenProject();
  EXPECT_EQ(Project.Path(), other);
  // Both prompts ended in a save dialog because the project had no path, and then the open dialog
  // followed.
  EXPECT_EQ(StartFolders.size(), 3) << "save dialog, save dialog, open dialog";
}

TEST_F(ProjectTest, SaveAsksForAFileOnlyWithoutAProjectAndAddsTheExtension)
{
  const struct
  {
    const char* Typed;
    const char* Written;
  } cases[] = {
      {"plain", "plain.tvpj"},
      {"with.tvpj", "with.tvpj"},
      {"other.colors", "other.colors"},
      {"dotted.", "dotted.tvpj"},
  };
  // Typed names map to written names: no extension or a trailing dot gets .tvpj (for example,
  // "dotted." becomes "dotted.tvpj"), while .tvpj or any other extension is kept as typed.
  for (const auto& saved : cases) {
    // New Project each round empties the path, so SaveProject has to ask for a file.
    Commands->NewProject();
    AddColor();
    SaveAnswers.push_back(PathOf(QString::fromLatin1(saved.Typed)));
    Commands->SaveProject();
    const QString written = PathOf(QString::fromLatin1(saved.Written));
    EXPECT_EQ(Project.Path(), written) << saved.Typed;
    EXPECT_EQ(FileBytes(written), TreeBytes()) << saved.Typed;
    EXPECT_FALSE(Project.Changed()) << saved.Typed;
  }
  // Named: Save Project writes at once; the dialog starts in the project's folder next time.
  const qsizetype dialogs = StartFolders.size();
  AddColor(0x111111);
  Commands->SaveProject();
  EXPECT_EQ(StartFolders.size(), dialogs);
  EXPECT_EQ(FileBytes(Project.Path()), TreeBytes());
  EXPECT_EQ(StartFolders.back(), QDir(Folder.path()).absolutePath());

  // A cancelled dialog saves nothing and keeps the flag.
  Commands->NewProject();
  AddColor();
  // No save answer is queued, so the dialog yields nothing, and the project stays unnamed and
  // changed.
  Commands->SaveProject();
  EXPECT_TRUE(Project.Path().isEmpty());
  EXPECT_TRUE(Project.Changed());
}

TEST_F(ProjectTest, FailedSaveIsReportedAndKeepsTheChanges)
{
  // A folder stands where the project's file would go, so the file cannot be written.
  const QString path = WriteSampleProject(QStringLiteral("Blocked.tvpj"));
  OpenAsUser(path);
  QFile::remove(path);
  // mkpath makes a folder at the project's own path, so writing the file there fails.
  ASSERT_TRUE(QDir().mkpath(path));
  AddColor();
  // Cancel answers the failure box. Save Project on a named project raises no save prompt first.
  Boxes.Answer(QStringLiteral("Cancel"));
  Commands->SaveProject();
  EXPECT_TRUE(Project.Changed()) << "a failed save must not pass for a save";
  EXPECT_EQ(Project.Path(), path);
  ASSERT_EQ(Boxes.Boxes.size(), 1u);
  const BoxAnswerer::Seen& failure = Boxes.Boxes.front();
  EXPECT_EQ(failure.ObjectName, QStringLiteral("ProjectSaveFailed"));
  EXPECT_EQ(failure.Icon, QMessageBox::Warning);
  EXPECT_TRUE(failure.Text.contains(QDir::toNativeSeparators(path))) << failure.Text.toStdString();
  EXPECT_FALSE(failure.Details.trimmed().isEmpty()) << "the reason is given";

  // The box offers another file, and the changes are saved there.
  const QByteArray changed = TreeBytes();
  // This time the failure box is answered with "Save As...", which leads to the save dialog and
  // the extension rule.
  Boxes.Answer(QStringLiteral("Save As..."));
  SaveAnswers.push_back(PathOf(QStringLiteral("Rescued")));
  Commands->SaveProject();
  EXPECT_EQ(Project.Path(), PathOf(QStringLiteral("Rescued.tvpj")));
  EXPECT_FALSE(Project.Changed());
  EXPECT_EQ(FileBytes(Project.Path()), changed);
}

TEST_F(ProjectTest, FirstSaveThatFailsLeavesTheProjectUnnamed)
{
  WriteBytes(PathOf(QStringLiteral("file")), "x");
  AddColor();
  SaveAnswers.push_back(PathOf(QStringLiteral("file/inside.tvpj"))); // its folder is a file
  Boxes.Answer(QStringLiteral("Cancel"));
  Commands->SaveProject();
  // A failed first save does not take on the chosen path.
  EXPECT_TRUE(Project.Path().isEmpty());
  EXPECT_TRUE(Project.Changed());
  EXPECT_EQ(Boxes.Boxes.size(), 1u);
}

TEST_F(ProjectTest, FailedSaveFromThePromptStopsTheCommand)
{
  const QString path = WriteSampleProject(QStringLiteral("Blocked.tvpj"));
  OpenAsUser(path);
  QFile::remove(path);
  ASSERT_TRUE(QDir().mkpath(path));
  AddColor();
  const QByteArray changed = TreeBytes();
  // Two boxes in order: Yes on the save prompt, then Cancel on the failure box.
  Boxes.Answer(QStringLiteral("Yes"));
  Boxes.Answer(QStringLiteral("Cancel"));
  Commands->NewProject();
  EXPECT_EQ(TreeBytes(), changed) << "the changes the save was meant to keep are still there";
  EXPECT_TRUE(Project.Changed());
  EXPECT_EQ(Project.Path(), path);

  Boxes.Answer(QStringLiteral("Yes"));
  Boxes.Answer(QStringLiteral("Cancel"));
  OpenAnswers.push_back(WriteSampleProject(QStringLiteral("Other.tvpj")));
  Commands->OpenProject();
  // Only the dialog from OpenAsUser was shown. The failed save stopped OpenProject before its own
  // dialog.
  EXPECT_EQ(StartFolders.size(), 1) << "no open dialog after the failed save";
  EXPECT_EQ(TreeBytes(), changed);
}

TEST_F(ProjectTest, OpenFailuresAreReportedAndChangeNothing)
{
  const QString current = WriteSampleProject(QStringLiteral("Current.tvpj"));
  WriteBytes(PathOf(QStringLiteral("empty.tvpj")), QByteArray());
  WriteBytes(PathOf(QStringLiteral("text.tvpj")), "name,color\nSky,#3C7DD2\n");
  QDir().mkpath(PathOf(QStringLiteral("folder.tvpj")));
  QByteArray cutInColors = WriteFavoritesStream(SampleColors(), SampleTemplates(), WindowStart);
  // Only the first 20 bytes are kept, so the stream ends part-way through.
  cutInColors.truncate(20);
  WriteBytes(PathOf(QStringLiteral("cut.tvpj")), cutInColors);
  // A name that looks like markup is shown as it is, never as a link.
  WriteBytes(PathOf(QStringLiteral("<a href=\"https:x\">Click.tvpj")), "not a project");
  NamedPipe pipe(PathOf(QStringLiteral("pipe.tvpj")));
  ASSERT_TRUE(pipe.IsMade());
  const struct
  {
    const char* File;
    const char* Says;
  } cases[] = {
      {"missing.tvpj", "could not be opened"},
      {"folder.tvpj", "could not be opened"},
      {"pipe.tvpj", "could not be opened"},
      {"empty.tvpj", "not a Pigmentra project"},
      {"text.tvpj", "not a Pigmentra project"},
      {"cut.tvpj", "not a Pigmentra project"},
      {"<a href=\"https:x\">Click.tvpj", "not a Pigmentra project"},
  };
  // The good project's colors differ from the template's, so applying them shows.
  SetWindowColors(DefaultTemplateColors);
  // Opening the good project applies its colors, which differ from DefaultTemplateColors.
  OpenAsUser(current);
  AddColor();
  const QByteArray before = TreeBytes();
  for (const auto& failing : cases) {
    const QString path = PathOf(QString::fromLatin1(failing.File));
    // For each case, No answers the save prompt (the project is changed), then OK answers the
    // failure box.
    Boxes.Answer(QStringLiteral("No")); // the prompt
    Boxes.Answer(QStringLiteral("OK"));
    OpenAnswers.push_back(path);
    Commands->OpenProject();
    // A failed open leaves the trees, the path and the changed flag exactly as they were.
    EXPECT_EQ(TreeBytes(), before) << failing.File;
    EXPECT_EQ(Project.Path(), current) << failing.File;
    EXPECT_TRUE(Project.Changed()) << failing.File;
    ASSERT_FALSE(Boxes.Boxes.empty());
    const BoxAnswerer::Seen& told = Boxes.Boxes.back();
    EXPECT_EQ(told.ObjectName, QStringLiteral("ProjectOpenFailed")) << failing.File;
    EXPECT_TRUE(told.Text.contains(QDir::toNativeSeparators(path))) << told.Text.toStdString();
    EXPECT_TRUE(told.Text.contains(QLatin1String(failing.Says))) << told.Text.toStdString();
    EXPECT_FALSE(told.Details.isEmpty()) << failing.File;
    // Both texts are plain, so a file name shaped like markup is shown literally.
    EXPECT_EQ(told.TextFormat, Qt::PlainText) << failing.File;
    EXPECT_EQ(told.DetailsFormat, Qt::PlainText) << failing.File;
  }
  EXPECT_FALSE(pipe.Unblocked()) << "opening the pipe waited for a writer";
  // Applied gains an entry only when window colors are applied, so a single entry means no failing
  // file applied any.
  EXPECT_TRUE(Applied.size() == 1u) << "only the good project set the window's colors";
}

TEST_F(ProjectTest, ProjectWithDamagedTemplatesOpensAsAnUnsavedCopy)
{
  // The colors list whole, the templates list cut short.
  QByteArray bytes = WriteFavoritesStream(SampleColors(), SampleTemplates(), WindowStart);
  QByteArray colorsOnly;
  qsizetype position = 0;
  FavoriteColorTree scratch;
  // Loading the color tree moves position to the end of the colors list, so left(position) keeps
  // exactly that part.
  ASSERT_TRUE(LoadColorTree(scratch, bytes, position).Ok);
  colorsOnly = bytes.left(position);
  const QString path = PathOf(QStringLiteral("Half.tvpj"));
  // Two stray bytes after the colors list start a templates list that is cut short.
  WriteBytes(path, colorsOnly + QByteArray("\x01\x02", 2));
  // The templates tree is filled beforehand, so its being emptied by the open shows.
  Templates.ReplaceTree(SampleTemplates());

  Boxes.Answer(QStringLiteral("OK"));
  OpenAnswers.push_back(path);
  Commands->OpenProject();
  EXPECT_EQ(Colors.Nodes(), SampleColors());
  EXPECT_EQ(Templates.Nodes().Count(), 0);
  // With the templates damaged, the window's colors are not applied.
  EXPECT_TRUE(Applied.empty());
  EXPECT_TRUE(Project.Path().isEmpty()) << "a save must not write the part over the whole";
  EXPECT_TRUE(Project.Changed());
  ASSERT_EQ(Boxes.Boxes.size(), 1u);
  EXPECT_TRUE(Boxes.Boxes.front().Text.contains(QStringLiteral("damaged")));
  // The damaged file itself is left untouched.
  EXPECT_EQ(FileBytes(path), colorsOnly + QByteArray("\x01\x02", 2));
}

} // namespace
