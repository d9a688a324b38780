#include "favorites/favorite_tree.h"
#include "favorites/qt_printing.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TDRec Named(const char* name, std::uint8_t kind = TDRec::ColorEntryKind)
{
  TDRec record;
  record.Name = QString::fromLatin1(name);
  record.Kind = kind;
  return record;
}

// Names of the nodes in pre-order with their levels, "name@level", for comparing shapes at a glance.
QStringList Outline(const FavoriteColorTree& tree)
{
  QStringList outline;
  tree.VisitAll([&outline](const FavoriteNode<TDRec>* node, int level) {
    outline << QStringLiteral("%1@%2").arg(node->Data.Name).arg(level);
  });
  return outline;
}

TEST(FavoriteTree, InsertKeepsRowsAndCount)
{
  FavoriteColorTree tree;
  auto* set = tree.Append(nullptr, Named("set", TDRec::SetKind));
  tree.Append(set, Named("b"));
  tree.Insert(set, 0, Named("a"));
  tree.Insert(set, 99, Named("c"));
  tree.Insert(nullptr, 0, Named("first"));
  EXPECT_EQ(Outline(tree), QStringList({"first@0", "set@0", "a@1", "b@1", "c@1"}));
  EXPECT_EQ(tree.Count(), 5);
  for (int row = 0; row < set->ChildCount(); ++row) {
    EXPECT_EQ(set->Child(row)->Row(), row);
    EXPECT_EQ(set->Child(row)->Parent(), set);
  }
  EXPECT_EQ(set->Row(), 1);
  EXPECT_EQ(set->Parent(), tree.Root());
}

TEST(FavoriteTree, TakeAndMoveCarryTheSubtree)
{
  FavoriteColorTree tree;
  auto* one = tree.Append(nullptr, Named("one", TDRec::SetKind));
  auto* inner = tree.Append(one, Named("inner", TDRec::SetKind));
  tree.Append(inner, Named("deep"));
  auto* two = tree.Append(nullptr, Named("two", TDRec::SetKind));
  tree.Append(nullptr, Named("three"));

  tree.Move(inner, two, -1);
  EXPECT_EQ(Outline(tree), QStringList({"one@0", "two@0", "inner@1", "deep@2", "three@0"}));
  EXPECT_EQ(tree.Count(), 5);

  tree.Move(one, nullptr, 2); // row counted after leaving: behind "three"
  EXPECT_EQ(Outline(tree), QStringList({"two@0", "inner@1", "deep@2", "three@0", "one@0"}));

  auto taken = tree.Take(inner);
  EXPECT_EQ(tree.Count(), 3);
  EXPECT_EQ(taken->ChildCount(), 1);
  EXPECT_EQ(Outline(tree), QStringList({"two@0", "three@0", "one@0"}));
  EXPECT_EQ(tree.Root()->Child(1)->Row(), 1);
}

TEST(FavoriteTree, SubtreeMembership)
{
  FavoriteColorTree tree;
  auto* set = tree.Append(nullptr, Named("set", TDRec::SetKind));
  auto* child = tree.Append(set, Named("child"));
  auto* other = tree.Append(nullptr, Named("other"));
  EXPECT_TRUE(FavoriteColorTree::IsInSubtree(child, set));
  EXPECT_TRUE(FavoriteColorTree::IsInSubtree(set, set));
  EXPECT_FALSE(FavoriteColorTree::IsInSubtree(set, child));
  EXPECT_FALSE(FavoriteColorTree::IsInSubtree(other, set));
  EXPECT_EQ(FavoriteColorTree::Depth(child), 1);
  EXPECT_EQ(FavoriteColorTree::Depth(other), 0);
}

TEST(FavoriteTree, CopyIsDeepAndEqual)
{
  FavoriteColorTree tree;
  auto* set = tree.Append(nullptr, Named("set", TDRec::SetKind));
  set->Expanded = true;
  tree.Append(set, Named("child"));
  FavoriteColorTree copy = tree;
  EXPECT_EQ(copy, tree);
  copy.Root()->Child(0)->Child(0)->Data.Name = QStringLiteral("changed");
  EXPECT_EQ(tree.Root()->Child(0)->Child(0)->Data.Name, QStringLiteral("child"));
  EXPECT_FALSE(copy == tree);
  FavoriteColorTree moved = std::move(copy);
  EXPECT_EQ(moved.Count(), 2);
}

