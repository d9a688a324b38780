/*
 * Tests the Template tab of the Favorites panel through the fixture's panel, project and template
 * window. Each test builds a template tree in the project's templates model and drives the panel's
 * tree view and toolbar with simulated clicks, drags and message-box answers. It then checks the
 * result through the model's text outline, the selected node, the template window's state and the
 * project's changed flag. New templates come either from the project's AddTemplateFavorite or from
 * the template window's toolbar action. The last two tests check that the panel fits its 138-pixel
 * column and that it can be destroyed after the menus and project it uses.
 */
#include "color/adjustments.h"
#include "favorites_panel_fixture.h"

#include <QMenu>
#include <QTabWidget>
#include <QTimer>

namespace {

// Runs every role color of a template through WebsafeColor on the by-value copy, so a test can
// compare stored colors with the expected websafe result and keep the original for comparison.
TemplateColors Websafe(TemplateColors colors)
{
  for (ColorRef& color : colors)
    color = WebsafeColor(color);
  return colors;
}

} // namespace

TEST_F(FavoritesPanelTest, AddToFavoritePlacesTheNewTemplateByTheSelection)
{
  struct Case
  {
    const char* selected; // "" for none
    const char* expected;
  };
  // In the expected outlines, brackets hold a set's children, so "Pages[p new template] q" puts
  // the new template under Pages, after p.
  const Case cases[] = {
      {"", "Pages[p] q new template"},
      {"Pages", "Pages[p new template] q"}, // a set: its last child
      {"q", "Pages[p] new template q"},     // a template: just above it
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.selected);
    // Each case starts from an empty model and rebuilds the same tree: set Pages holding p, then q
    // at the top level.
    Templates.Clear();
    // The selection is made on the Template tab, and the Color tab is shown before adding, so the
    // check on CurrentTab below proves that adding switches back to the Template tab.
    Panel->SetCurrentTab(FavoritesPanel::TemplateTab);
    const QModelIndex pages = AddTemplateNode(TemplateSet(QStringLiteral("Pages")));
    AddTemplateNode(Template(QStringLiteral("p"), 2, 0x100), pages);
    const QModelIndex q = AddTemplateNode(Template(QStringLiteral("q"), 4, 0x200));
    FavoritesTreeView& tree = *Panel->TemplateTree();
    const QString selected = QString::fromLatin1(test.selected);
    if (selected.isEmpty())
      tree.clearSelection();
    else
      SelectByClick(tree, selected == "q" ? q : pages);
    Panel->SetCurrentTab(FavoritesPanel::ColorTab);

    // Role r gets red r * 20 (0, 20, 40, ...), so a stored color set that is shifted or partly
    // lost would not compare equal.
    TemplateColors colors{};
    for (std::size_t role = 0; role < colors.size(); ++role)
      colors[role] = MakeColorRef(int(role * 20), 7, 200);
    Window()->SetColors(colors);
    // Layout 5 differs from the layout a fresh window reports (1, as the next test expects), so
    // the stored Layout shows that the applied layout was taken.
    Window()->ApplyLayout(5);
    // The fixture's ShowFavorites only counts calls, so the difference shows that the panel asked
    // to be shown exactly once.
    const int shownBefore = FavoritesShown;
    Project.AddTemplateFavorite();
    EXPECT_EQ(FavoritesShown, shownBefore + 1) << "the panel asks to be shown to take the name";

    EXPECT_EQ(Outline(Templates), QString::fromLatin1(test.expected));
    EXPECT_EQ(Panel->CurrentTab(), FavoritesPanel::TemplateTab);
    // The new node is left selected, and an in-place editor is open on it with the default name.
    const QModelIndex added = tree.SelectedIndex();
    ASSERT_TRUE(Templates.RecordAt(added));
    EXPECT_EQ(Templates.RecordAt(added)->Colors, colors);
    EXPECT_EQ(Templates.RecordAt(added)->Layout, 5);
    QLineEdit* editor = OpenEditor(tree);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("new template"));
    // Escape cancels the edit, so the name must stay at the default rather than become empty.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(Templates.RecordAt(added)->Name, QStringLiteral("new template"));
  }
}

