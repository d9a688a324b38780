#include "color/adjustments.h"
#include "favorites/favorite_images.h"
#include "favorites/hex_color_name.h"
#include "favorites_panel_fixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QTimer>

namespace {

constexpr ColorRef Red = 0x0000FF; // ColorRef holds red in the low byte

} // namespace

TEST_F(FavoritesPanelTest, AColorDroppedOnTheEmptyTreeBecomesASelectedEntryNamedByItsHexCode)
{
  FavoritesTreeView& tree = *Panel->ColorTree();
  ASSERT_TRUE(DropColor(tree, BelowRows(tree), Red));
  EXPECT_EQ(Outline(Colors), QStringLiteral("#FF0000"));
  const QModelIndex added = Colors.index(0, 0);
  EXPECT_EQ(tree.SelectedIndex(), added);
  EXPECT_EQ(Colors.RecordAt(added)->Color, Red);
  EXPECT_EQ(Colors.RecordAt(added)->Kind, TDRec::ColorEntryKind);
  // Its swatch: white margin, black frame, the color inside.
  EXPECT_EQ(ImagePixel(added, 0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(ImagePixel(added, 1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(ImagePixel(added, 8, 8), qRgb(255, 0, 0));
  EXPECT_TRUE(Project.Changed());
}

TEST_F(FavoritesPanelTest, TheSelectedEntryShowsItsSwatchUntinted)
{
  const QColor color(0x20, 0xA0, 0x60);
  const QModelIndex entry = AddColorNode(Entry(QStringLiteral("Leaf"), MakeColorRef(0x20, 0xA0, 0x60)));
  FavoritesTreeView& tree = *Panel->ColorTree();
  SelectByClick(tree, entry);
  ASSERT_EQ(tree.SelectedIndex(), entry);
  const QImage shown = tree.viewport()->grab().toImage();
  const QRect row = tree.visualRect(entry);
  int exact = 0;
  for (int y = row.top(); y <= row.bottom(); ++y)
    for (int x = 0; x < row.left() + 32 && x < shown.width(); ++x)
      exact += shown.pixelColor(x, y).rgb() == color.rgb() ? 1 : 0;
  EXPECT_GE(exact, 12 * 12); // the whole field of the swatch
}

TEST_F(FavoritesPanelTest, DroppedColorsArePlacedByTheNodeUnderThePointer)
{
  struct Case
  {
    const char* target; // "" for below every row
    const char* expected;
  };
  const Case cases[] = {
      {"Warm", "Warm[a #00FF00] b"}, // a set, closed: its last child
      {"b", "Warm[a] #00FF00 b"},    // an entry: just above it
      {"", "Warm[a] b #00FF00"},     // nothing: the end of the top level
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.target);
    Colors.Clear();
    const QModelIndex warm = AddColorNode(Set(QStringLiteral("Warm")));
    AddColorNode(Entry(QStringLiteral("a"), 1), warm);
    const QModelIndex b = AddColorNode(Entry(QStringLiteral("b"), 2));
    FavoritesTreeView& tree = *Panel->ColorTree();
    const QString target = QString::fromLatin1(test.target);
    const QPoint point = target.isEmpty() ? BelowRows(tree) : RowPoint(tree, target == "b" ? b : warm);
    ASSERT_TRUE(DropColor(tree, point, 0x00FF00));
    EXPECT_EQ(Outline(Colors), QString::fromLatin1(test.expected));
    EXPECT_EQ(tree.SelectedIndex().data().toString(), QStringLiteral("#00FF00"));
  }
}

TEST_F(FavoritesPanelTest, DragsWithoutAColorAreRefusedAndTheTemplatesTreeTakesNoColors)
{
  QMimeData words;
  words.setText(QStringLiteral("hello"));
  FavoritesTreeView& colors = *Panel->ColorTree();
  EXPECT_FALSE(DragAndDrop(colors.viewport(), BelowRows(colors), words));
  Panel->SetCurrentTab(FavoritesPanel::TemplateTab);
  FavoritesTreeView& templates = *Panel->TemplateTree();
  EXPECT_FALSE(DropColor(templates, BelowRows(templates), Red));
  EXPECT_EQ(Colors.rowCount(), 0);
  EXPECT_EQ(Templates.rowCount(), 0);
  EXPECT_FALSE(Project.Changed());
}

TEST_F(FavoritesPanelTest, NodesMovedInsideTheTreeFollowTheDropRules)
{
  struct Case
  {
    const char* source;
    const char* target; // "" for below every row
    const char* expected;
  };
  const Case cases[] = {
      {"x", "Cool", "Warm[a Inner[i]] Cool[c x]"},     // into a set, at its end
      {"x", "a", "Warm[x a Inner[i]] Cool[c]"},        // before an entry
      {"a", "", "Warm[Inner[i]] Cool[c] x a"},         // to the end of the top level
      {"Warm", "Cool", "Cool[c Warm[a Inner[i]]] x"},  // a set keeps what it holds
      {"Warm", "Warm", "Warm[a Inner[i]] Cool[c] x"},  // onto itself: nothing moves
      {"Warm", "Inner", "Warm[a Inner[i]] Cool[c] x"}, // into its own subtree: nothing moves
      {"Warm", "i", "Warm[a Inner[i]] Cool[c] x"},     // onto its own descendant: nothing moves
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.source) + " -> " + test.target);
    Colors.Clear();
    Project.SetChanged(false);
    QMap<QString, QModelIndex> nodes;
    nodes["Warm"] = AddColorNode(Set(QStringLiteral("Warm")));
    nodes["a"] = AddColorNode(Entry(QStringLiteral("a"), 1), nodes["Warm"]);
    nodes["Inner"] = AddColorNode(Set(QStringLiteral("Inner")), nodes["Warm"]);
    nodes["i"] = AddColorNode(Entry(QStringLiteral("i"), 2), nodes["Inner"]);
    nodes["Cool"] = AddColorNode(Set(QStringLiteral("Cool")));
    nodes["c"] = AddColorNode(Entry(QStringLiteral("c"), 3), nodes["Cool"]);
    nodes["x"] = AddColorNode(Entry(QStringLiteral("x"), 4));
    FavoritesTreeView& tree = *Panel->ColorTree();
    tree.expandAll();
    Project.SetChanged(false);
    const QString target = QString::fromLatin1(test.target);
    const QPoint point = target.isEmpty() ? BelowRows(tree) : RowPoint(tree, nodes[target]);
    ASSERT_TRUE(MoveNode(tree, nodes[QString::fromLatin1(test.source)], point));
    EXPECT_EQ(Outline(Colors), QString::fromLatin1(test.expected));
    EXPECT_TRUE(Project.Changed()); // also where nothing moved
    EXPECT_EQ(tree.SelectedIndex().data().toString(), QString::fromLatin1(test.source));
  }
}

TEST_F(FavoritesPanelTest, ANodeDragOfOneTreeIsNoMoveForTheOtherTree)
{
  AddColorNode(Set(QStringLiteral("Colors")));
  AddTemplateNode(Template(QStringLiteral("Page"), 1, 0x10));
  FavoritesTreeView& templates = *Panel->TemplateTree();
  SelectByClick(templates, Templates.index(0, 0));
  const std::unique_ptr<QMimeData> templateDrag(templates.CreateDragData());
  FavoritesTreeView& colors = *Panel->ColorTree();
  EXPECT_FALSE(colors.IsOwnNodeDrag(templateDrag.get()));
  EXPECT_FALSE(DragAndDrop(colors.viewport(), BelowRows(colors), *templateDrag));
  EXPECT_EQ(Outline(Colors), QStringLiteral("Colors"));
}

TEST_F(FavoritesPanelTest, DraggingAnEntrySetsTheDragColorAndCarriesTheColor)
{
  const QModelIndex entry = AddColorNode(Entry(QStringLiteral("Sky"), 0xC08040));
  FavoritesTreeView& tree = *Panel->ColorTree();
  Session.SetDragColor(0);
  const QPoint start = RowPoint(tree, entry);
  QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, start);
  // The first move marks the press as a drag, the next one beyond the drag distance starts it.
  QTest::mouseMove(tree.viewport(), start + QPoint(0, 1));
  QTest::mouseMove(tree.viewport(), start + QPoint(0, QApplication::startDragDistance() + 8));
  QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, start);
  EXPECT_EQ(Session.DragColor(), ColorRef(0xC08040));
  const std::unique_ptr<QMimeData> data(tree.CreateDragData());
  ASSERT_TRUE(data);
  EXPECT_EQ(ColorFromMimeData(data.get()), std::optional<ColorRef>(0xC08040));
  EXPECT_TRUE(tree.IsOwnNodeDrag(data.get()));
}

