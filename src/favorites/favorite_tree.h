#pragma once

#include "favorites/favorite_records.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class Record> class FavoriteTree;

/// A node of a favorites tree: owns its record and its children. A file may nest nodes a million
/// levels deep, so nothing here walks the tree by recursion; even destruction takes the subtree
/// apart level by level. A file may also hold millions of nodes, most of them entries without
/// children, so a node keeps its children behind one pointer that only a node with children fills.
template <class Record> class FavoriteNode
{
public:
  FavoriteNode() = default;
  explicit FavoriteNode(Record record) : Data(std::move(record)) {}
  FavoriteNode(const FavoriteNode&) = delete;
  FavoriteNode& operator=(const FavoriteNode&) = delete;
  ~FavoriteNode()
  {
    // Each node is destroyed only after its children were moved out, so no destructor recurses.
    if (!Children)
      return;
    ChildList pending = std::move(*Children);
    Children.reset();
    while (!pending.empty()) {
      std::unique_ptr<FavoriteNode> node = std::move(pending.back());
      pending.pop_back();
      if (!node->Children)
        continue;
      for (std::unique_ptr<FavoriteNode>& child : *node->Children)
        pending.push_back(std::move(child));
      node->Children.reset();
    }
  }

  Record Data;
  /// Set by the view while the node is shown expanded: a set's image and where Create set puts the
  /// new set follow it.
  bool Expanded = false;

  /// The parent node; the tree's invisible root for a top-level node, nullptr for the root.
  FavoriteNode* Parent() const { return ParentNode; }
  /// Position among the parent's children, 0-based.
  int Row() const { return RowInParent; }
  int ChildCount() const { return Children ? static_cast<int>(Children->size()) : 0; }
  /// The child at row (0..ChildCount()-1).
  FavoriteNode* Child(int row) const { return (*Children)[static_cast<std::size_t>(row)].get(); }
  FavoriteNode* LastChild() const { return ChildCount() == 0 ? nullptr : Children->back().get(); }

private:
  friend class FavoriteTree<Record>;
  using ChildList = std::vector<std::unique_ptr<FavoriteNode>>;

  /// The children, made when the first one comes.
  ChildList& OwnChildren()
  {
    if (!Children)
      Children = std::make_unique<ChildList>();
    return *Children;
  }
  /// Gives back the room the children list holds beyond its children; none left: no list at all.
  void FitChildren()
  {
    if (Children && Children->empty())
      Children.reset();
    else if (Children && Children->capacity() > Children->size())
      Children->shrink_to_fit();
  }

  // Beside Expanded, so the two share one word: a file may hold millions of nodes.
  int RowInParent = 0;
  FavoriteNode* ParentNode = nullptr;
  std::unique_ptr<ChildList> Children;
};