TEST_F(FavoritesPanelTest, AddToFavoriteFromTheTemplateWindowsButton)
{
  Panel->SetCurrentTab(FavoritesPanel::ColorTab);
  // The add action is looked up by its object name in the window's TemplateToolBar. When several
  // match, the last one wins.
  auto* toolBar = Window()->findChild<QToolBar*>(QStringLiteral("TemplateToolBar"));
  ASSERT_NE(toolBar, nullptr);
  QAction* add = nullptr;
  for (QAction* action : toolBar->actions())
    if (action->objectName() == QLatin1String("AddToFavorite"))
      add = action;
  ASSERT_NE(add, nullptr);
  add->trigger();
  // The model is empty, so the new template is the only top-level node, at row 0.
  EXPECT_EQ(Outline(Templates), QStringLiteral("new template"));
  // No layout was applied to this freshly made window, so the record carries layout 1 and the
  // window's current colors.
  EXPECT_EQ(Templates.RecordAt(Templates.index(0, 0))->Layout, 1);
  EXPECT_EQ(Templates.RecordAt(Templates.index(0, 0))->Colors, Window()->Colors());
  EXPECT_EQ(FavoritesShown, 1);
  EXPECT_EQ(Panel->CurrentTab(), FavoritesPanel::TemplateTab);
  EXPECT_EQ(Panel->TemplateTree()->SelectedIndex(), Templates.index(0, 0));
}

TEST_F(FavoritesPanelTest, DoubleClickOnATemplateLoadsItIntoTheShownTemplateWindow)
{
  const QModelIndex pages = AddTemplateNode(TemplateSet(QStringLiteral("Pages")));
  const QModelIndex page = AddTemplateNode(Template(QStringLiteral("Three"), 3, 0x304050));
  Panel->SetCurrentTab(FavoritesPanel::TemplateTab);
  FavoritesTreeView& tree = *Panel->TemplateTree();
  // Window() only constructs the template window, so it is still hidden until the panel asks the
  // shell to show it.
  ASSERT_FALSE(Window()->isVisible());
  const TemplateColors before = Window()->Colors();

  // A double-click on a set must neither show the window nor change its colors.
  DoubleClick(tree, pages);
  EXPECT_FALSE(Window()->isVisible()); // a set loads nothing
  EXPECT_EQ(Window()->Colors(), before);

  // Clearing the flag first lets the check at the end show that loading a template into the window
  // does not mark the project changed.
  Project.SetChanged(false);
  DoubleClick(tree, page);
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(Window()->CurrentLayout(), 3);
  EXPECT_EQ(Window()->Colors(), Templates.RecordAt(page)->Colors);
  auto* layoutThree = Window()->findChild<QAction*>(QStringLiteral("Layout3"));
  ASSERT_NE(layoutThree, nullptr);
  EXPECT_TRUE(layoutThree->isChecked());
  // The expected geometry is the creation geometry arranged for layout 3, built in an immediately
  // called lambda.
  EXPECT_EQ(Window()->Geometry(), [] {
    MockupGeometry expected = CreationGeometry();
    ArrangeLayout(expected, 3);
    return expected;
  }());
  EXPECT_FALSE(Project.Changed());
  // Hidden so the window is not left shown when the fixture tears down.
  Window()->hide();
}

TEST_F(FavoritesPanelTest, TemplateCreateSetRenameAndMoves)
{
  Panel->SetCurrentTab(FavoritesPanel::TemplateTab);
  const QModelIndex pages = AddTemplateNode(TemplateSet(QStringLiteral("Pages")));
  AddTemplateNode(Template(QStringLiteral("p"), 1, 0x10), pages);
  const QModelIndex q = AddTemplateNode(Template(QStringLiteral("q"), 2, 0x20));
  FavoritesTreeView& tree = *Panel->TemplateTree();

  SelectByClick(tree, q);
  // With template q selected, Create Set inserts "New Set" just above q and selects it. A set's
  // record carries layout -1 and all-zero colors.
  QTest::mouseClick(Button("fbtCreateset"), Qt::LeftButton);
  EXPECT_EQ(Outline(Templates), QStringLiteral("Pages[p] New Set q"));
  const QModelIndex set = tree.SelectedIndex();
  EXPECT_EQ(Templates.RecordAt(set)->Layout, -1);
  EXPECT_EQ(Templates.RecordAt(set)->Colors, TemplateColors{});
  QLineEdit* editor = OpenEditor(tree);
  ASSERT_NE(editor, nullptr);
  TypeName(editor, QStringLiteral("Later"));
  EXPECT_EQ(Outline(Templates), QStringLiteral("Pages[p] Later q"));

  // A template dropped on a template goes just above it; on a set, to its end.
  tree.expandAll();
  const QModelIndex pagesNow = Templates.index(0, 0);
  // Rows are now Pages, Later, q, so row 2 is q. Dropped on template p, it goes just above p,
  // giving "Pages[q p] Later".
  ASSERT_TRUE(MoveNode(tree, Templates.index(2, 0), RowPoint(tree, Templates.index(0, 0, pagesNow))));
  EXPECT_EQ(Outline(Templates), QStringLiteral("Pages[q p] Later"));
  // Now q is row 0 inside Pages. Dropped on set Later (top-level row 1), it becomes Later's last
  // child.
  ASSERT_TRUE(MoveNode(tree, Templates.index(0, 0, pagesNow), RowPoint(tree, Templates.index(1, 0))));
  EXPECT_EQ(Outline(Templates), QStringLiteral("Pages[p] Later[q]"));
  // Into its own subtree: nothing moves, the project still counts as changed.
  Project.SetChanged(false);
  // Pages is dropped on its own child p. The drop is still accepted (MoveNode returns true), the
  // tree keeps its shape and Changed turns true.
  ASSERT_TRUE(MoveNode(tree, pagesNow, RowPoint(tree, Templates.index(0, 0, pagesNow))));
  EXPECT_EQ(Outline(Templates), QStringLiteral("Pages[p] Later[q]"));
  EXPECT_TRUE(Project.Changed());
}

