// What marks the project changed, command by command, and the project's path, name and state.
#include "project/project_model.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

/// A project with a set of colors holding one color, a template set holding a template, and web
/// template colors of its own; nothing marked changed.
struct SampleProject
{
  // Starting from empty trees, Blues and Sites each land at row 0 of their tree and Sky and Shop
  // at row 0 inside them; the case that moves a template to the top level reaches Shop through
  // exactly those rows.
  SampleProject()
  {
    FavoriteColorsModel& colors = Project.Colors();
    Blues = colors.InsertRecordAt(TDRec{.Color = 0, .Name = QStringLiteral("Blues"), .Kind = TDRec::SetKind},
                                  QModelIndex(), -1);
    Sky = colors.InsertRecordAt(TDRec{.Color = 0xD27D3C, .Name = QStringLiteral("Sky")}, Blues, -1);
    FavoriteTemplatesModel& templates = Project.Templates();
    Sites = templates.InsertRecordAt(TWRec{.Colors = {}, .Name = QStringLiteral("Sites"), .Layout = -1},
                                     QModelIndex(), -1);
    // Each role gets a distinct multiple of 0x010203 (role 0 is 0x010203, role 2 is 0x030609), so
    // Shop's colors differ from the web template colors set below and loading Shop visibly changes
    // them.
    TemplateColors shop{};
    for (std::size_t role = 0; role < shop.size(); ++role)
      shop[role] = ColorRef(0x010203 * (role + 1));
    Shop = templates.InsertRecordAt(TWRec{.Colors = shop, .Name = QStringLiteral("Shop"), .Layout = 4}, Sites,
                                    -1);
    Project.Template().SetColors(
        TemplateColors{0x102030, 0x405060, 0x708090, 0xA0B0C0, 1, 2, 3, 4, 5, 6, 7, 8});
    // Building the sample is itself a run of edits; clearing the flag here lets every case start
    // from an unchanged project.
    Project.SetChanged(false);
  }

  // Persistent indexes follow their records while commands insert, move or remove rows, so cases
  // can keep using them after the trees change.
  ProjectModel Project;
  QPersistentModelIndex Blues;
  QPersistentModelIndex Sky;
  QPersistentModelIndex Sites;
  QPersistentModelIndex Shop;
};

// Each case gets a fresh SampleProject, so one command's edits never decide whether the next one
// marks the project changed.
TEST(ProjectModel, EachCommandMarksTheProjectChangedOrNot)
{
  const struct
  {
    const char* Command;
    // The value Changed() must have after Run alone, starting from false.
    bool Marks;
    std::function<void(ProjectModel&, SampleProject&)> Run;
  } commands[] = {
      // The favorites: every change of a tree, and a few commands that count as edits by themselves.
      {"color dropped", true, [](auto& p, auto& t) { p.AddColor(0x123456, t.Blues); }},
      {"color set created", true, [](auto& p, auto&) { p.CreateColorSet(QModelIndex()); }},
      {"template set created", true, [](auto& p, auto& t) { p.CreateTemplateSet(t.Shop); }},
      {"rename asked, nothing typed", true, [](auto& p, auto&) { p.BeginRename(); }},
      {"name typed", true, [](auto& p, auto& t) { p.Colors().setData(t.Sky, QStringLiteral("Sea")); }},
      {"color made websafe", true, [](auto& p, auto& t) { p.MakeColorsWebsafe(t.Sky); }},
      {"websafe without a selection", true, [](auto& p, auto&) { p.MakeColorsWebsafe(QModelIndex()); }},
      {"templates websafe without a selection", true,
       [](auto& p, auto&) { p.MakeTemplatesWebsafe(QModelIndex()); }},
      {"color node dropped onto itself", true, [](auto& p, auto& t) { p.MoveColorNode(t.Blues, t.Blues); }},
      {"template node dropped without a node", true,
       [](auto& p, auto& t) { p.MoveTemplateNode(QModelIndex(), t.Sites); }},
      {"template moved to the top level", true,
       [](auto& p, auto&) { p.MoveTemplateNode(p.Templates().index(0, 0, p.Templates().index(0, 0)), {}); }},
      {"color deleted", true, [](auto& p, auto& t) { p.RemoveColorNode(t.Sky); }},
      {"template deleted", true, [](auto& p, auto& t) { p.RemoveTemplateNode(t.Shop); }},
      {"palette imported", true,
       [](auto& p, auto&) {
         // An entry with an empty name still counts as an imported change.
         p.ImportPalette(QStringLiteral("Imported"), {PaletteEntry{QString(), 0x112233}});
       }},
      {"web template added to the favorites", true, [](auto& p, auto&) { p.AddTemplateFavorite(); }},
      {"favorite template loaded", false, [](auto& p, auto& t) { p.LoadTemplateFavorite(t.Shop); }},
      {"set opened in the view", false, [](auto& p, auto& t) { p.Colors().SetExpanded(t.Blues, true); }},
      // The web template.
      {"color dropped on the header", true, [](auto& p, auto&) { p.DropTemplateColor(THeader, 0x0000FF); }},
      {"color dropped on a link", true, [](auto& p, auto&) { p.DropTemplateColor(HoverLink, 0x00FF00); }},
      {"the same color dropped again", true,
       [](auto& p, auto&) { p.DropTemplateColor(TFooter, p.Template().RoleColor(TFooter)); }},
      {"color dropped on the content title", false,
       [](auto& p, auto&) { p.DropTemplateColor(ContentHeader, 0x0000FF); }},
      {"template colors reset", true, [](auto& p, auto&) { p.ResetTemplateColors(); }},
      {"template made websafe", false, [](auto& p, auto&) { p.MakeTemplateWebsafe(); }},
      {"layout chosen", false, [](auto& p, auto&) { p.ChooseTemplateLayout(3); }},
  };
  // SCOPED_TRACE puts the case's text into any failure message, since every case shares the same
  // expectations.
  for (const auto& command : commands) {
    SCOPED_TRACE(command.Command);
    SampleProject sample;
    ASSERT_FALSE(sample.Project.Changed());
    command.Run(sample.Project, sample);
    EXPECT_EQ(sample.Project.Changed(), command.Marks);
  }
}

