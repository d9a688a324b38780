#pragma once

#include "color/color_mime.h"
#include "color/color_text.h"
#include "copyformat/copy_format_ui_helpers.h"
#include "copyformat/ui/copy_menu.h"
#include "favorites/favorite_colors_model.h"
#include "favorites/favorite_templates_model.h"
#include "favorites/hex_color_name.h"
#include "favorites/qt_printing.h"
#include "favorites/ui/favorites_panel.h"
#include "favorites/ui/favorites_tree_view.h"
#include "project/project_model.h"
#include "project/window_shell.h"
#include "session/session_model.h"
#include "settings/data_folder.h"
#include "settings/data_locations.h"
#include "settings/registry_store.h"
#include "support/color_drop.h"
#include "webtemplate/ui/template_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

/// A Favorites panel as the main window wires it, in a 138-pixel column, over a temporary settings
/// file and data folder (the template window writes its colors there). The test stands for the shell:
/// it makes the template window when the panel asks for it and counts the calls for the panel.
class FavoritesPanelTest : public ::testing::Test, public WindowShell
{
protected:
  using ColorNode = FavoriteNode<TDRec>;
  using TemplateNode = FavoriteNode<TWRec>;

  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
    RegistryStore::SetTestFile(Folder.filePath(QStringLiteral("Tintwork.ini")));
    Store = std::make_unique<RegistryStore>();
    Project.Template().Load(*Store);
    Panel = std::make_unique<FavoritesPanel>(Session, Menus, Project, *this);
    Panel->resize(138, 400);
    Panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Panel.get()));
    FocusTree(*Panel->ColorTree());
  }

  /// Keyboard shortcuts of the panel work while the focus is inside it; a closed message box does not
  /// always hand the activation back on this platform.
  void FocusTree(FavoritesTreeView& tree)
  {
    Panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Panel.get()));
    tree.setFocus();
  }

  void TearDown() override
  {
    Panel.reset();
    TemplateWindow.reset();
    Store.reset();
    RegistryStore::SetTestFile(QString());
  }

  TFTemplate* Window()
  {
    if (!TemplateWindow)
      TemplateWindow = std::make_unique<TFTemplate>(
          Session, Menus, Project, *Store, DataLocations::InFolder(Folder.filePath(QStringLiteral("data"))));
    return TemplateWindow.get();
  }

  void ShowTemplateWindow() override
  {
    Window()->show();
    Window()->raise();
  }

  void ShowFavorites() override { ++FavoritesShown; }

  // ---- building trees (the setup, not the behaviour under test) ----
  static TDRec Entry(const QString& name, ColorRef color)
  {
    TDRec record;
    record.Name = name;
    record.Color = color;
    return record;
  }
  static TDRec Set(const QString& name)
  {
    TDRec record;
    record.Name = name;
    record.Kind = TDRec::SetKind;
    return record;
  }
  static TWRec Template(const QString& name, int layout, ColorRef fill)
  {
    TWRec record;
    record.Name = name;
    record.Layout = layout;
    for (std::size_t role = 0; role < TemplateRoleCount; ++role)
      record.Colors[role] = fill + ColorRef(role);
    return record;
  }
  static TWRec TemplateSet(const QString& name)
  {
    TWRec record;
    record.Name = name;
    return record;
  }
  QModelIndex AddColorNode(TDRec record, const QModelIndex& parent = {})
  {
    return Colors.InsertRecordAt(std::move(record), parent, -1);
  }
  QModelIndex AddTemplateNode(TWRec record, const QModelIndex& parent = {})
  {
    return Templates.InsertRecordAt(std::move(record), parent, -1);
  }

  /// The tree as text: each node's name, its children in brackets: "A[x y] B".
  template <class Model> static QString Outline(const Model& model, const QModelIndex& parent = {})
  {
    QStringList parts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
      const QModelIndex child = model.index(row, 0, parent);
      QString part = child.data().toString();
      if (model.rowCount(child) > 0)
        part += QLatin1Char('[') + Outline(model, child) + QLatin1Char(']');
      parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
  }

  // ---- input ----
  static QPoint RowPoint(const FavoritesTreeView& tree, const QModelIndex& index)
  {
    return tree.visualRect(index).center();
  }
  /// A point below every row.
  static QPoint BelowRows(const FavoritesTreeView& tree)
  {
    return QPoint(tree.viewport()->width() / 2, tree.viewport()->height() - 3);
  }
  static void Click(FavoritesTreeView& tree, const QModelIndex& index)
  {
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, RowPoint(tree, index));
  }
  /// Selects index the way the user does, leaving no edit pending.
  static void SelectByClick(FavoritesTreeView& tree, const QModelIndex& index)
  {
    tree.clearSelection();
    Click(tree, index);
    QTest::qWait(QApplication::doubleClickInterval() + 20); // a click on a selected row would rename
  }

  /// Drags mimeData into target at point and drops it there; false when the target refused it. The
  /// trees offer both copy and move, as their own drags do.
  static bool DragAndDrop(QWidget* target, QPoint point, const QMimeData& mimeData,
                          Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction)
  {
    return TestDrops::DragAndDrop(target, point, mimeData, actions);
  }
  static bool DropColor(FavoritesTreeView& tree, QPoint point, ColorRef color)
  {
    return TestDrops::DropColor(tree.viewport(), point, color);
  }
  /// Selects source by a click, then drags it as the tree does to point of the same tree.
  static bool MoveNode(FavoritesTreeView& tree, const QModelIndex& source, QPoint point)
  {
    SelectByClick(tree, source);
    const std::unique_ptr<QMimeData> mimeData(tree.CreateDragData());
    if (!mimeData)
      return false;
    return DragAndDrop(tree.viewport(), point, *mimeData);
  }
  /// Drags the selected node of tree onto a toolbar button and lets the command run.
  bool DropOnButton(FavoritesTreeView& tree, const char* buttonName)
  {
    QToolButton* button = Button(buttonName);
    auto* toolBar = Panel->findChild<QToolBar*>(QStringLiteral("FavToolBar"));
    const std::unique_ptr<QMimeData> mimeData(tree.CreateDragData());
    if (button == nullptr || toolBar == nullptr || !mimeData)
      return false;
    const bool accepted =
        DragAndDrop(toolBar, button->mapTo(toolBar, button->rect().center()), *mimeData, Qt::CopyAction);
    QTest::qWait(20); // the command runs once the drag has ended
    return accepted;
  }

  QToolButton* Button(const char* name) const
  {
    return Panel->findChild<QToolButton*>(QString::fromLatin1(name));
  }
  /// The in-place editor open on the current node, nullptr when none is.
  static QLineEdit* OpenEditor(const FavoritesTreeView& tree)
  {
    if (!tree.IsEditing())
      return nullptr;
    return qobject_cast<QLineEdit*>(tree.indexWidget(tree.currentIndex()));
  }
  /// Replaces the editor's text by typing name and ends the edit with Return.
  static void TypeName(QLineEdit* editor, const QString& name)
  {
    editor->selectAll();
    QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the edit ends from the event loop
  }
  static void DoubleClick(FavoritesTreeView& tree, const QModelIndex& index)
  {
    const QPoint point = RowPoint(tree, index);
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, point);
  }
  /// The pixel at (x, y) of the 16 x 16 picture the tree shows for index.
  static QRgb ImagePixel(const QModelIndex& index, int x, int y, QIcon::Mode mode = QIcon::Normal)
  {
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    return icon.pixmap(QSize(16, 16), 1.0, mode).toImage().pixel(x, y);
  }
  static QImage Picture(const QModelIndex& index)
  {
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    return icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
  }

  QTemporaryDir Folder;
  SessionModel Session;
  CopyFormatMenus Menus{Session};
  ProjectModel Project;
  FavoriteColorsModel& Colors = Project.Colors();
  FavoriteTemplatesModel& Templates = Project.Templates();
  std::unique_ptr<RegistryStore> Store;
  /// How often the panel asked to be shown.
  int FavoritesShown = 0;
  std::unique_ptr<TFTemplate> TemplateWindow;
  std::unique_ptr<FavoritesPanel> Panel;
};