TEST_F(FavoritesPanelTest, TemplateImagesShowTheSelectedSet)
{
  const QModelIndex pages = AddTemplateNode(TemplateSet(QStringLiteral("Pages")));
  const QModelIndex page = AddTemplateNode(Template(QStringLiteral("p"), 1, 0x10));
  // Pictures are 16 x 16 icon pixmaps converted to ARGB32. A set's selected-mode image must differ
  // from its normal one, and a template's picture must differ from a set's.
  const QImage normal = Picture(pages);
  const QIcon icon = pages.data(Qt::DecorationRole).value<QIcon>();
  EXPECT_NE(icon.pixmap(QSize(16, 16), 1.0, QIcon::Selected).toImage().convertToFormat(QImage::Format_ARGB32),
            normal);
  EXPECT_NE(Picture(page), normal);
}

TEST_F(FavoritesPanelTest, DeletingATemplateAsksWithTwoBlanks)
{
  Panel->SetCurrentTab(FavoritesPanel::TemplateTab);
  const QModelIndex page = AddTemplateNode(Template(QStringLiteral("p"), 1, 0x10));
  FavoritesTreeView& tree = *Panel->TemplateTree();
  SelectByClick(tree, page);
  Project.SetChanged(false);
  QString question;
  // Answering No records the box text and must leave both the tree and the changed flag as they
  // were. The expected question has two spaces before "Template(s)".
  AnswerNextMessageBox(QMessageBox::No, [&question](QMessageBox& box) { question = box.text(); });
  QTest::mouseClick(Button("fbtDelete"), Qt::LeftButton);
  EXPECT_EQ(question, QStringLiteral("Do you want to delete this  Template(s)?"));
  EXPECT_EQ(Outline(Templates), QStringLiteral("p"));
  EXPECT_FALSE(Project.Changed());
  // Answering Yes deletes the selected template, leaving an empty outline, and marks the project
  // changed.
  AnswerNextMessageBox(QMessageBox::Yes);
  QTest::mouseClick(Button("fbtDelete"), Qt::LeftButton);
  EXPECT_EQ(Outline(Templates), QString());
  EXPECT_TRUE(Project.Changed());
}

TEST_F(FavoritesPanelTest, TemplateMakeWebsafeConvertsTheSubtreeOnly)
{
  Panel->SetCurrentTab(FavoritesPanel::TemplateTab);
  const QModelIndex pages = AddTemplateNode(TemplateSet(QStringLiteral("Pages")));
  const QModelIndex inner = AddTemplateNode(TemplateSet(QStringLiteral("Inner")), pages);
  // n sits two levels down (Pages, Inner, n), and o has the same colors at the top level, so the
  // command must recurse into the selected set and nothing beyond it.
  const QModelIndex nested = AddTemplateNode(Template(QStringLiteral("n"), 2, 0x3C7DD2), inner);
  const QModelIndex outside = AddTemplateNode(Template(QStringLiteral("o"), 2, 0x3C7DD2));
  const TemplateColors original = Templates.RecordAt(nested)->Colors;
  // Guards that fill 0x3C7DD2 is not already websafe; otherwise the checks below could not tell
  // converted from untouched.
  ASSERT_NE(Websafe(original), original);
  SelectByClick(*Panel->TemplateTree(), pages);
  Project.SetChanged(false);
  QTest::mouseClick(Button("fbtMakeWebsafe"), Qt::LeftButton);
  EXPECT_EQ(Templates.RecordAt(nested)->Colors, Websafe(original));
  EXPECT_EQ(Templates.RecordAt(outside)->Colors, original);
  // The set's own all-zero colors stay as they were.
  EXPECT_EQ(Templates.RecordAt(pages)->Colors, TemplateColors{});
  EXPECT_TRUE(Project.Changed());
}