TEST_F(FavoritesPanelTest, CreateSetPlacesTheNewSetByTheSelectionAndOpensItsName)
{
  struct Case
  {
    const char* selected; // "" for none
    bool expandFirst;
    const char* expected;
  };
  const Case cases[] = {
      {"", false, "Warm[a] b New Set"},
      {"Warm", true, "Warm[a New Set] b"},  // an open set: its last child
      {"Warm", false, "New Set Warm[a] b"}, // a closed set: a sibling above it
      {"b", false, "Warm[a] New Set b"},    // an entry: a sibling above it
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.selected);
    Colors.Clear();
    Project.SetChanged(false);
    const QModelIndex warm = AddColorNode(Set(QStringLiteral("Warm")));
    AddColorNode(Entry(QStringLiteral("a"), 1), warm);
    const QModelIndex b = AddColorNode(Entry(QStringLiteral("b"), 2));
    FavoritesTreeView& tree = *Panel->ColorTree();
    if (test.expandFirst) {
      SelectByClick(tree, warm);
      QTest::keyClick(&tree, Qt::Key_Right); // opens the set
      ASSERT_TRUE(Colors.IsExpanded(warm));
    }
    const QString selected = QString::fromLatin1(test.selected);
    if (!selected.isEmpty())
      SelectByClick(tree, selected == "b" ? b : warm);
    else
      tree.clearSelection();
    QTest::mouseClick(Button("fbtCreateset"), Qt::LeftButton);
    EXPECT_EQ(Outline(Colors), QString::fromLatin1(test.expected));
    const QModelIndex added = tree.SelectedIndex();
    ASSERT_TRUE(Colors.RecordAt(added));
    EXPECT_TRUE(Colors.RecordAt(added)->IsSet());
    EXPECT_EQ(Colors.RecordAt(added)->Color, ColorRef(0));
    EXPECT_TRUE(Project.Changed());
    QLineEdit* editor = OpenEditor(tree);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("New Set"));
    QTest::keyClick(editor, Qt::Key_Escape);
  }
}

