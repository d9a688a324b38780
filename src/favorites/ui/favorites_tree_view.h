#pragma once

#include "color/color_types.h"

#include <QByteArray>
#include <QRect>
#include <QTreeView>
#include <functional>
#include <optional>

class QMimeData;

/// The tree of one Favorites tab: whole-row selection of one node, captions edited in place, nodes
/// moved by dragging them inside the tree and, for the colors tree, colors dropped in from anywhere in
/// the program. The view only reports what the user did; the panel decides what it does to the model.
/// A drop marks where the node will go: a frame around a set it goes into, a line above the node it
/// goes before, a line below the last row for the end of the top level.
class FavoritesTreeView : public QTreeView
{
  Q_OBJECT

public:
  /// moveFormat is the private mime type that a node drag of this tree carries; acceptsColors lets
  /// color drags in (the colors tree).
  FavoritesTreeView(const QString& moveFormat, bool acceptsColors, QWidget* parent = nullptr);

  /// The selected node; invalid when none is.
  QModelIndex SelectedIndex() const;
  /// Makes index the one selected and current node and scrolls it into view, opening the sets that
  /// hold it (as a tree shows a node it selects).
  void SelectIndex(const QModelIndex& index);
  /// True while a caption is open for in-place editing.
  bool IsEditing() const { return state() == QAbstractItemView::EditingState; }
  /// Selects index and opens its caption for in-place editing, unless an edit is already open.
  void EditCaption(const QModelIndex& index);

  /// Selected rows show their pictures as they are (swatches), not tinted with the selection color.
  void SetImagesUntintedWhenSelected();
  /// The color that a drag of a node carries besides the move (the colors tree's entries), so the main
  /// color box and the template window accept it; nothing leaves the drag without a color.
  void SetDragColorOf(std::function<std::optional<ColorRef>(const QModelIndex&)> colorOf);
  /// What a drag of the selected node carries; nullptr without a selection. The caller owns it.
  QMimeData* CreateDragData() const;
  /// True when mimeData is a node drag that started in this very tree (not in the other tree, nor in
  /// another running copy of the program).
  bool IsOwnNodeDrag(const QMimeData* mimeData) const;

signals:
  /// A drag of the selected node starts (index is that node).
  void DragStarted(const QModelIndex& index);
  /// A color from elsewhere was dropped on target (invalid: below the last row).
  void ColorDropped(ColorRef color, const QModelIndex& target);
  /// A picture file was dropped on the colors tree (a local file a picture format's name ends with).
  void PictureDropped(const QString& path);
  /// A node of this tree, the selected one, was dropped on target (invalid: below the last row).
  void NodeDropped(const QModelIndex& target);
  /// Double click on a node, or Return on the selected node.
  void NodeActivated(const QModelIndex& index);

protected:
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  /// True when the drag can be dropped here at all.
  bool Accepts(const QMimeData* mimeData) const;
  /// Where a drop at point would go, as a frame (into a set) or a line (before a node, at the end).
  void ShowDropHint(QPoint point, const QMimeData* mimeData);
  void ClearDropHint();

  QString MoveFormat;
  /// Names this tree in its node drags: the address of the view and the process, so a drag from the
  /// other tree or from another running copy is never taken for a move.
  QByteArray DragIdentity;
  bool AcceptsColors = false;
  std::function<std::optional<ColorRef>(const QModelIndex&)> DragColorOf;
  QRect DropHint;
  bool DropHintIsFrame = false;
};