TEST_F(FavoritesPanelTest, NodesDroppedOnToolbarButtonsRunTheirCommands)
{
  const QModelIndex warm = AddColorNode(Set(QStringLiteral("Warm")));
  AddColorNode(Entry(QStringLiteral("a"), 1), warm);
  AddColorNode(Entry(QStringLiteral("#3C7DD2"), MakeColorRef(0x3C, 0x7D, 0xD2)));
  FavoritesTreeView& tree = *Panel->ColorTree();

  SelectByClick(tree, warm);
  // A set has no color, so Copy refuses its drop.
  EXPECT_FALSE(DropOnButton(tree, "fbtCopy")); // a set has no color to copy
  QString question;
  AnswerNextMessageBox(QMessageBox::Yes, [&question](QMessageBox& box) { question = box.text(); });
  // Dropping the set on Delete asks with the set wording. The Yes answer removes Warm with its
  // child, leaving only the #3C7DD2 entry.
  EXPECT_TRUE(DropOnButton(tree, "fbtDelete"));
  QTest::qWait(50);
  EXPECT_EQ(question, QStringLiteral("Do you want to delete this set?"));
  EXPECT_EQ(Outline(Colors), QStringLiteral("#3C7DD2"));

  const ColorRef websafe = WebsafeColor(MakeColorRef(0x3C, 0x7D, 0xD2));
  SelectByClick(tree, Colors.index(0, 0));
  EXPECT_TRUE(DropOnButton(tree, "fbtMakeWebsafe"));
  EXPECT_EQ(Colors.RecordAt(Colors.index(0, 0))->Color, websafe);
  // An entry dropped on Copy to Clipboard opens the list of formats for its color, armed while it is
  // open.
  bool formatsShown = false;
  CopySource armedSource = CopySource::None;
  ColorRef armedColor = 0;
  // The timer reads the active popup while it is still open, records whether it is the copy
  // drop-down and what the session holds as the pending copy, then hides the menu so the test can
  // go on.
  QTimer::singleShot(150, [this, &formatsShown, &armedSource, &armedColor] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      formatsShown = menu->objectName() == QLatin1String("FavCopyDropDown");
      armedSource = Session.PendingCopySource();
      armedColor = Session.PendingCopyColor();
      menu->hide();
    }
  });
  EXPECT_TRUE(DropOnButton(tree, "fbtCopy"));
  QTest::qWait(200);
  EXPECT_TRUE(formatsShown);
  EXPECT_EQ(armedSource, CopySource::FavoritesToolbar);
  EXPECT_EQ(armedColor, websafe);
  // After the menu closes, the pending copy source returns to None.
  EXPECT_EQ(Session.PendingCopySource(), CopySource::None);
  // With the entry selected, Create Set inserts an empty "New Set" above it, so no brackets
  // appear. The name editor, if it opened, is cancelled.
  EXPECT_TRUE(DropOnButton(tree, "fbtCreateset"));
  EXPECT_EQ(Outline(Colors), QStringLiteral("New Set ") + HexColorName(websafe));
  if (QLineEdit* editor = OpenEditor(tree))
    QTest::keyClick(editor, Qt::Key_Escape);

  // A color dragged in from elsewhere is no node of the tree: the toolbar refuses it.
  const std::unique_ptr<QMimeData> color(CreateColorMimeData(0x112233));
  auto* toolBar = Panel->findChild<QToolBar*>(QStringLiteral("FavToolBar"));
  QToolButton* remove = Button("fbtDelete");
  EXPECT_FALSE(DragAndDrop(toolBar, remove->mapTo(toolBar, remove->rect().center()), *color));

  // On the Template tab the template tree's nodes run the commands there.
  Panel->SetCurrentTab(FavoritesPanel::TemplateTab);
  const QModelIndex page = AddTemplateNode(Template(QStringLiteral("p"), 1, 0x10));
  SelectByClick(*Panel->TemplateTree(), page);
  // On the Template tab, Copy refuses a template, while Rename accepts it and opens the in-place
  // editor.
  EXPECT_FALSE(DropOnButton(*Panel->TemplateTree(), "fbtCopy"));
  EXPECT_TRUE(DropOnButton(*Panel->TemplateTree(), "fbtRename"));
  EXPECT_NE(OpenEditor(*Panel->TemplateTree()), nullptr);
}