TEST_F(FavoritesPanelTest, TheNameTypedIntoANewSetBecomesItsName)
{
  QTest::mouseClick(Button("fbtCreateset"), Qt::LeftButton);
  FavoritesTreeView& tree = *Panel->ColorTree();
  QLineEdit* editor = OpenEditor(tree);
  ASSERT_NE(editor, nullptr);
  TypeName(editor, QStringLiteral("Brand"));
  EXPECT_EQ(Colors.RecordAt(Colors.index(0, 0))->Name, QStringLiteral("Brand"));
  EXPECT_EQ(Outline(Colors), QStringLiteral("Brand"));
}

TEST_F(FavoritesPanelTest, RenameMarksTheProjectAtOnceAndEscapeKeepsTheName)
{
  QTest::mouseClick(Button("fbtRename"), Qt::LeftButton); // nothing selected
  EXPECT_TRUE(Project.Changed());
  const QModelIndex entry = AddColorNode(Entry(QStringLiteral("Sky"), 5));
  FavoritesTreeView& tree = *Panel->ColorTree();
  SelectByClick(tree, entry);
  QTest::mouseClick(Button("fbtRename"), Qt::LeftButton);
  QLineEdit* editor = OpenEditor(tree);
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QStringLiteral("Sea"));
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(Colors.RecordAt(entry)->Name, QStringLiteral("Sky"));
}