/// An ordered tree of favorites (sets holding entries and further sets to any depth) under an
/// invisible root. Every traversal is iterative: depth is bounded only by memory.
template <class Record> class FavoriteTree
{
public:
  using Node = FavoriteNode<Record>;

  FavoriteTree() : RootNode(std::make_unique<Node>()) {}
  FavoriteTree(const FavoriteTree& other) : FavoriteTree() { CopyFrom(other); }
  FavoriteTree& operator=(const FavoriteTree& other)
  {
    if (this != &other) {
      FavoriteTree copy(other);
      swap(copy);
    }
    return *this;
  }
  FavoriteTree(FavoriteTree&& other) noexcept : FavoriteTree() { swap(other); }
  FavoriteTree& operator=(FavoriteTree&& other) noexcept
  {
    swap(other);
    return *this;
  }
  ~FavoriteTree() = default;

  void swap(FavoriteTree& other) noexcept
  {
    std::swap(RootNode, other.RootNode);
    std::swap(NodeCount, other.NodeCount);
  }

  /// The invisible root: its children are the top-level nodes.
  Node* Root() const { return RootNode.get(); }
  /// Nodes at every depth, the root not counted.
  int Count() const { return NodeCount; }
  bool IsEmpty() const { return NodeCount == 0; }
  int TopLevelCount() const { return RootNode->ChildCount(); }

  /// Adds a node holding record under parent (nullptr: top level) at row; row outside
  /// 0..ChildCount() appends. Returns the new node.
  Node* Insert(Node* parent, int row, Record record)
  {
    if (parent == nullptr)
      parent = RootNode.get();
    auto& siblings = parent->OwnChildren();
    if (row < 0 || row > parent->ChildCount())
      row = parent->ChildCount();
    auto node = std::make_unique<Node>(std::move(record));
    Node* added = node.get();
    added->ParentNode = parent;
    siblings.insert(siblings.begin() + row, std::move(node));
    Renumber(parent, row);
    ++NodeCount;
    return added;
  }

  /// Appends as the last child of parent (nullptr: top level).
  Node* Append(Node* parent, Record record) { return Insert(parent, -1, std::move(record)); }

  /// Detaches node with its subtree and hands it over; the tree no longer counts it.
  std::unique_ptr<Node> Take(Node* node)
  {
    Node* parent = node->ParentNode;
    const int row = node->RowInParent;
    std::unique_ptr<Node> taken = std::move((*parent->Children)[static_cast<std::size_t>(row)]);
    parent->Children->erase(parent->Children->begin() + row);
    if (parent->Children->empty())
      parent->Children.reset();
    Renumber(parent, row);
    taken->ParentNode = nullptr;
    taken->RowInParent = 0;
    NodeCount -= SubtreeSize(taken.get());
    return taken;
  }

  /// Gives back the room node's list of children keeps for further children (nullptr: the top level's):
  /// for a reader that appended all of them.
  void FitChildren(Node* node) { (node != nullptr ? node : RootNode.get())->FitChildren(); }

  /// Deletes node with its whole subtree.
  void Remove(Node* node) { Take(node); }

  /// Removes every node.
  void Clear()
  {
    RootNode = std::make_unique<Node>();
    NodeCount = 0;
  }

  /// Moves node with its subtree to row of newParent (nullptr: top level), row counted after the node
  /// has left its old place; outside 0..ChildCount() appends. newParent must not lie in node's subtree.
  void Move(Node* node, Node* newParent, int row)
  {
    if (newParent == nullptr)
      newParent = RootNode.get();
    const int size = SubtreeSize(node);
    std::unique_ptr<Node> taken = Take(node);
    if (row < 0 || row > newParent->ChildCount())
      row = newParent->ChildCount();
    taken->ParentNode = newParent;
    auto& siblings = newParent->OwnChildren();
    siblings.insert(siblings.begin() + row, std::move(taken));
    Renumber(newParent, row);
    NodeCount += size;
  }

  /// True when node is ancestor itself or lies anywhere below it.
  static bool IsInSubtree(const Node* node, const Node* ancestor)
  {
    for (const Node* at = node; at != nullptr; at = at->ParentNode)
      if (at == ancestor)
        return true;
    return false;
  }

  /// Depth below the top level: 0 for a top-level node.
  static int Depth(const Node* node)
  {
    int depth = -1;
    for (const Node* at = node->ParentNode; at != nullptr; at = at->ParentNode)
      ++depth;
    return depth;
  }

  /// Calls visit(node, depth) for start and every node below it, in pre-order (a node, then its
  /// children in order); depth is relative to start (0). The tree must not change meanwhile.
  template <class Visit> static void VisitSubtree(Node* start, Visit&& visit)
  {
    std::vector<std::pair<Node*, int>> pending{{start, 0}};
    while (!pending.empty()) {
      auto [node, depth] = pending.back();
      pending.pop_back();
      visit(node, depth);
      for (int row = node->ChildCount() - 1; row >= 0; --row)
        pending.emplace_back(node->Child(row), depth + 1);
    }
  }

  /// Calls visit(node, level) for every node in pre-order; level 0 is the top level.
  template <class Visit> void VisitAll(Visit&& visit) const
  {
    std::vector<std::pair<Node*, int>> pending;
    pending.reserve(static_cast<std::size_t>(RootNode->ChildCount()));
    for (int row = RootNode->ChildCount() - 1; row >= 0; --row)
      pending.emplace_back(RootNode->Child(row), 0);
    while (!pending.empty()) {
      auto [node, level] = pending.back();
      pending.pop_back();
      visit(node, level);
      for (int row = node->ChildCount() - 1; row >= 0; --row)
        pending.emplace_back(node->Child(row), level + 1);
    }
  }

  /// node and every node below it.
  static int SubtreeSize(Node* node)
  {
    int size = 0;
    VisitSubtree(node, [&size](Node*, int) { ++size; });
    return size;
  }

  /// Same shape, same records, same expanded flags.
  friend bool operator==(const FavoriteTree& left, const FavoriteTree& right)
  {
    if (left.NodeCount != right.NodeCount)
      return false;
    std::vector<std::pair<const Node*, const Node*>> pending{{left.Root(), right.Root()}};
    while (!pending.empty()) {
      auto [one, other] = pending.back();
      pending.pop_back();
      if (one->ChildCount() != other->ChildCount())
        return false;
      if (one != left.Root() && (!(one->Data == other->Data) || one->Expanded != other->Expanded))
        return false;
      for (int row = 0; row < one->ChildCount(); ++row)
        pending.emplace_back(one->Child(row), other->Child(row));
    }
    return true;
  }

private:
  static void Renumber(Node* parent, int fromRow)
  {
    for (int row = fromRow; row < parent->ChildCount(); ++row)
      (*parent->Children)[static_cast<std::size_t>(row)]->RowInParent = row;
  }

  void CopyFrom(const FavoriteTree& other)
  {
    std::vector<std::pair<const Node*, Node*>> pending{{other.Root(), RootNode.get()}};
    while (!pending.empty()) {
      auto [source, target] = pending.back();
      pending.pop_back();
      if (source->ChildCount() > 0)
        target->OwnChildren().reserve(source->Children->size());
      for (int row = 0; row < source->ChildCount(); ++row) {
        const Node* child = source->Child(row);
        Node* copy = Append(target, child->Data);
        copy->Expanded = child->Expanded;
        pending.emplace_back(child, copy);
      }
    }
  }

  std::unique_ptr<Node> RootNode;
  int NodeCount = 0;
};

using FavoriteColorTree = FavoriteTree<TDRec>;
using FavoriteTemplateTree = FavoriteTree<TWRec>;
