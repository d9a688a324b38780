#pragma once

#include "favorites/favorite_tree.h"

#include <QAbstractItemModel>
#include <utility>

/// What both favorites models share that needs the meta-object: the change signal.
class FavoritesModelBase : public QAbstractItemModel
{
  Q_OBJECT

public:
  using QAbstractItemModel::QAbstractItemModel;

  /// Item data role holding a node's whole record (TDRec or TWRec) by value.
  static constexpr int RecordRole = Qt::UserRole + 1;
  /// Item data role: true for a set.
  static constexpr int IsSetRole = Qt::UserRole + 2;

signals:
  /// The content changed: a node was added, moved, renamed, converted or deleted, or a tree that held
  /// nodes was cleared or replaced. The project counts as changed from it. Commands that mark the
  /// project even when they change nothing (Rename before the edit ends, Make Websafe without a
  /// selection or over sets without entries, a drop of a node onto itself) are for the caller to mark.
  void Changed();
};

/// A QAbstractItemModel over a FavoriteTree: one column, the node's name as display and edit text.
/// The model owns the tree; every change goes through its methods, which send the proper begin/end
/// notifications, so views and QAbstractItemModelTester follow. A node's index carries the node.
template <class Record> class FavoriteTreeModel : public FavoritesModelBase
{
public:
  using Tree = FavoriteTree<Record>;
  using Node = FavoriteNode<Record>;

  /// Where a new or moved node goes relative to a target node.
  enum class Placement
  {
    /// Into a set as its last child; before an entry as its sibling; no target: last top-level node.
    /// The rule of drops, of moves and of adding a template.
    DropRule,
    /// Into an expanded set as its last child; before a collapsed set or an entry; no target: last
    /// top-level node. The rule of Create a new set.
    CreateSetRule,
  };

  using FavoritesModelBase::FavoritesModelBase;

  // ---- QAbstractItemModel ----
  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override
  {
    if (column != 0 || row < 0 || (parent.isValid() && parent.column() != 0))
      return {};
    const Node* parentNode = NodeOrRoot(parent);
    if (row >= parentNode->ChildCount())
      return {};
    return createIndex(row, 0, parentNode->Child(row));
  }

  QModelIndex parent(const QModelIndex& child) const override
  {
    const Node* node = NodeAt(child);
    if (node == nullptr)
      return {};
    return IndexOf(node->Parent());
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override
  {
    if (parent.isValid() && parent.column() != 0)
      return 0;
    return NodeOrRoot(parent)->ChildCount();
  }

  int columnCount(const QModelIndex& = QModelIndex()) const override { return 1; }

  Qt::ItemFlags flags(const QModelIndex& index) const override
  {
    if (!index.isValid())
      return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
           Qt::ItemIsDropEnabled;
  }

  /// Edit role: the in-place rename's end. The record's Name takes the text; Changed() follows even
  /// when the text is the same (ending an edit marks the project).
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
  {
    if (role != Qt::EditRole || NodeAt(index) == nullptr)
      return false;
    return Rename(index, value.toString());
  }

  // ---- the tree ----
  /// The tree, for writing it to a file.
  const Tree& Nodes() const { return Content; }
  /// The node of index; nullptr for an invalid index or one of another model.
  Node* NodeAt(const QModelIndex& index) const
  {
    if (!index.isValid() || index.model() != this)
      return nullptr;
    return static_cast<Node*>(index.internalPointer());
  }
  /// The record of index, nullptr when there is none.
  const Record* RecordAt(const QModelIndex& index) const
  {
    const Node* node = NodeAt(index);
    return node ? &node->Data : nullptr;
  }
  /// The index of node; invalid for the root and nullptr.
  QModelIndex IndexOf(const Node* node) const
  {
    if (node == nullptr || node == Content.Root())
      return {};
    return createIndex(node->Row(), 0, node);
  }

  // ---- operations ----
  /// Adds a node holding record at target by placement; returns its index. Emits Changed().
  QModelIndex InsertRecord(Record record, const QModelIndex& target, Placement placement)
  {
    const auto [parentNode, row] = Destination(NodeAt(target), placement);
    return InsertRecordAt(std::move(record), IndexOf(parentNode), row);
  }

  /// Adds a node holding record under parent at row (outside 0..rowCount: appended). Emits Changed().
  QModelIndex InsertRecordAt(Record record, const QModelIndex& parent, int row)
  {
    Node* parentNode = NodeOrRoot(parent);
    if (row < 0 || row > parentNode->ChildCount())
      row = parentNode->ChildCount();
    beginInsertRows(parent, row, row);
    Node* added = Content.Insert(parentNode, row, std::move(record));
    endInsertRows();
    emit Changed();
    return IndexOf(added);
  }

  /// Moves source with its subtree by the drop rule relative to target (invalid: to the end of the
  /// top level). A move onto source itself, into its own subtree, or to where it already is changes
  /// nothing and returns false; otherwise emits Changed() and returns true.
  bool MoveNode(const QModelIndex& source, const QModelIndex& target)
  {
    Node* node = NodeAt(source);
    if (node == nullptr)
      return false;
    Node* targetNode = NodeAt(target);
    if (targetNode != nullptr && Tree::IsInSubtree(targetNode, node))
      return false;
    auto [parentNode, row] = Destination(targetNode, Placement::DropRule);
    if (parentNode == nullptr)
      parentNode = Content.Root();
    if (row < 0)
      row = parentNode->ChildCount();
    Node* oldParent = node->Parent();
    const int oldRow = node->Row();
    if (oldParent == parentNode && (row == oldRow || row == oldRow + 1))
      return false;
    if (!beginMoveRows(IndexOf(oldParent), oldRow, oldRow, IndexOf(parentNode), row))
      return false;
    Content.Move(node, parentNode, oldParent == parentNode && row > oldRow ? row - 1 : row);
    endMoveRows();
    emit Changed();
    return true;
  }

  /// Gives the node a new name. Emits Changed().
  bool Rename(const QModelIndex& index, const QString& name)
  {
    Node* node = NodeAt(index);
    if (node == nullptr)
      return false;
    node->Data.Name = name;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole, RecordRole});
    emit Changed();
    return true;
  }

  /// Deletes the node with its subtree. Emits Changed().
  bool RemoveNode(const QModelIndex& index)
  {
    Node* node = NodeAt(index);
    if (node == nullptr)
      return false;
    beginRemoveRows(index.parent(), node->Row(), node->Row());
    std::unique_ptr<Node> taken = Content.Take(node);
    endRemoveRows();
    taken.reset();
    emit Changed();
    return true;
  }

  /// Deletes every node; Changed() when there were any.
  void Clear() { ReplaceTree(Tree()); }

  /// Replaces the whole tree (a file was loaded). Changed() when nodes were deleted by it, as the
  /// deletion of nodes is a change and loading into an empty tree is not.
  void ReplaceTree(Tree tree)
  {
    const bool hadNodes = !Content.IsEmpty();
    beginResetModel();
    Content.swap(tree);
    endResetModel();
    if (hadNodes)
      emit Changed();
  }

  /// The view reports a set opened or closed; a set's image follows it, and Create set asks it.
  void SetExpanded(const QModelIndex& index, bool expanded)
  {
    Node* node = NodeAt(index);
    if (node == nullptr || node->Expanded == expanded)
      return;
    node->Expanded = expanded;
    emit dataChanged(index, index, {Qt::DecorationRole});
  }
  bool IsExpanded(const QModelIndex& index) const
  {
    const Node* node = NodeAt(index);
    return node != nullptr && node->Expanded;
  }

protected:
  Node* NodeOrRoot(const QModelIndex& index) const
  {
    Node* node = NodeAt(index);
    return node ? node : Content.Root();
  }

  /// The parent (nullptr: top level) and row (-1: at the end) for a node placed at target.
  static std::pair<Node*, int> Destination(Node* target, Placement placement)
  {
    if (target == nullptr)
      return {nullptr, -1};
    const bool into = target->Data.IsSet() && (placement == Placement::DropRule || target->Expanded);
    if (into)
      return {target, -1};
    return {target->Parent(), target->Row()};
  }

  /// Calls change(record) for node and every node below it; change returns true when it changed the
  /// record, and each changed node is announced. Returns how many changed.
  template <class Change> int ChangeSubtree(const QModelIndex& index, Change&& change)
  {
    Node* start = NodeAt(index);
    if (start == nullptr)
      return 0;
    int changed = 0;
    Tree::VisitSubtree(start, [&](Node* node, int) {
      if (!change(node->Data))
        return;
      ++changed;
      const QModelIndex at = IndexOf(node);
      emit dataChanged(at, at);
    });
    if (changed > 0)
      emit Changed();
    return changed;
  }

  Tree Content;
};