TEST_F(FavoritesPanelTest, DeletingAnEntryAsksNothing)
{
  const QModelIndex warm = AddColorNode(Set(QStringLiteral("Warm")));
  const QModelIndex entry = AddColorNode(Entry(QStringLiteral("a"), 1), warm);
  FavoritesTreeView& tree = *Panel->ColorTree();
  tree.expandAll();
  SelectByClick(tree, entry);
  Project.SetChanged(false);
  // Any question that came up would be answered No and counted.
  int questions = 0;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&questions] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++questions;
      QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    }
  });
  watch.start();
  QTest::mouseClick(Button("fbtDelete"), Qt::LeftButton);
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(Outline(Colors), QStringLiteral("Warm"));
  EXPECT_TRUE(Project.Changed());
}

TEST_F(FavoritesPanelTest, DeletingASetAsksAndNoKeepsIt)
{
  const QModelIndex warm = AddColorNode(Set(QStringLiteral("Warm")));
  AddColorNode(Entry(QStringLiteral("a"), 1), warm);
  AddColorNode(Entry(QStringLiteral("b"), 2));
  FavoritesTreeView& tree = *Panel->ColorTree();
  SelectByClick(tree, warm);
  Project.SetChanged(false);
  QString question;
  AnswerNextMessageBox(QMessageBox::No, [&question](QMessageBox& box) { question = box.text(); });
  QTest::mouseClick(Button("fbtDelete"), Qt::LeftButton);
  EXPECT_EQ(question, QStringLiteral("Do you want to delete this set?"));
  EXPECT_EQ(Outline(Colors), QStringLiteral("Warm[a] b"));
  EXPECT_FALSE(Project.Changed());

  FocusTree(tree);
  AnswerNextMessageBox(QMessageBox::Yes);
  QTest::keyClick(&tree, Qt::Key_Delete); // the same command from the keyboard
  EXPECT_EQ(Outline(Colors), QStringLiteral("b"));
  EXPECT_TRUE(Project.Changed());
}

TEST_F(FavoritesPanelTest, MakeWebsafeRenamesOnlyAutomaticNamesAndMarksTheSwatch)
{
  const ColorRef blue = MakeColorRef(0x3C, 0x7D, 0xD2);
  const ColorRef websafe = WebsafeColor(blue);
  ASSERT_NE(websafe, blue);
  const QModelIndex warm = AddColorNode(Set(QStringLiteral("Warm")));
  const QModelIndex automatic = AddColorNode(Entry(QStringLiteral("#3C7DD2"), blue), warm);
  const QModelIndex inner = AddColorNode(Set(QStringLiteral("Inner")), warm);
  const QModelIndex chosen = AddColorNode(Entry(QStringLiteral("Sky"), blue), inner);
  const QModelIndex other = AddColorNode(Entry(QStringLiteral("#3C7DD2"), blue));
  FavoritesTreeView& tree = *Panel->ColorTree();
  SelectByClick(tree, warm);
  Project.SetChanged(false);
  QTest::mouseClick(Button("fbtMakeWebsafe"), Qt::LeftButton);

  EXPECT_EQ(Colors.RecordAt(automatic)->Color, websafe);
  EXPECT_EQ(Colors.RecordAt(automatic)->Name, HexColorName(websafe));
  EXPECT_EQ(automatic.data().toString(), HexColorName(websafe));
  EXPECT_EQ(Colors.RecordAt(chosen)->Color, websafe); // nested sets too
  EXPECT_EQ(Colors.RecordAt(chosen)->Name, QStringLiteral("Sky"));
  EXPECT_EQ(Colors.RecordAt(other)->Color, blue); // outside the selected set
  EXPECT_EQ(Colors.RecordAt(warm)->Color, ColorRef(0));
  // A converted swatch has the grey-blue margin 0xDFD3CE (red 206, green 211, blue 223).
  EXPECT_EQ(ImagePixel(automatic, 0, 0), qRgb(206, 211, 223));
  EXPECT_EQ(ImagePixel(automatic, 8, 8), qRgb(RedOf(websafe), GreenOf(websafe), BlueOf(websafe)));
  EXPECT_EQ(ImagePixel(other, 0, 0), qRgb(255, 255, 255));
  EXPECT_TRUE(Project.Changed());
}