TEST_F(FavoritesPanelTest, ThePanelFitsItsColumnAndCopyIsOnlyForColors)
{
  auto* tabs = Panel->findChild<QTabWidget*>(QStringLiteral("FavTab"));
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("Color"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Template"));
  EXPECT_EQ(Panel->CurrentTab(), FavoritesPanel::ColorTab);
  // The failure message prints the tab widget's and toolbar's minimum widths to show which one is
  // too wide.
  EXPECT_LE(Panel->minimumSizeHint().width(), 138)
      << "tabs " << tabs->minimumSizeHint().width() << ", toolbar "
      << Panel->findChild<QToolBar*>(QStringLiteral("FavToolBar"))->minimumSizeHint().width();
  const std::pair<const char*, const char*> buttons[] = {{"fbtCopy", "Copy to Clipboard"},
                                                         {"fbtMakeWebsafe", "Make Websafe"},
                                                         {"fbtRename", "Rename"},
                                                         {"fbtCreateset", "Create a new set"},
                                                         {"fbtDelete", "Delete"}};
  for (const auto& [name, caption] : buttons) {
    SCOPED_TRACE(name);
    QToolButton* button = Button(name);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible()); // not pushed into an overflow menu
    // The button's right edge, mapped into panel coordinates, must lie within the 138-pixel
    // column.
    EXPECT_LE(button->mapTo(Panel.get(), QPoint(button->width(), 0)).x(), 138);
    EXPECT_EQ(button->toolTip(), QString::fromLatin1(caption));
    EXPECT_FALSE(button->icon().isNull());
  }
  EXPECT_EQ(Panel->ColorTree()->toolTip(), QStringLiteral("Drag & Drop your favorite color here."));
  EXPECT_TRUE(Panel->TemplateTree()->toolTip().isEmpty());
  // Clicking the centre of tab 1's rectangle switches to templates and disables Copy. Going back
  // to tab 0 enables it again.
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
  EXPECT_EQ(Panel->CurrentTab(), FavoritesPanel::TemplateTab);
  EXPECT_FALSE(Button("fbtCopy")->isEnabled());
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
  EXPECT_TRUE(Button("fbtCopy")->isEnabled());
}

TEST_F(FavoritesPanelTest, APanelOutlivingItsCopyMenusAndModelsGoesQuietly)
{
  // At program end the main window's own objects may go before the widgets it holds.
  auto menus = std::make_unique<CopyFormatMenus>(Session);
  // Menus and project are owned here rather than by the fixture, so they can be destroyed before
  // the panel that refers to them.
  auto project = std::make_unique<ProjectModel>();
  auto panel = std::make_unique<FavoritesPanel>(Session, *menus, *project, *this);
  project->Colors().InsertRecordAt(Set(QStringLiteral("Warm")), {}, -1);
  panel->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
  auto* copyDropDown = panel->findChild<QMenu*>(QStringLiteral("FavCopyDropDown"));
  ASSERT_NE(copyDropDown, nullptr);
  ASSERT_FALSE(copyDropDown->actions().isEmpty());

  // The list is static because only a capture-less lambda converts to the QtMessageHandler
  // function pointer. Every message above debug and info level is collected.
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
          warnings.append(message);
      });
  // Menus and project go first, while the panel is still alive and shown.
  menus.reset();
  project.reset();
  QCoreApplication::processEvents();
  // The copy entries went with the menus that made them.
  EXPECT_TRUE(copyDropDown->actions().isEmpty());
  panel.reset();
  QCoreApplication::processEvents();
  // The previous handler is restored before the check, so a failure message goes out through the
  // normal handler.
  qInstallMessageHandler(previous);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
  // Nothing it did on the way out armed a copy in the session.
  EXPECT_EQ(Session.PendingCopySource(), CopySource::None);
}