TEST(ProjectModel, CommandsChangeWhatTheySay)
{
  SampleProject sample;
  ProjectModel& project = sample.Project;
  // Loading a favorite template gives the web template its layout and colors.
  ASSERT_TRUE(project.LoadTemplateFavorite(sample.Shop));
  // Layout 4 and the colors come from Shop as SampleProject built it.
  EXPECT_EQ(project.Template().Layout(), 4);
  EXPECT_EQ(project.Template().Colors(), project.Templates().RecordAt(sample.Shop)->Colors);
  // Sites has Layout -1 and is a set, so loading it is refused and the web template keeps Shop's
  // values.
  EXPECT_FALSE(project.LoadTemplateFavorite(sample.Sites)) << "a set is no template";
  EXPECT_FALSE(project.LoadTemplateFavorite(QModelIndex()));

  // Add to Favorite puts the new template at the selected node: before a template, into a set.
  QSignalSpy added(&project, &ProjectModel::TemplateFavoriteAdded);
  // With the set Sites selected, the new template goes inside it rather than at the top level.
  project.TemplateSelection().select(sample.Sites,
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  const QModelIndex inSet = project.AddTemplateFavorite();
  EXPECT_EQ(inSet.parent(), QModelIndex(sample.Sites));
  EXPECT_EQ(project.Templates().RecordAt(inSet)->Layout, 4);
  EXPECT_EQ(project.Templates().RecordAt(inSet)->Name, FavoriteTemplatesModel::NewTemplateName());
  // With nothing selected the new template is appended after all top-level rows, so it is the last
  // row of the root.
  project.TemplateSelection().clearSelection();
  const QModelIndex atEnd = project.AddTemplateFavorite();
  EXPECT_EQ(atEnd, project.Templates().index(project.Templates().rowCount() - 1, 0));
  // One TemplateFavoriteAdded per addition; the first signal's argument is the index returned for
  // the addition into Sites.
  ASSERT_EQ(added.count(), 2);
  EXPECT_EQ(added.at(0).at(0).value<QModelIndex>(), inSet);

  // The content title takes the dropped color even though the project does not count it as a change.
  project.DropTemplateColor(ContentHeader, 0xABCDEF);
  // The color is applied even though the first test shows this drop leaves Changed() false.
  EXPECT_EQ(project.Template().RoleColor(ContentHeader), ColorRef(0xABCDEF));
  project.ResetTemplateColors();
  // Reset goes to DefaultTemplateColors, not to the loaded Shop colors or the sample's own start
  // colors.
  EXPECT_EQ(project.Template().Colors(), DefaultTemplateColors);
}

TEST(ProjectModel, StateAnnouncesRealChangesOnly)
{
  ProjectModel project;
  QSignalSpy changed(&project, &ProjectModel::StateChanged);
  EXPECT_FALSE(project.Changed());
  project.MarkChanged();
  // Marking an already changed project again emits nothing, which is why the count stays at 1.
  project.MarkChanged();
  EXPECT_TRUE(project.Changed());
  EXPECT_EQ(changed.count(), 1);
  project.SetPath(QStringLiteral("/home/ann/work/Spring colors.tvpj"));
  EXPECT_EQ(project.Path(), QStringLiteral("/home/ann/work/Spring colors.tvpj"));
  // The name is the file's base name without its .tvpj suffix and without the folder.
  EXPECT_EQ(project.Name(), QStringLiteral("Spring colors"));
  project.SetPath(QString());
  EXPECT_TRUE(project.Name().isEmpty());
  // Three signals: one from MarkChanged and one from each SetPath, since each set a different
  // path.
  EXPECT_EQ(changed.count(), 3);
}

} // namespace