TEST_F(FavoritesPanelTest, MakeWebsafeMarksTheProjectWhereItConvertsNothing)
{
  QTest::mouseClick(Button("fbtMakeWebsafe"), Qt::LeftButton);
  EXPECT_TRUE(Project.Changed());
  Project.SetChanged(false);
  const QModelIndex empty = AddColorNode(Set(QStringLiteral("Empty")));
  Project.SetChanged(false);
  SelectByClick(*Panel->ColorTree(), empty);
  QTest::mouseClick(Button("fbtMakeWebsafe"), Qt::LeftButton);
  EXPECT_TRUE(Project.Changed());
}

TEST_F(FavoritesPanelTest, DoubleClickOnAnEntryMakesItTheMainColorAndOnASetOnlyOpensIt)
{
  const QModelIndex warm = AddColorNode(Set(QStringLiteral("Warm")));
  AddColorNode(Entry(QStringLiteral("a"), 1), warm);
  const QModelIndex entry = AddColorNode(Entry(QStringLiteral("Sky"), MakeColorRef(10, 20, 30)));
  FavoritesTreeView& tree = *Panel->ColorTree();
  Session.SetMainColor(MakeColorRef(1, 2, 3));
  DoubleClick(tree, warm);
  EXPECT_EQ(Session.MainColorRef(), MakeColorRef(1, 2, 3));
  EXPECT_TRUE(tree.isExpanded(warm));
  DoubleClick(tree, entry);
  EXPECT_EQ(Session.MainColorRef(), MakeColorRef(10, 20, 30));
  EXPECT_EQ(OpenEditor(tree), nullptr);
}

TEST_F(FavoritesPanelTest, ASetShowsTheOpenImageWhileExpanded)
{
  const QModelIndex warm = AddColorNode(Set(QStringLiteral("Warm")));
  AddColorNode(Entry(QStringLiteral("a"), 1), warm);
  FavoritesTreeView& tree = *Panel->ColorTree();
  const QImage closed = DrawClosedSetImage().convertToFormat(QImage::Format_ARGB32);
  const QImage open = DrawOpenSetImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_NE(closed, open);
  EXPECT_EQ(Picture(warm), closed);
  SelectByClick(tree, warm);
  QTest::keyClick(&tree, Qt::Key_Right);
  EXPECT_EQ(Picture(warm), open);
  // Moving the open set keeps it open.
  AddColorNode(Entry(QStringLiteral("x"), 2));
  ASSERT_TRUE(MoveNode(tree, warm, BelowRows(tree)));
  const QModelIndex moved = Colors.index(1, 0);
  EXPECT_EQ(moved.data().toString(), QStringLiteral("Warm"));
  EXPECT_TRUE(tree.isExpanded(moved));
  EXPECT_EQ(Picture(moved), open);
  QTest::keyClick(&tree, Qt::Key_Left);
  EXPECT_EQ(Picture(moved), closed);
}

TEST_F(FavoritesPanelTest, TheContextMenuArmsTheSelectedColorWithSource50)
{
  const QModelIndex warm = AddColorNode(Set(QStringLiteral("Warm")));
  const QModelIndex entry = AddColorNode(Entry(QStringLiteral("Sky"), 0x123456));
  FavoritesTreeView& tree = *Panel->ColorTree();
  const auto rightClick = [&tree](const QModelIndex& index) {
    const QPoint point = index.isValid() ? RowPoint(tree, index) : BelowRows(tree);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, tree.viewport()->mapToGlobal(point));
    QApplication::sendEvent(tree.viewport(), &event);
  };
  QMenu* menu = Panel->ContextMenu();
  QStringList captions;
  for (QAction* action : menu->actions())
    captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
  EXPECT_EQ(captions, QStringList({"Set as Main Color", "-", "Copy to Clipboard", "-", "Make Websafe",
                                   "Rename", "Create a new set", "Delete", "-", "Palette from Picture..."}));
  EXPECT_EQ(menu->defaultAction()->text(), QStringLiteral("Set as Main Color"));

  rightClick(QModelIndex()); // no node selected: no menu
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(Session.PendingCopySource(), CopySource::None);

  SelectByClick(tree, entry);
  rightClick(entry);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  auto* copy = menu->findChild<QMenu*>(QStringLiteral("favpopupCopy2Clip"));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->menuAction()->isEnabled());
  EXPECT_EQ(Session.PendingCopySource(), CopySource::FavoritesContextMenu);
  EXPECT_EQ(Session.PendingCopyColor(), ColorRef(0x123456));
  EXPECT_EQ(copy->actions().size(), Session.Formats().FormatNames.size());
  // Esc without a choice: the favorite is no longer armed, and Edit > Copy to Clipboard copies the main
  // color.
  QTest::keyClick(menu, Qt::Key_Escape);
  ASSERT_FALSE(menu->isVisible());
  QApplication::processEvents();
  EXPECT_EQ(Session.PendingCopySource(), CopySource::None);
  QGuiApplication::clipboard()->clear();
  Menus.CopyFormattedColor(0);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#3C7DD2"));

  // A format chosen in the menu's Copy to Clipboard copies the favorite (0x123456 is red 0x56).
  rightClick(entry);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  menu->setActiveAction(copy->menuAction());
  ASSERT_TRUE(QTest::qWaitFor([copy] { return copy->isVisible(); }));
  QTest::mouseClick(copy, Qt::LeftButton, {}, copy->actionGeometry(copy->actions().at(0)).center());
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#563412"));
  QApplication::processEvents();
  Menus.CopyFormattedColor(0);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#3C7DD2"));

  SelectByClick(tree, warm);
  rightClick(warm);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  EXPECT_FALSE(copy->menuAction()->isEnabled()); // a set has no color to copy
  menu->hide();
}