// A node makes its list of children with the first child and drops it with the last; a list fitted to
// its children still takes more anywhere.
TEST(FavoriteTree, ChildrenComeAndGoAndFittedListsStillGrow)
{
  FavoriteColorTree tree;
  auto* set = tree.Append(nullptr, Named("set", TDRec::SetKind));
  EXPECT_EQ(set->ChildCount(), 0);
  EXPECT_EQ(set->LastChild(), nullptr);
  tree.FitChildren(set); // no list to fit
  EXPECT_EQ(set->ChildCount(), 0);

  auto* a = tree.Append(set, Named("a"));
  auto* b = tree.Append(set, Named("b"));
  tree.Remove(a);
  tree.Remove(b);
  EXPECT_EQ(set->ChildCount(), 0);
  EXPECT_EQ(set->LastChild(), nullptr);
  EXPECT_EQ(tree.Count(), 1);

  for (const char* name : {"a", "c", "e"})
    tree.Append(set, Named(name));
  tree.FitChildren(set);
  tree.FitChildren(nullptr);
  tree.Insert(set, 1, Named("b"));
  tree.Insert(set, 3, Named("d"));
  tree.Insert(nullptr, 0, Named("top"));
  EXPECT_EQ(Outline(tree), QStringList({"top@0", "set@0", "a@1", "b@1", "c@1", "d@1", "e@1"}));
  for (int row = 0; row < set->ChildCount(); ++row)
    EXPECT_EQ(set->Child(row)->Row(), row);
  EXPECT_EQ(set->LastChild()->Data.Name, QStringLiteral("e"));
  EXPECT_EQ(set->Row(), 1);
}

// A subtree moved away (emptying its set) and back leaves the tree as it was.
TEST(FavoriteTree, SubtreeMovedAwayAndBack)
{
  FavoriteColorTree tree;
  auto* one = tree.Append(nullptr, Named("one", TDRec::SetKind));
  auto* inner = tree.Append(one, Named("inner", TDRec::SetKind));
  tree.Append(inner, Named("deep"));
  tree.Append(inner, Named("deeper"));
  auto* two = tree.Append(nullptr, Named("two", TDRec::SetKind));
  const FavoriteColorTree before = tree;

  tree.Move(inner, two, 0);
  EXPECT_EQ(one->ChildCount(), 0);
  EXPECT_EQ(Outline(tree), QStringList({"one@0", "two@0", "inner@1", "deep@2", "deeper@2"}));
  tree.Move(inner, one, 0);
  EXPECT_EQ(two->ChildCount(), 0);
  EXPECT_EQ(tree, before);
  EXPECT_EQ(inner->Parent(), one);

  // Out to the top level and back under its old set.
  tree.Move(inner, nullptr, 0);
  EXPECT_EQ(Outline(tree), QStringList({"inner@0", "deep@1", "deeper@1", "one@0", "two@0"}));
  tree.Move(inner, one, -1);
  EXPECT_EQ(tree, before);
  EXPECT_EQ(tree.Count(), 5);
}

// A chain a million levels deep: copying, comparing, visiting, counting and destroying it must not
// exhaust the stack.
TEST(FavoriteTree, MillionLevelsDeepNeedNoRecursion)
{
  constexpr int depth = 1'000'000;
  FavoriteColorTree tree;
  FavoriteNode<TDRec>* at = nullptr;
  for (int level = 0; level < depth; ++level)
    at = tree.Append(at, Named("n", TDRec::SetKind));
  EXPECT_EQ(tree.Count(), depth);
  EXPECT_EQ(FavoriteColorTree::Depth(at), depth - 1);

  FavoriteColorTree copy = tree;
  EXPECT_EQ(copy, tree);
  int deepest = 0;
  copy.VisitAll([&deepest](const FavoriteNode<TDRec>*, int level) { deepest = std::max(deepest, level); });
  EXPECT_EQ(deepest, depth - 1);

  auto taken = copy.Take(copy.Root()->Child(0)->Child(0));
  EXPECT_EQ(copy.Count(), 1);
  taken.reset();
  copy.Clear();
  EXPECT_TRUE(copy.IsEmpty());
}

} // namespace