TEST_F(FavoritesPanelTest, TheToolbarDropDownArmsTheSelectedNodeWithSource20)
{
  const QModelIndex warm = AddColorNode(Set(QStringLiteral("Warm")));
  const QModelIndex entry = AddColorNode(Entry(QStringLiteral("Sky"), 0x654321));
  FavoritesTreeView& tree = *Panel->ColorTree();
  QToolButton* copy = Button("fbtCopy");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->toolTip(), QStringLiteral("Copy to Clipboard"));
  // Opens the drop-down as the user does, notes what is armed while it is open, then closes it with Esc
  // or chooses its first format ("HTML Code").
  struct Armed
  {
    bool Shown = false;
    CopySource Source = CopySource::None;
    ColorRef Color = 0;
  };
  const auto openDropDown = [this, copy](bool choose) {
    Armed armed;
    QTimer::singleShot(30, [this, &armed, copy, choose] {
      QMenu* dropDown = copy->menu();
      armed = {dropDown->isVisible(), Session.PendingCopySource(), Session.PendingCopyColor()};
      if (choose)
        QTest::mouseClick(dropDown, Qt::LeftButton, {},
                          dropDown->actionGeometry(dropDown->actions().at(0)).center());
      else
        QTest::keyClick(dropDown, Qt::Key_Escape);
    });
    QTest::mouseClick(copy, Qt::LeftButton);
    QApplication::processEvents();
    return armed;
  };
  const auto editCopy = [this] {
    Menus.CopyFormattedColor(0);
    return QGuiApplication::clipboard()->text();
  };

  Armed armed = openDropDown(false); // nothing selected: nothing armed
  ASSERT_TRUE(armed.Shown);
  EXPECT_EQ(armed.Source, CopySource::None);

  SelectByClick(tree, entry);
  armed = openDropDown(false);
  ASSERT_TRUE(armed.Shown);
  EXPECT_EQ(armed.Source, CopySource::FavoritesToolbar);
  EXPECT_EQ(armed.Color, ColorRef(0x654321));
  // Closed without a choice: the next copy from elsewhere copies the main color.
  EXPECT_EQ(Session.PendingCopySource(), CopySource::None);
  EXPECT_EQ(editCopy(), QStringLiteral("#3C7DD2"));
  // A format chosen copies the favorite, once.
  armed = openDropDown(true);
  ASSERT_TRUE(armed.Shown);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#214365"));
  EXPECT_EQ(editCopy(), QStringLiteral("#3C7DD2"));

  SelectByClick(tree, warm);
  armed = openDropDown(false); // a set arms its stored color too
  ASSERT_TRUE(armed.Shown);
  EXPECT_EQ(armed.Source, CopySource::FavoritesToolbar);
  EXPECT_EQ(armed.Color, ColorRef(0));
  EXPECT_EQ(editCopy(), QStringLiteral("#3C7DD2"));
}
